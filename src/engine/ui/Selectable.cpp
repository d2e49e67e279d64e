/*
 * Decides whether a control accepts input by climbing from its own object to the root, where a
 * single enabled group with interactable off blocks it.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable) return false;
        }
    }
    return true;
}

}  // namespace engine::ui
