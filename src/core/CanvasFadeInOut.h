#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Features {

// Each time its object is shown: fades in, stays, fades out; then hides the object, or with
// IsLoop starts over without end. The times come from the template.
class CanvasFadeInOut : public engine::Component {
public:
    float FadeInTime = 0;
    float FadeOutTime = 0;
    float OnTime = 0;
    bool IsLoop = false;

    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::ui::CanvasGroup* canvas_ = nullptr;
    engine::TweenId sequence_;
    bool isInitialized_ = false;
};

}  // namespace Features
