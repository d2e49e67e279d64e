/*
 * Builds the picture choice once, during Init: a click on the dimmed background closes the popup,
 * and the rows of the profile table each get a cell under the content object. From then on the
 * cells look after their own lock, mark and click.
 */
#include "ui/world/ranking/UI_ProfileSelect.h"

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbProfile.h"
#include "engine/GameObject.h"
#include "ui/world/ranking/UI_ProfileSelect_Item.h"

namespace UIs {

engine::ScreenDecl UI_ProfileSelect::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_ProfileSelect>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kDimmed)};
    return decl;
}

bool UI_ProfileSelect::Init() {
    if (!UI_Popup::Init()) return false;
    Utils::Extension::BindEvent(
        gameObject().FindChild(kDimmed), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
        Utils::UIEffectType::None, true);
    engine::GameObject* content = Get<engine::GameObject>(kContent);
    Data::DbProfile::ForEach([content](const Data::DbProfile& profile) {
        // If no cell can be made for a profile, it is left out and the loop goes on with the next.
        if (auto* cell = Managers::Manager::UI()->MakeSubItem<UI_ProfileSelect_Item>(content)) cell->Set(profile);
    });
    return true;
}

}  // namespace UIs
