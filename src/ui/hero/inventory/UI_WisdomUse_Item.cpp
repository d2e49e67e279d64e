/*
 * Shows the picked copies of one item and gives them back one tap at a time. Set fills the row,
 * Add raises the count, and Deselect lowers it and then tells the callback.
 */
#include "ui/hero/inventory/UI_WisdomUse_Item.h"

#include <utility>

#include "core/Extension.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/IDbEquipment.h"
#include "ui/hero/inventory/WisdomItemDisplay.h"

namespace UIs {

engine::ScreenDecl UI_WisdomUse_Item::Declaration() {
    return UIBases::DeclareScreen<UI_WisdomUse_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_WisdomUse_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::BindEvent(
        &gameObject(), [this] { return count_ > 0; }, [this](auto&) { Deselect(); });
    return true;
}

void UI_WisdomUse_Item::Set(const Data::IDbEquipment& item, std::int32_t count, Deselected onDeselect) {
    Init();
    equipment_ = &item;
    count_ = count;
    onDeselect_ = std::move(onDeselect);
    Refresh();
}

void UI_WisdomUse_Item::Add(std::int32_t count) {
    count_ += count;
    Refresh();
}

void UI_WisdomUse_Item::Deselect() {
    // Only the tap binding checks for a positive count, so a direct caller must hold at least one
    // copy.
    --count_;
    Refresh();
    // Runs last, so the receiver reads the lowered GetCount(), 0 once the row is empty.
    onDeselect_(*equipment_);
}

void UI_WisdomUse_Item::Refresh() { ShowWisdomItem(*this, *equipment_, count_); }

}  // namespace UIs
