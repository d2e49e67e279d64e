/*
 * Shows one pet in the synthesis list, keeps its counts current and turns taps into choices for
 * the open pet inventory. Set ties the row to a pet and starts a watcher on its model; OnEnable
 * and OnDisable reconnect and dispose that watcher, and Reset destroys it. After Reset, the reset_
 * flag turns count updates into no-ops until Set shows a pet again.
 */
#include "ui/hero/pet/UI_Pet_Synthetic_Item.h"

#include <utility>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/EquipController.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_PetInventory.h"
#include "userdata/DbUserPet.h"

namespace UIs {

engine::ScreenDecl UI_Pet_Synthetic_Item::Declaration() { return PetParts::DeclareRow<UI_Pet_Synthetic_Item>(); }

void UI_Pet_Synthetic_Item::OnEnable() {
    UI_PetRow::OnEnable();
    if (haveEventsManager_) haveEventsManager_->Reconnect(true);
}

void UI_Pet_Synthetic_Item::OnDisable() {
    if (haveEventsManager_) haveEventsManager_->Dispose();
    UI_PetRow::OnDisable();
}

void UI_Pet_Synthetic_Item::Set(const Data::DbPet& pet) {
    Init();
    ShowObject(GameObjects::IMG_Equip, false);
    if (!ShowPet(pet)) return;
    // Must be cleared before WhenHaveCountChanged runs below, or a row reused after Reset would
    // return early and keep its old counts.
    reset_ = false;
    ShowObject(GameObjects::IMG_Equip, pet_->Have.Value() && Controller::EquipController::I().IsEquipped(*pet_));
    Utils::Extension::BindEvent(&gameObject(), Functions::TrueCondition,
                                [this](engine::ui::PointerEventData&) { OnSelectedButtonClicked(); });
    Utils::EventsManager::Config row;
    row.handler = [this] { WhenHaveCountChanged(); };
    row.updatedEntity = {&pet_->GetModel()};
    haveEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(row));
    WhenHaveCountChanged();
}

void UI_Pet_Synthetic_Item::WhenHaveCountChanged() {
    if (reset_) return;
    ShowCounts();
}

void UI_Pet_Synthetic_Item::Reset() {
    haveEventsManager_.reset();
    reset_ = true;
    for (GameObjects mark :
         {GameObjects::IMG_Equip, GameObjects::IMG_Badge, GameObjects::IMG_Selected, GameObjects::IMG_DontHave}) {
        ShowObject(mark, true);
    }
}

void UI_Pet_Synthetic_Item::OnSelectedButtonClicked() {
    UI_PetInventory* pets = Managers::Manager::UI()->GetPopupUI<UI_PetInventory>();
    if (!pets || !pets->IsSyntheticSelect() || !pet_) return;
    // Whether a tap on a chosen pet takes it back depends on the copies owned: with Count 1 the
    // second tap sends false, with Count 3 it sends true again.
    if (pets->IsSelectedPet(*pet_) && pet_->Count.Value() <= 1) {
        pets->SeletedPetSynthetic(*pet_, false);
        return;
    }
    ShowObject(GameObjects::IMG_Selected, true);
    pets->SeletedPetSynthetic(*pet_, true);
}

}  // namespace UIs
