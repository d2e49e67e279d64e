#pragma once

#include "core/Define.h"
#include "engine/Math.h"
#include "platform/bigint/BigInteger.h"

namespace engine {
class GameObject;
}

namespace Fight::Units {

// What a unit shows when it is hit: the hit effect, its damage number and a shake of its body.
struct HitFeedback {
    static constexpr const char* kHitEffect = "Particles/MonsterHitEffect";
    static constexpr int kHitEffectPool = 10;
    static constexpr const char* kDamageText = "Fonts/DamageText";
    static constexpr int kDamageTextPool = 20;

    // The hit effect at a point, or none in power-saving mode (then nothing else is shown).
    static engine::GameObject* HitEffect(engine::Vector3 at);
    static void DamageNumber(const platform::BigInteger& damage, engine::Vector3 at, bool isPlayerAttack,
                             Define::AttackType type);
    // The body back at its resting place, then shaken: 0.2 s, strength 0.2, vibrato 20, randomness 90.
    static void ShakeBody(engine::GameObject& body, engine::Vector3 rest);
};

}  // namespace Fight::Units
