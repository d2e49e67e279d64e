#include "core/UITween.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Transform.h"

namespace Utils {

engine::Tween ScaleTo(engine::Transform& transform, engine::Vector3 end, float duration, engine::Ease ease) {
    // The tween runs a fraction from 0 to 1; the start scale is read when it begins.
    auto from = std::make_shared<engine::Vector3>(transform.localScale);
    engine::Transform* target = &transform;
    return engine::Engine::Current()
        .tweens()
        .To([target, from] {
                *from = target->localScale;
                return 0.f;
            },
            [target, from, end](float k) { target->localScale = *from + (end - *from) * k; }, 1.f, duration)
        .SetEase(ease)
        .SetTarget(target);
}

}  // namespace Utils
