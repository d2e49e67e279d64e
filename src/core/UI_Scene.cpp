/*
 * Gives a layer its canvas once the base Init succeeds; a missing UI manager is tolerated.
 */
#include "core/UI_Scene.h"

#include "core/Manager.h"
#include "core/UIManager.h"

namespace UIBases {

bool UI_Scene::Init() {
    if (!UI_Base::Init()) return false;
    if (auto* ui = Managers::Manager::UI()) ui->SetCanvas(gameObject(), NeedRaycast(), false);
    return true;
}

}  // namespace UIBases
