/*
 * Gives the wait overlay a canvas of its own at sorting order 200, above the 100 used by the
 * naming card.
 */
#include "ui/world/settings/UI_Loading.h"

#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace UIs {

engine::ScreenDecl UI_Loading::Declaration() {
    return UIBases::DeclareScreen<UI_Loading>(Managers::Base::UIManager::kSceneFolder);
}

bool UI_Loading::Init() {
    if (!UI_Scene::Init()) return false;
    gameObject().GetOrAddComponent<engine::ui::Canvas>()->SetSortingOrder(kSortingOrder);
    return true;
}

}  // namespace UIs
