/*
 * Fades the sprites collected in Awake to one colour and on to another. Each sprite runs its own
 * tween, registered under the sprite as target, and that key is how StopFading and OnDestroy find
 * what to kill.
 */
#include "field/SpriteColorSetter.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/render/SpriteRenderer.h"

namespace Fight {
namespace {

engine::Color Mix(engine::Color from, engine::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Animates the sprite's colour from what it is now to `to`, then runs done.
void ColorTo(engine::SpriteRenderer& sprite, engine::Color to, float seconds, std::function<void()> done = {}) {
    const engine::Color from = sprite.color;
    // Shared by the getter and setter, which outlive this call.
    auto progress = std::make_shared<float>(0.f);
    auto tween = engine::Engine::Current().tweens().To(
        [progress] { return *progress; },
        [progress, &sprite, from, to](float t) {
            *progress = t;
            sprite.color = Mix(from, to, t);
        },
        1.f, seconds);
    tween.SetTarget(&sprite);
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace

void SpriteColorSetter::Awake() { sprites_ = gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true); }

void SpriteColorSetter::OnDestroy() {
    // At shutdown the engine may already be gone, and Current() needs one.
    if (!engine::Engine::HasCurrent()) return;
    for (engine::SpriteRenderer* sprite : sprites_) engine::Engine::Current().tweens().KillTarget(sprite);
}

void SpriteColorSetter::FadeToColor(engine::Color inColor, engine::Color outColor, float inTime, float outTime) {
    for (engine::SpriteRenderer* sprite : sprites_) {
        // The second fade starts on completion of the first, so it reads its starting colour then.
        ColorTo(*sprite, inColor, inTime, [sprite, outColor, outTime] { ColorTo(*sprite, outColor, outTime); });
    }
}

void SpriteColorSetter::StopFading() {
    for (engine::SpriteRenderer* sprite : sprites_) {
        // Kill first: a tween still running would paint over the white.
        engine::Engine::Current().tweens().KillTarget(sprite);
        sprite->color = engine::Color::White();
    }
}

}  // namespace Fight
