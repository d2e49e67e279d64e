#pragma once

#include <cstdint>

namespace Data {

// What each awakening of an item costs; awakening numbers count from 1.
class IDbAwakeningMaterial {
public:
    virtual ~IDbAwakeningMaterial() = default;

    virtual std::int32_t GetStone(std::int32_t awakening) const = 0;
    // Copies of the item.
    virtual std::int32_t GetEquipment(std::int32_t awakening) const = 0;
};

}  // namespace Data
