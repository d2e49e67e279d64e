#pragma once

#include "core/UI_Base.h"
#include "core/Util.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class RectTransform;
}

namespace Utils {

// The screen helpers for code that holds only a scene object.
class Extension {
public:
    Extension() = delete;

    // UI_Base::BindEvent; with needSound the button sound follows the action.
    static void BindEvent(engine::GameObject* go, UIBases::UI_Base::Condition condition,
                          UIBases::UI_Base::Action action, UIEffectType effect = UIEffectType::Bounce,
                          bool needSound = true, UIEvent type = UIEvent::Click);
    static void UnbindEvent(engine::GameObject* go) { UIBases::UI_Base::UnbindEvent(go); }
    // The object exists and is active itself.
    static bool IsValid(const engine::Handle<engine::GameObject>& go) { return go && go->activeSelf(); }
    // Both anchors and the local position to zero.
    static void SetPositionAsZero(engine::ui::RectTransform& t);
    template <class T>
    static T* GetOrAddComponent(engine::GameObject& go) {
        return Util::GetOrAddComponent<T>(go);
    }
};

}  // namespace Utils
