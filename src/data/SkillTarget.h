#pragma once

#include <cstdint>
#include <string_view>

#include "data/Enums.h"

namespace Data {

// Whom a skill hits, parsed from its target text when the skill table loads:
//   Range:Player:base:count          Range:Target|Effect:player:base:count
//   Number:player:count              Straight:extra:player:base
// Distances are in field units; a form that names no count leaves it 0.
class SkillTarget {
public:
    TargetRangeType targetRange{};
    TargetBaseType targetBase{};
    std::int32_t targetCount = 0;
    float rangeFromPlayer = 0;
    float rangeFromBase = 0;
    float rangeFromPlayerExtra = 0;  // the reach that decides whether a Straight skill can be used

    SkillTarget() = default;
    // A malformed text is logged and throws; a form outside the three throws
    // Exceptions::NotDefinedValueException.
    explicit SkillTarget(std::string_view text);

    friend bool operator==(const SkillTarget&, const SkillTarget&) = default;
};

}  // namespace Data
