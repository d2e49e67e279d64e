#pragma once

#include <cstdint>

#include "data/DbField.h"
#include "data/DbUserModelBase.h"
#include "data/IDbEquipment.h"

namespace Data {

// One owned weapon, accessory, skill or pet, as the growth, awakening, merge and wisdom screens
// and the item rules see every kind alike. Stones are the caller's to take; copies the row's.
class IDbUserEquipment {
public:
    virtual ~IDbUserEquipment() = default;

    virtual std::int32_t GetId() const = 0;
    virtual std::int32_t GetCount() const = 0;
    virtual std::int32_t GetAwakening() const = 0;
    virtual std::int32_t GetGrowth() const = 0;
    virtual bool GetHave() const = 0;
    // The row, for its table-wide change event.
    virtual DbUserModelBase& GetModel() = 0;
    virtual bool CanMerge(std::int32_t mergeCount) const = 0;
    // The nearest owned item further along the chain; with exceptLast never the chain's last item.
    virtual IDbUserEquipment* NextHave(bool exceptLast) const = 0;
    virtual IDbUserEquipment* PrevHave() const = 0;
    virtual const IDbEquipment* GetMeta() const = 0;
    // Spends copies into the wisdom exchange.
    virtual void AddToWisdom(std::int32_t count) = 0;
    // With checkAwakening, the cap of the current awakening; without, the absolute cap.
    virtual bool IsMaxGrowth(bool checkAwakening) const = 0;
    virtual std::int64_t GetGrowthStoneCount() const = 0;
    virtual void GrowthIt() = 0;
    virtual void MergeIt(std::int32_t count) = 0;
    virtual bool IsMaxAwakening() const = 0;
    virtual void AwakeningIt() = 0;
    virtual bool CanAwakening() const = 0;
    virtual std::int64_t GetAwakeningStoneCount() const = 0;
    virtual std::int32_t GetAwakeningEquipCount() const = 0;
    virtual DbField<std::int32_t>& GetCountModel() = 0;
};

}  // namespace Data
