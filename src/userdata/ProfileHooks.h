#pragma once

#include <functional>
#include <string>


namespace Data {

// What the ranking display info asks of the game rules besides the hero's stats (StatRules.h):
// the nickname that SettingController holds. An empty slot answers an empty name.
struct ProfileHooks {
    std::function<std::string()> nickname;
};

// The process-wide slots.
ProfileHooks& ProfileSources();

}  // namespace Data
