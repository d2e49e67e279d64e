/*
 * Displays one rune. Set stores which rune the row stands for and fills its icon and name, then
 * SetInfo fills the level and the bonus, which can change later. Nothing here watches the level;
 * it is read again when the row is enabled or set.
 */
#include "ui/hero/character/UI_Rune_Item.h"

#include <string>

#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "data/DbAbilityRune.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/AbilityController.h"

namespace UIs {

engine::ScreenDecl UI_Rune_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Rune_Item>(Managers::Base::UIManager::kSubItemFolder);
    decl.children = {engine::Child<engine::ui::Image>(kIcon), engine::Child<engine::ui::Text>(kName)};
    return decl;
}

bool UI_Rune_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_Rune_Item::OnEnable() {
    UI_Base::OnEnable();
    // Enabling can come before Set, when rune_ is still None and there is nothing to look up.
    if (rune_ != Data::StatType::None) SetInfo();
}

void UI_Rune_Item::Set(Data::StatType rune) {
    Init();
    rune_ = rune;
    // A rune without a design row leaves the icon and name as they were, but its level is still
    // shown.
    if (const Data::DbAbilityRune* row = Data::DbAbilityRune::Get(rune)) {
        if (auto* icon = Get<engine::ui::Image>(kIcon)) {
            icon->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(row->Resource);
        }
        if (auto* name = Get<engine::ui::Text>(kName)) name->text = Utils::LocalString::Get(row->NameId);
    }
    SetInfo();
}

void UI_Rune_Item::SetInfo() {
    const Data::DbAbilityRune* row = Data::DbAbilityRune::Get(rune_);
    const std::int32_t level = Controller::AbilityController::I().RuneLevel(rune_);
    if (auto* text = Get<engine::ui::Text>(Texts::T_Level)) {
        text->text = Utils::FormatText(Utils::LocalString::Get(kLevelText), std::to_string(level));
    }
    if (auto* text = Get<engine::ui::Text>(Texts::T_Description)) {
        // The bonus is taken for the level just read; without a design row it is shown as 0.
        text->text = StringMaker::GetFinalString(rune_, row ? row->GetValue(level) : 0);
    }
}

}  // namespace UIs
