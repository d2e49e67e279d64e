#pragma once

#include <cstdint>
#include <string>

#include "data/Enums.h"
#include "data/IDbAwakeningMaterial.h"
#include "data/IDbEquipmentAwakening.h"

namespace Data {

// One collectable item's design row, answered alike by weapons, accessories, skills and pets.
class IDbEquipment {
public:
    virtual ~IDbEquipment() = default;

    virtual EquipmentType GetEquipmentType() const = 0;
    virtual std::int32_t GetId() const = 0;
    virtual std::int32_t GetNameId() const = 0;
    virtual GradeType GetGrade() const = 0;
    virtual FullGradeType GetFullGrade() const = 0;
    // The bonus while equipped, its stat and its increase per growth level.
    virtual std::int32_t GetEquipStat() const = 0;
    virtual StatType GetEquipStatType() const = 0;
    virtual std::int32_t GetEquipGrowthStat() const = 0;
    // The bonus for owning the item, and its increase per growth level.
    virtual StatType GetOwnStatType() const = 0;
    virtual std::int32_t GetOwnStat() const = 0;
    virtual std::int32_t GetOwnGrowthStat() const = 0;
    virtual std::string GetResource() const = 0;
    // The number of rows of the item's table.
    virtual std::int32_t GetCount() const = 0;
    virtual std::int32_t GetPrev() const = 0;
    virtual std::int32_t GetNext() const = 0;
    // None when the table has no such row.
    virtual const IDbAwakeningMaterial* GetAwakeningMaterial() const = 0;
    virtual const IDbEquipmentAwakening* GetAwakening() const = 0;
    // The owned-bonus text of the item at a growth level, optionally with the next level's value.
    virtual std::string GetOwnDescription(std::int32_t level, bool isIncreasing) const = 0;
};

}  // namespace Data
