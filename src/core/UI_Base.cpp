/*
 * Gives screens their one-time setup and ties touches of their controls to guarded actions. Start
 * calls the virtual Init, whose flag lets the setup through once, even if Init was already called
 * directly. BindEvent puts a handler component on the touched object, adds the action to the list
 * for that kind of touch and sets the press effects that go with it.
 */
#include "core/UI_Base.h"

#include <utility>

#include "core/Poolable.h"

namespace UIBases {
namespace {

using Utils::UIEffectType;
using Utils::UIEvent;

// The effect while the condition holds, else none.
UI_EventHandler::EffectChooser Conditional(const UI_Base::Condition& condition, UIEffectType effect) {
    // The condition is copied and asked at each press, so the effect follows the state at that
    // moment, not at binding time.
    return [condition, effect] { return condition() ? effect : UIEffectType::None; };
}

UI_EventHandler::Handlers& HandlersOf(UI_EventHandler& handler, UIEvent type) {
    switch (type) {
        case UIEvent::Down: return handler.OnPointerDownHandler;
        case UIEvent::Up: return handler.OnPointerUpHandler;
        case UIEvent::LongClick: return handler.OnLongClickHandler;
        case UIEvent::Click: break;
    }
    return handler.OnClickHandler;
}

}  // namespace

void UI_Base::Awake() { gameObject().GetOrAddComponent<Features::Poolable>(); }

void UI_Base::Start() { Init(); }

bool UI_Base::Init() {
    if (isInit_) return false;
    isInit_ = true;
    return true;
}

void UI_Base::BindEvent(engine::GameObject* go, Condition condition, Action action, UIEffectType effect,
                        UIEvent type) {
    auto* handler = go->GetOrAddComponent<UI_EventHandler>();
    // The condition is copied here, not moved, because the effect choosers below need it too.
    HandlersOf(*handler, type).AddListener([condition, action = std::move(action)](engine::ui::PointerEventData& data) {
        if (condition()) action(data);
    });
    switch (type) {
        case UIEvent::Click:
            // Listeners add up, but each effect is a single slot: a second binding on the same
            // object replaces the effects it sets.
            handler->DownEffect = Conditional(condition, effect);
            handler->UpEffect = Conditional(condition, effect);
            break;
        case UIEvent::Down: handler->DownEffect = Conditional(condition, effect); break;
        case UIEvent::Up: handler->UpEffect = Conditional(condition, effect); break;
        case UIEvent::LongClick: {
            // A long press repeats with the next effect: a Bounce binding repeats as BiBounce.
            const auto repeat = static_cast<UIEffectType>(static_cast<int>(effect) + 1);
            handler->DownEffect = Conditional(condition, effect);
            // The release effect ignores the condition, unlike the press and repeat effects.
            handler->UpEffect = [effect] { return effect; };
            handler->LongClickEffect = Conditional(condition, repeat);
            break;
        }
    }
}

void UI_Base::UnbindEvent(engine::GameObject* go) {
    auto* handler = go->GetOrAddComponent<UI_EventHandler>();
    handler->OnClickHandler.RemoveAllListeners();
    handler->OnPointerDownHandler.RemoveAllListeners();
    handler->OnPointerUpHandler.RemoveAllListeners();
    handler->OnLongClickHandler.RemoveAllListeners();
}

}  // namespace UIBases
