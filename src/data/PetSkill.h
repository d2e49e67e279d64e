#pragma once

#include <cstdint>
#include <string_view>

#include "data/Enums.h"

namespace Data {

// A pet's skill, parsed from its awakening row's text: "Heal:coolTime" or "AttackBuff".
class PetSkill {
public:
    SkillType type{};
    std::int32_t coolTime = 0;    // seconds between two heals
    std::int32_t remainTime = 0;  // the running countdown, never read from the text

    PetSkill() = default;
    // A malformed text is logged and throws; a kind other than the two throws
    // Exceptions::NotDefinedValueException.
    explicit PetSkill(std::string_view text);

    friend bool operator==(const PetSkill&, const PetSkill&) = default;
};

}  // namespace Data
