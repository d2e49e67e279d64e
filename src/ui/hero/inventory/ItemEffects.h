#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace UIs {

// The upgrade particles of the item screens: pooled ten deep, played at a control's world position.
inline constexpr const char* kLevelUpEffect = "Particles/LevelUpEffect";
inline constexpr const char* kRelicFailedEffect = "Particles/RelicFailedEffect";
void PlayItemEffect(std::string_view path, const engine::GameObject& at);

}  // namespace UIs
