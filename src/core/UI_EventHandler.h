#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace Utils {

enum class UIEvent { Click = 0, Down = 1, Up = 2, LongClick = 3 };

enum class UIEffectType { None = 0, Bounce = 1, BiBounce = 2 };

}  // namespace Utils

namespace UIBases {

// Touch handling of one control, put there by UI_Base::BindEvent: press, release, click and
// long-press handlers, the press animations, and one lock shared by every control of the game,
// so that while one control is held no other reacts.
class UI_EventHandler : public engine::Component,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler {
public:
    using Handlers = engine::ui::Event<engine::ui::PointerEventData&>;
    using EffectChooser = std::function<Utils::UIEffectType()>;

    static constexpr float kLongClickTriggerTime = 0.5f;
    static constexpr float kFirstRepeatInterval = 0.3f;

    Handlers OnClickHandler;
    Handlers OnPointerDownHandler;
    Handlers OnPointerUpHandler;
    Handlers OnLongClickHandler;
    // An unset chooser plays nothing.
    EffectChooser DownEffect;
    EffectChooser UpEffect;
    EffectChooser LongClickEffect;

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Blocks further long-press repeats until the next click.
    void StopLongClick() { isLockClickBlocked_ = true; }

    // Whether some control, anywhere, is held.
    static bool IsSomethingClicked() { return isSomethingClicked_; }

private:
    engine::Routine LongClick(engine::ui::PointerEventData eventData);
    void PlayEffect(const EffectChooser& chooser, bool isPress);

    bool isPointDown_ = false;
    bool isLongTimeStarted_ = false;
    bool isLockClickBlocked_ = false;
    float longClickTriggerTime_ = kLongClickTriggerTime;
    float longClickedDistance_ = 0.1f;  // the repeat interval; float on purpose, see LongClick
    engine::RoutineHandle longClick_;

    static inline bool isSomethingClicked_ = false;
};

}  // namespace UIBases
