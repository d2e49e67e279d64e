#include "core/CanvasFadeInOut.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Features {

void CanvasFadeInOut::OnEnable() {
    if (!isInitialized_) {
        isInitialized_ = true;
        canvas_ = gameObject().GetOrAddComponent<engine::ui::CanvasGroup>();
    }
    // The tween library cannot replay a finished sequence, so each showing plays a fresh one
    // and ends the one before: one sequence at a time, always from alpha 0.
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    tweens.Kill(sequence_);
    canvas_->alpha = 0;
    engine::ui::CanvasGroup* group = canvas_;
    auto alphaTo = [&tweens, group](float end, float duration) {
        return tweens.To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, end, duration);
    };
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.Append(alphaTo(1, FadeInTime)).AppendInterval(OnTime).Append(alphaTo(0, FadeOutTime)).SetTarget(this);
    if (IsLoop) {
        sequence.SetLoops(-1);
    } else {
        sequence.OnComplete([this] { gameObject().SetActive(false); });
    }
    sequence_ = sequence;
}

void CanvasFadeInOut::OnDestroy() {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().tweens().Kill(sequence_);
}

}  // namespace Features
