#pragma once

#include <cstdint>

#include "data/DbPet.h"
#include "userdata/EquipmentRow.h"

namespace Data {

// The player's pets. They grow on their own pet tables, save after every growth and give their
// stats only while equipped; the merge screens never offer them.
class DbUserPet final : public EquipmentRow<DbUserPet, DbPet> {
public:
    static constexpr std::int32_t kMaxAwakening = 7;

    DbUserPet() = default;
    DbUserPet(std::int32_t id, std::int32_t count, std::int32_t awakening, std::int32_t growth)
        : EquipmentRow(id, count, awakening, growth) {}

    bool CanMerge(std::int32_t) const override { return false; }
    // Five copies into one of the pet one id up; too few copies, or no such pet, change nothing.
    void MergeIt(std::int32_t count) override { MergeCopies(count); }
    // Throws std::logic_error.
    void AddToWisdom(std::int32_t count) override;

    bool IsMaxGrowth(bool checkAwakening) const override;
    std::int64_t GetGrowthStoneCount() const override;
    void GrowthIt() override;
    void AwakeningIt() override;

    // Neighbours in table order, through which the pet screen steps.
    DbUserPet* Next() const;
    DbUserPet* Prev() const;

protected:
    void OnTableSet() override {
        WatchFirstCopy([this] { GrowthIt(); });
    }

private:
    bool IsEquipped() const;
};

}  // namespace Data
