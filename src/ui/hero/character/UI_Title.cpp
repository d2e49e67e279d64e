/*
 * Fills the title tab's header with the name and level of the worn title. Init binds the two
 * texts, starts watching the Title field of the equip data and fills the header once; later
 * changes of that field run WhenTitleChanged again. The watcher is disposed while the object is
 * disabled and reconnected when it is enabled.
 */
#include "ui/hero/character/UI_Title.h"

#include <utility>

#include "core/LocalString.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbTitle.h"
#include "rules/EquipController.h"
#include "ui/hero/character/CharacterTexts.h"
#include "ui/hero/character/UI_Character.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserTitle.h"

namespace UIs {

engine::ScreenDecl UI_Title::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Title>(Managers::Base::UIManager::kPopupFolder);
    // The header is no template of its own: it borrows UI_Character's template and names the
    // kMyTitle object inside it.
    decl.templatePath = UIBases::DeclareScreen<UI_Character>(Managers::Base::UIManager::kPopupFolder).templatePath;
    decl.objectPath = UI_Character::kMyTitle;
    return decl;
}

bool UI_Title::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    Utils::EventsManager::Config config;
    config.handler = [this] { WhenTitleChanged(); };
    config.updatedField = {&Controller::EquipController::Data().Title};
    titleEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(config));
    WhenTitleChanged();
    return true;
}

void UI_Title::OnEnable() {
    UI_Base::OnEnable();
    if (titleEventManager_) titleEventManager_->Reconnect(true);
}

void UI_Title::OnDisable() {
    if (titleEventManager_) titleEventManager_->Dispose();
    UI_Base::OnDisable();
}

void UI_Title::WhenTitleChanged() {
    const std::int32_t worn = Controller::EquipController::Data().Title.Value();
    const Data::DbTitle* title = Data::DbTitle::Get(worn);
    const Data::DbUserTitle* info = Data::DbUserTitle::Get(worn);
    // With no design row for the worn id the name falls back to kNoTitleText. The level needs the
    // user row too, so it stays blank if either is absent.
    Get<engine::ui::Text>(Texts::T_MyTitleInfo)->text =
        title ? title->GetNameWithColor() : Utils::LocalString::Get(kNoTitleText);
    Get<engine::ui::Text>(Texts::T_MyTitleLevel)->text =
        title && info ? CharacterTexts::LevelText(info->Level.Value()) : std::string();
}

}  // namespace UIs
