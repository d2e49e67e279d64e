#pragma once

#include <functional>
#include <string>

#include "platform/bigint/BigInteger.h"

namespace Data {

// What the ranking display info asks of the game rules: the nickname that SettingController
// holds and the hero's stats from the stat aggregator. The rules fill the slots when they start;
// an empty slot answers an empty name or 0.
struct ProfileHooks {
    std::function<std::string()> nickname;
    std::function<platform::BigInteger()> combatPower;
    // Attack without the critical, boss or buff bonuses.
    std::function<platform::BigInteger()> attack;
    std::function<platform::BigInteger()> hp;
};

// The process-wide slots.
ProfileHooks& ProfileSources();

}  // namespace Data
