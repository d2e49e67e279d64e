#include "core/UI_EventHandler.h"

#include "core/Define.h"
#include "core/UITween.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace UIBases {
namespace {

constexpr float kBounceSeconds = 0.2f;
constexpr float kBiBounceSeconds = 0.05f;

void Bounce(engine::Transform& transform, bool isPress) {
    if (isPress) {
        Utils::ScaleTo(transform, Define::Shrink, kBounceSeconds, engine::Ease::InQuart);
    } else {
        Utils::ScaleTo(transform, Define::One, kBounceSeconds, engine::Ease::OutBounce);
    }
}

void BiBounce(engine::Transform& transform) {
    engine::Engine::Current()
        .tweens()
        .CreateSequence()
        .Append(Utils::ScaleTo(transform, Define::Shrink, kBiBounceSeconds, engine::Ease::InQuart))
        .Append(Utils::ScaleTo(transform, Define::One, kBiBounceSeconds, engine::Ease::OutBounce))
        .SetTarget(&transform);
}

}  // namespace

void UI_EventHandler::OnPointerDown(engine::ui::PointerEventData& eventData) {
    if (isSomethingClicked_) return;
    isPointDown_ = true;
    isSomethingClicked_ = true;
    OnPointerDownHandler.Invoke(eventData);
    PlayEffect(DownEffect, true);
    if (OnLongClickHandler.listenerCount() == 0) return;
    // A routine of an earlier press may still be waiting; two would fire every repeat twice.
    auto& scheduler = engine::Engine::Current().scheduler();
    scheduler.Kill(longClick_);
    longClick_ = scheduler.Start(LongClick(eventData), {}, Life());
}

void UI_EventHandler::OnPointerUp(engine::ui::PointerEventData& eventData) {
    // A press refused by the lock is not this control's: its release must not react either.
    if (!isPointDown_) return;
    PlayEffect(UpEffect, false);
    OnPointerUpHandler.Invoke(eventData);
    isSomethingClicked_ = false;
    isPointDown_ = false;
}

void UI_EventHandler::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (isLongTimeStarted_) {
        // The long press already fired; the click that ends it is swallowed.
        isLongTimeStarted_ = false;
        isSomethingClicked_ = false;
    } else {
        if (isSomethingClicked_) return;
        if (OnClickHandler.listenerCount() > 0) {
            OnClickHandler.Invoke(eventData);
        } else {
            OnLongClickHandler.Invoke(eventData);
        }
    }
    isLockClickBlocked_ = false;
}

engine::Routine UI_EventHandler::LongClick(engine::ui::PointerEventData eventData) {
    isPointDown_ = true;
    co_await engine::WaitForSeconds{longClickTriggerTime_};
    if (!isPointDown_) co_return;
    isLongTimeStarted_ = true;
    longClickedDistance_ = kFirstRepeatInterval;
    while (!isLockClickBlocked_ && isPointDown_) {
        OnLongClickHandler.Invoke(eventData);
        co_await engine::WaitForSeconds{longClickedDistance_};
        // In float, 0.3f - 0.1f stays above 0.2f, so the interval goes 0.3, 0.2, then 0.1 on:
        // repeats at 0.5, 0.8, 1.0, 1.1, 1.2 s. In double it would stop at 0.2.
        if (longClickedDistance_ >= 0.2f) longClickedDistance_ -= 0.1f;
        PlayEffect(LongClickEffect, false);
        if (!isLongTimeStarted_) co_return;
    }
}

void UI_EventHandler::PlayEffect(const EffectChooser& chooser, bool isPress) {
    const Utils::UIEffectType effect = chooser ? chooser() : Utils::UIEffectType::None;
    if (effect != Utils::UIEffectType::Bounce && effect != Utils::UIEffectType::BiBounce) return;
    engine::Engine::Current().tweens().KillTarget(&transform(), true);
    if (effect == Utils::UIEffectType::Bounce) {
        Bounce(transform(), isPress);
    } else {
        BiBounce(transform());
    }
}

void UI_EventHandler::OnDisable() {
    if (isPointDown_ || isLongTimeStarted_) isSomethingClicked_ = false;
    // A hidden control's long press ends with it, as routines on a hidden object would.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().scheduler().Kill(longClick_);
}

void UI_EventHandler::OnApplicationPause(bool /*paused*/) {
    isPointDown_ = false;
    isLongTimeStarted_ = false;
    isSomethingClicked_ = false;
}

void UI_EventHandler::OnDestroy() {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().tweens().KillTarget(&transform());
}

}  // namespace UIBases
