/*
 * Fills one grid cell from a static item row and keeps it current through three watchers: on the
 * user's row, on the equipped fields and on the panel's selected id. A tap does not mark the cell
 * directly; it hands the item to the panel, and the mark follows once the panel's NowSelected
 * changes. SetInfo sets up all of this, and until it has run the handlers find null pointers and
 * return.
 */
#include "ui/hero/inventory/UI_Inventory_Item.h"

#include <utility>

#include "core/Extension.h"
#include "core/RepeatingScale.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbSelector.h"
#include "data/IDbEquipment.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/BadgeController.h"
#include "rules/EquipController.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/inventory/IUI_InventorySelected.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/DbUserEquip.h"
#include "userdata/IDbUserEquipment.h"

namespace UIs {

using Controller::EquipController;
using Data::EquipmentType;

engine::ScreenDecl UI_Inventory_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Inventory_Item>(Managers::Base::UIManager::kSubItemFolder);
    decl.children = {engine::Child<engine::ui::Text>(kGrade), engine::Child<engine::ui::Image>(kEquipment),
                     engine::Child<engine::ui::Image>(kGradeFrame), engine::Child<engine::GameObject>(kStar)};
    return decl;
}

bool UI_Inventory_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* badge = Get<engine::GameObject>(GameObjects::IMG_Badge))
        badge->GetOrAddComponent<Features::RepeatingScale>();
    if (engine::GameObject* star = gameObject().FindChild(kStar)) starUI_ = star->GetOrAddComponent<UI_Star>();
    return true;
}

void UI_Inventory_Item::OnEnable() {
    UI_Base::OnEnable();
    for (auto* watcher : {&equipmentEventsManager_, &equipEventHandler_, &selectedEventHandler_}) {
        if (*watcher) (*watcher)->Reconnect(true);
    }
}

void UI_Inventory_Item::OnDisable() {
    // The language subscription is not touched here, so a disabled cell still receives locale
    // changes.
    for (auto* watcher : {&equipmentEventsManager_, &equipEventHandler_, &selectedEventHandler_}) {
        if (*watcher) (*watcher)->Dispose();
    }
    UI_Base::OnDisable();
}

void UI_Inventory_Item::SetInfo(const Data::IDbEquipment& meta, IUI_InventorySelected& selected) {
    Init();
    // Only the address is kept, so the row must outlive the cell.
    meta_ = &meta;
    selectedUI_ = &selected;
    // The panel interface is not itself a component, so the cast looks for the component behind it
    // at run time. The handle then tells whether the panel still exists, which the raw pointer
    // next to it cannot.
    selectedOwner_ = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(&selected));
    equipmentType_ = meta.GetEquipmentType();
    equipment_ = Data::DbSelector::GetUserEquipment(equipmentType_, meta.GetId());
    // The locale argument is not read; the call simply writes the grade name in the current
    // language.
    OnLanguageChanged({});
    EquipmentView::ShowIcon(Get<engine::ui::Image>(kEquipment), meta);
    EquipmentView::ShowGradeFrame(Get<engine::ui::Image>(kGradeFrame), meta.GetGrade());

    // Removes a binding left by an earlier SetInfo, so that one tap does not run the action twice.
    UnbindEvent(&gameObject());
    // The cell that is already selected ignores taps, so the panel is not filled again with the
    // same item.
    Utils::Extension::BindEvent(
        &gameObject(), [this] { return !IsSelected(); }, [this](auto&) { OnInfoButtonClicked(); });

    Utils::EventsManager::Config row;
    row.handler = [this] { WhenEquipmentChanged(); };
    // Without a user row the watcher has no entity to follow, and the handlers return early on the
    // null pointer.
    if (equipment_) row.updatedEntity = {&equipment_->GetModel()};
    equipmentEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(row));
    // EquipWatch reads equipmentType_ and selectedUI_, so both must be assigned above this line.
    equipEventHandler_ = std::make_unique<Utils::EventsManager>(this, EquipWatch());
    Utils::EventsManager::Config selection;
    selection.handler = [this] { WhenSelectionChanged(); };
    selection.updatedUI = {&selected.NowSelected()};
    selectedEventHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(selection));

    // Draws the starting state directly; from here on the watchers call the same three methods.
    WhenEquipmentChanged();
    WhenEquipChanged();
    WhenSelectionChanged();
    if (engine::Localization::HasCurrent()) {
        languageWatch_ = engine::Localization::Current().SubscribeLocaleChanged(
            [this](const std::string& locale) { OnLanguageChanged(locale); });
    }
}

