#pragma once

#include <cstdint>
#include <string_view>

#include "data/Enums.h"

namespace Data {

// One action of a skill, parsed from its action text when the skill table loads:
//   Attack:attack   TargetAttack:attack   DotAttack:attack:interval:time   Stun:time
//   Push:distance:delay:interval:time     Gather:time:distance
// Times are in seconds; fields a form does not name stay 0.
class SkillToDo {
public:
    SkillType type{};
    std::int32_t attack = 0;  // the hit deals attack x 10 plus the skill's growth bonus
    float interval = 0;
    float time = 0;
    float distance = 0;
    float delay = 0;

    SkillToDo() = default;
    // A malformed text is logged with the text and throws; an action outside the six throws
    // Exceptions::NotDefinedValueException.
    explicit SkillToDo(std::string_view text);

    friend bool operator==(const SkillToDo&, const SkillToDo&) = default;
};

}  // namespace Data
