/*
 * Attaches the four widget components of the left column to objects that its template already
 * holds, and leaves binding and refreshing to the widgets themselves.
 */
#include "ui/hud/main/UI_MainLeft.h"

#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/main/UI_MainAdBuff.h"
#include "ui/hud/main/UI_MainEvents.h"
#include "ui/hud/main/UI_MainGuild.h"
#include "ui/hud/main/UI_MainQuest.h"

namespace UIs {

engine::ScreenDecl UI_MainLeft::Declaration() {
    return UIBases::DeclareScreen<UI_MainLeft>(Managers::Base::UIManager::kSceneFolder);
}

bool UI_MainLeft::Init() {
    if (!UI_Scene::Init()) return false;
    // Must come before the lookups below, which read the bound objects. An object that was not
    // found is skipped, and the other widgets are still attached.
    BindAll(Bindings{});
    // Each widget builds itself on its first frame, once the layer's canvas is set up.
    if (auto* go = Get<engine::GameObject>(Widgets::UI_MainQuest)) go->GetOrAddComponent<UI_MainQuest>();
    if (auto* go = Get<engine::GameObject>(Widgets::UI_MainEvents)) go->GetOrAddComponent<UI_MainEvents>();
    if (auto* go = Get<engine::GameObject>(Widgets::UI_AdBuff)) go->GetOrAddComponent<UI_MainAdBuff>();
    if (auto* go = Get<engine::GameObject>(Widgets::UI_MainGuild)) go->GetOrAddComponent<UI_MainGuild>();
    return true;
}

}  // namespace UIs