Utils::EventsManager::Config UI_Inventory_Item::EquipWatch() {
    Utils::EventsManager::Config equip;
    equip.handler = [this] { WhenEquipChanged(); };
    Data::DbUserEquip& loadout = EquipController::Data();
    switch (equipmentType_) {
        case EquipmentType::Weapon: equip.updatedField = {&loadout.Weapon}; break;
        case EquipmentType::Accessory: equip.updatedField = {&loadout.Accessory}; break;
        default:
            // Other types can be equipped in several presets, so every preset's field is watched.
            // The panel's preset index, when it has one, is watched too, because switching presets
            // changes the answer without changing any loadout field.
            for (auto& preset : loadout.Skills) equip.updatedField.emplace_back(preset.get());
            if (Data::UIField<int>* preset = selectedUI_->GetPresetIdx()) equip.updatedUI = {preset};
            break;
    }
    return equip;
}

void UI_Inventory_Item::OnLanguageChanged(const std::string&) {
    if (meta_) EquipmentView::SetText(Get<engine::ui::Text>(kGrade), EquipmentView::GradeName(meta_->GetGrade()));
}

// Every later access to the panel goes through here, so callers must expect null once its
// component is gone.
IUI_InventorySelected* UI_Inventory_Item::Selected() const { return selectedOwner_ ? selectedUI_ : nullptr; }

bool UI_Inventory_Item::IsSelected() const {
    const engine::GameObject* mark = Get<engine::GameObject>(GameObjects::IMG_Selected);
    // The mark's own active flag serves as the selection state. Without a mark object the cell
    // counts as not selected and stays tappable.
    return mark && mark->activeSelf();
}

void UI_Inventory_Item::OnInfoButtonClicked() {
    if (IUI_InventorySelected* selected = Selected(); selected && meta_) selected->Set(equipmentType_, meta_->GetId());
}

void UI_Inventory_Item::WhenEquipmentChanged() {
    // The meta_ test matters for the badge as well, which is looked up by the item's id.
    if (!equipment_ || !meta_) return;
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Level), EquipmentView::GrowthLevel(equipment_->GetGrowth()));
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Count), EquipmentView::Amount(equipment_->GetCount()));
    EquipmentView::SetActive(Get<engine::GameObject>(GameObjects::IMG_DontHave), !equipment_->GetHave());
    EquipmentView::SetActive(Get<engine::GameObject>(GameObjects::IMG_Badge),
                             Controller::BadgeController::I().IsEquipment(equipmentType_, meta_->GetId()));
    if (starUI_) starUI_->Set(equipment_->GetAwakening());
}

void UI_Inventory_Item::WhenEquipChanged() {
    if (!equipment_ || !meta_) return;
    IUI_InventorySelected* selected = Selected();
    // A panel without a preset index, or one that is gone, falls back to preset 0. If the index
    // holds 2, the query below asks about preset 2.
    Data::UIField<int>* preset = selected ? selected->GetPresetIdx() : nullptr;
    // An item not owned is not marked as equipped, whatever the loadout says.
    const bool equipped = equipment_->GetHave() &&
                          EquipController::I().IsEquipped(equipmentType_, meta_->GetId(), preset ? preset->Value() : 0);
    EquipmentView::SetActive(Get<engine::GameObject>(GameObjects::IMG_Equip), equipped);
}

void UI_Inventory_Item::WhenSelectionChanged() {
    IUI_InventorySelected* selected = Selected();
    if (!selected || !meta_) return;
    EquipmentView::SetActive(Get<engine::GameObject>(GameObjects::IMG_Selected),
                             selected->NowSelected().Value() == meta_->GetId());
    // Read again here because a change of selection does not touch the item's user row, so
    // WhenEquipmentChanged would not run for it.
    EquipmentView::SetActive(Get<engine::GameObject>(GameObjects::IMG_Badge),
                             Controller::BadgeController::I().IsEquipment(equipmentType_, meta_->GetId()));
}

}  // namespace UIs
