#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/SoundTypes.h"

namespace engine {
class GameObject;
}

namespace UIs::CharacterTexts {

inline constexpr int kMaxLevelText = 210039;
inline constexpr int kLevelText = 210041;
inline constexpr const char* kNextLevelColor = "<color=#F9EF66> >> ";
inline constexpr const char* kNextStatColor = "<color=#F8EF66>  >>  ";
inline constexpr const char* kLevelUpEffect = "Particles/LevelUpEffect";
inline constexpr int kLevelUpEffectPool = 10;

// Text 210041 with the level; text 210039 with the top level.
std::string LevelText(std::int32_t level);
std::string MaxLevelText(std::int32_t maxLevel);
// The level, and with Max chosen (step -1) the level it would reach.
std::string LevelPreview(std::int32_t level, std::int32_t step, std::int32_t levels);
// A stat shown in its number format ("N0", "P1", ...): a percentage is value x 100 and "%".
// std::invalid_argument for another format.
std::string FormatByForm(float value, std::string_view form);
// The stat now, and the stat after the levels when there are any.
std::string StatPreview(float now, float next, std::string_view form, std::int32_t levels);

// A paid upgrade: its sound, and the level-up particle played where the effect position is.
void PlayUpgradeFeedback(engine::GameObject* effectPosition, Managers::Base::SFXType sound);

}  // namespace UIs::CharacterTexts
