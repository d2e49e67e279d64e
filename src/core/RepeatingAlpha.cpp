#include "core/RepeatingAlpha.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Features {

void RepeatingAlpha::Start() {
    auto* group = gameObject().GetOrAddComponent<engine::ui::CanvasGroup>();
    group->alpha = 1;
    engine::Engine::Current()
        .tweens()
        .To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, kLowAlpha, kHalfPeriod)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(&transform());
}

void RepeatingAlpha::OnDisable() {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().tweens().KillTarget(&transform());
}

}  // namespace Features
