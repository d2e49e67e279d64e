/*
 * Fills the rune popup, one row per rune in table order, and leaves the display of each row to
 * UI_Rune_Item.
 */
#include "ui/hero/character/UI_Rune.h"

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/ScreenDeclaration.h"
#include "data/DbAbilityRune.h"
#include "engine/GameObject.h"
#include "ui/hero/character/UI_Rune_Item.h"

namespace UIs {

engine::ScreenDecl UI_Rune::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Rune>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kDimmed), engine::Child<engine::GameObject>(kRows)};
    return decl;
}

bool UI_Rune::Init() {
    if (!UI_Popup::Init()) return false;
    Utils::Extension::BindEvent(
        gameObject().FindChild(kDimmed), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
        Utils::UIEffectType::None);
    engine::GameObject* rows = gameObject().FindChild(kRows);
    // Stops at the smaller of kRunes and the number of rows present: three children get runes 0 to
    // 2, a sixth child is left alone, and without the rows object nothing is filled.
    for (int i = 0; rows && i < kRunes && static_cast<std::size_t>(i) < rows->childCount(); ++i) {
        rows->GetChild(static_cast<std::size_t>(i))
            ->GetOrAddComponent<UI_Rune_Item>()
            ->Set(Data::DbAbilityRune::GetAtIndex(i));
    }
    return true;
}

}  // namespace UIs
