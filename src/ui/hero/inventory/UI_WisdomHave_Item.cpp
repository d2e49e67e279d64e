/*
 * Counts the copies still free to select in count_: ResetCount loads it from the user's equipment,
 * Select and SelectAll take from it, and Return puts one back. Each of these redraws the row
 * through Refresh, and a selection then reports the item and the number taken to the callback
 * given to Set. Set has to come first, because Refresh dereferences equipment_.
 */
#include "ui/hero/inventory/UI_WisdomHave_Item.h"

#include <string>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbSelector.h"
#include "data/DbWisdomExp.h"
#include "data/IDbEquipment.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/hero/inventory/WisdomItemDisplay.h"
#include "userdata/IDbUserEquipment.h"

namespace UIs {

engine::ScreenDecl UI_WisdomHave_Item::Declaration() {
    return UIBases::DeclareScreen<UI_WisdomHave_Item>(Managers::Base::UIManager::kSubItemFolder);
}

std::string UI_WisdomHave_Item::ExpText(std::int32_t exp) {
    return "EXP +" + Define::AddChunkSeparator(std::to_string(exp));
}

bool UI_WisdomHave_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::BindEvent(
        &gameObject(), [this] { return count_ > 0; }, [this](auto&) { Select(); });
    return true;
}

void UI_WisdomHave_Item::OnEnable() {
    UI_Base::OnEnable();
    // Shown again: the language may have changed, and nothing stays selected.
    if (equipment_) ResetCount();
}

void UI_WisdomHave_Item::Set(const Data::IDbEquipment& item, Selected whenSelected) {
    Init();
    equipment_ = &item;
    whenSelected_ = std::move(whenSelected);
    ResetCount();
}

void UI_WisdomHave_Item::ResetCount() {
    const Data::IDbUserEquipment* owned =
        Data::DbSelector::GetUserEquipment(equipment_->GetEquipmentType(), equipment_->GetId());
    // An item without a user record counts as zero copies, which turns IMG_Disabled on in Refresh.
    count_ = owned ? owned->GetCount() : 0;
    Refresh();
}

void UI_WisdomHave_Item::Return() {
    ++count_;
    Refresh();
}

void UI_WisdomHave_Item::Select() {
    if (count_ <= 0) return;
    // The count drops before the callback runs, so a receiver that reads Count() sees what is
    // left: from 3 copies it sees 2 and is told 1.
    --count_;
    Refresh();
    whenSelected_(*equipment_, 1);
}

void UI_WisdomHave_Item::SelectAll() {
    if (count_ <= 0) return;
    // Kept before count_ is cleared, so the callback gets the number taken, not 0.
    const std::int32_t all = count_;
    count_ = 0;
    Refresh();
    whenSelected_(*equipment_, all);
}

void UI_WisdomHave_Item::Refresh() {
    ShowWisdomItem(*this, *equipment_, count_);
    if (engine::ui::Text* exp = Get<engine::ui::Text>(Texts::T_Exp)) {
        const Data::DbWisdomExp* row = Data::DbWisdomExp::Get(equipment_->GetFullGrade());
        // A full grade without an experience row shows "EXP +0".
        exp->text = ExpText(row ? row->Exp : 0);
    }
    if (engine::GameObject* disabled = Get<engine::GameObject>(GameObjects::IMG_Disabled)) {
        disabled->SetActive(count_ == 0);
    }
}

}  // namespace UIs
