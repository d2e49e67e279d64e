#pragma once

#include <cstdint>
#include <string>

#include "data/Enums.h"

namespace Data {

// An item's awakening row, by awakening count (0 for never awakened).
class IDbEquipmentAwakening {
public:
    virtual ~IDbEquipmentAwakening() = default;

    // The growth-level cap while the item has been awakened `level` times.
    virtual std::int32_t GetLevel(std::int32_t level) const = 0;
    // The stat and amount that awakening number `level` adds.
    virtual StatType GetOption(std::int32_t level) const = 0;
    virtual std::int32_t GetStat(std::int32_t level) const = 0;
    virtual std::int32_t GetMaxAwakening() const = 0;
    virtual std::string GetDescription() const = 0;
};

}  // namespace Data
