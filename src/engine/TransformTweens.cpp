/*
 * Builds ready-made object animations on top of TweenManager::To. Each one animates a plain
 * progress number from 0 to 1 and lets the setter work out the position or scale from it. Getter
 * and setter share that number through a Progress held by shared_ptr, which lives as long as the
 * tween's functions. The object is looked up through its handle at every step, so a destroyed one
 * is skipped while the tween runs out.
 */
#include "engine/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace engine {
namespace {

struct Progress {
    Handle<GameObject> object;
    float t = 0;
};

}  // namespace

TweenId TransformTweens::MoveTo(TweenManager& tweens, GameObject& object, Vector3 to, float duration, Ease ease) {
    auto progress = std::make_shared<Progress>(Progress{&object});
    // Read when the tween is made, not when it begins: after a delay, or late in a sequence, the
    // move still starts from this position.
    const Vector3 from = object.transform().localPosition;
    return tweens
        .To([progress] { return progress->t; },
            [progress, from, to](float t) {
                progress->t = t;
                if (GameObject* go = progress->object.Get()) go->transform().localPosition = from + (to - from) * t;
            },
            1.f, duration)
        .SetEase(ease)
        .SetTarget(&object);
}

TweenId TransformTweens::Shake(TweenManager& tweens, GameObject& object, float duration, float strength, int vibrato,
                               float randomness, bool fadeOut) {
    auto progress = std::make_shared<Progress>(Progress{&object});
    const Vector3 origin = object.transform().localPosition;
    // At least one step, so that the angle list is never empty. With vibrato 10 and duration 0.5
    // there are 5 steps.
    const int steps = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    // One random direction a step, each turned from the last by up to `randomness` degrees.
    auto angles = std::make_shared<std::vector<float>>();
    float angle = Random::Shared().Range(0.f, 360.f);
    for (int i = 0; i < steps; ++i) {
        angles->push_back(angle);
        // The half turn throws each step to roughly the opposite side of the origin, give or take
        // `randomness` degrees.
        angle += 180.f + Random::Shared().Range(-randomness, randomness);
    }
    return tweens
        .To([progress] { return progress->t; },
            [progress, origin, strength, steps, angles, fadeOut](float t) {
                progress->t = t;
                GameObject* go = progress->object.Get();
                if (!go) return;
                // Without fadeOut the power is still full at the end, so the origin has to be put
                // back explicitly.
                if (t >= 1.f) {
                    go->transform().localPosition = origin;
                    return;
                }
                // With 5 steps, t = 0.5 gives 2.5 and so step 2. The min guards the index should
                // the product round up to `steps`.
                const int step = std::min(steps - 1, static_cast<int>(t * static_cast<float>(steps)));
                const float power = strength * (fadeOut ? 1.f - t : 1.f);
                const float radians = (*angles)[step] * std::numbers::pi_v<float> / 180.f;
                go->transform().localPosition = origin + Vector3{std::cos(radians), std::sin(radians), 0} * power;
            },
            1.f, duration)
        .SetEase(Ease::Linear)
        .SetTarget(&object);
}

Tween TransformTweens::PunchScale(TweenManager& tweens, GameObject& object, Vector3 punch, float duration,
                                    int vibrato, float elasticity, Ease ease) {
    auto progress = std::make_shared<Progress>(Progress{&object});
    const Vector3 base = object.transform().localScale;
    const float bounce = std::clamp(elasticity, 0.f, 1.f);
    return tweens
        .To([progress] { return progress->t; },
            [progress, base, punch, vibrato, bounce](float t) {
                progress->t = t;
                // Each unit of vibrato is half a sine wave: even ones swing out, odd ones back.
                // With vibrato 4 and elasticity 0.5, t = 0.375 gives -1, cut to -0.5, then faded
                // by 0.625 to -0.3125 of the punch. At t = 1 the fade is 0, which leaves the base
                // scale.
                float swing = std::sin(t * static_cast<float>(vibrato) * std::numbers::pi_v<float>);
                if (swing < 0) swing *= bounce;
                if (GameObject* go = progress->object.Get()) go->transform().localScale = base + punch * (swing * (1 - t));
            },
            1.f, duration)
        .SetEase(ease)
        .SetTarget(&object);
}

Tween TransformTweens::Jump(TweenManager& tweens, GameObject& object, Vector3 to, float height, int jumps,
                              float duration) {
    auto progress = std::make_shared<Progress>(Progress{&object});
    // World space here, and SetPosition below converts back at every step, so the path holds even
    // if the parent moves meanwhile.
    const Vector3 from = object.transform().position();
    const int hops = std::max(1, jumps);
    return tweens
        .To([progress] { return progress->t; },
            [progress, from, to, height, hops](float t) {
                progress->t = t;
                // Position within the current hop, from 0 to 1: with 2 hops, t = 0.25 is halfway
                // through the first.
                const float hop = t >= 1 ? 1 : std::fmod(t * static_cast<float>(hops), 1.f);
                Vector3 at = from + (to - from) * t;
                // A parabola that is 0 at both ends of a hop and reaches `height` at 0.5, added to
                // the straight line between the end points.
                at.y += height * 4 * hop * (1 - hop);
                if (GameObject* go = progress->object.Get()) go->transform().SetPosition(at);
            },
            1.f, duration)
        .SetTarget(&object);
}

}  // namespace engine
