/*
 * Adds the button sound to an event binding before passing it on to UI_Base, and zeroes a rect's
 * anchors and local position.
 */
#include "core/Extension.h"

#include <utility>

#include "core/Manager.h"
#include "core/SoundManager.h"
#include "engine/ui/RectTransform.h"

namespace Utils {

void Extension::BindEvent(engine::GameObject* go, UIBases::UI_Base::Condition condition,
                          UIBases::UI_Base::Action action, UIEffectType effect, bool needSound, UIEvent type) {
    if (needSound) {
        // The caller's action is moved into the wrapper's capture before action is overwritten, so
        // the wrapper calls the original and not itself.
        action = [action = std::move(action)](engine::ui::PointerEventData& data) {
            action(data);
            if (auto* sound = Managers::Manager::Sound()) sound->PlaySFX(Managers::Base::SFXType::UI_Button);
        };
    }
    UIBases::UI_Base::BindEvent(go, std::move(condition), std::move(action), effect, type);
}

void Extension::SetPositionAsZero(engine::ui::RectTransform& t) {
    t.SetAnchors({0, 0}, {0, 0});
    t.transform().localPosition = {0, 0, 0};
}

}  // namespace Utils
