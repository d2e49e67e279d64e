#include "core/RepeatingScale.h"

#include "core/UITween.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Features {

void RepeatingScale::Start() {
    const float timeScale = engine::Time::timeScale();
    const engine::Vector3 peak{kPeakScale, kPeakScale, 1};
    // Scaled time at the start's time scale keeps real-time pace; a stopped game pulses on real time.
    Utils::ScaleTo(transform(), peak, timeScale > 0 ? kHalfPeriod * timeScale : kHalfPeriod, engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(timeScale <= 0);
}

void RepeatingScale::OnDisable() {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().tweens().KillTarget(&transform());
}

}  // namespace Features
