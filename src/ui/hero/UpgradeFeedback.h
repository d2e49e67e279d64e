#pragma once

namespace engine {
class GameObject;
}

namespace UIs {

// What a paid upgrade plays: the upgrade sound and the level-up particles at a screen's
// "EffectPosition".
class UpgradeFeedback {
public:
    UpgradeFeedback() = delete;

    static constexpr const char* kEffect = "Particles/LevelUpEffect";
    static constexpr int kEffectPool = 10;

    static void PlaySound();
    // Nothing without a place, or while power saving makes no particles.
    static void PlayEffect(const engine::GameObject* at) { PlayEffect(at, kEffect); }
    // Another particle played the same way (a failed try's).
    static void PlayEffect(const engine::GameObject* at, const char* path);
};

}  // namespace UIs
