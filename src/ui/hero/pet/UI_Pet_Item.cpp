#include "ui/hero/pet/UI_Pet_Item.h"

#include <utility>
#include <vector>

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
#include "ui/hero/pet/UI_Pet.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserPet.h"

namespace UIs {

engine::ScreenDecl UI_Pet_Item::Declaration() { return PetParts::DeclareRow<UI_Pet_Item>(); }

void UI_Pet_Item::OnEnable() {
    UI_PetRow::OnEnable();
    if (equipmentEventsManager_) equipmentEventsManager_->Reconnect(true);
    if (equipEventHandler_) equipEventHandler_->Reconnect(true);
}

void UI_Pet_Item::OnDisable() {
    if (equipmentEventsManager_) equipmentEventsManager_->Dispose();
    if (equipEventHandler_) equipEventHandler_->Dispose();
    UI_PetRow::OnDisable();
}

void UI_Pet_Item::Set(const Data::DbPet& pet) {
    if (!ShowPet(pet)) return;
    Utils::Extension::BindEvent(&gameObject(), Functions::TrueCondition, [this](engine::ui::PointerEventData&) {
        if (auto* detail = Managers::Manager::UI()->ShowPopupUI<UI_Pet>()) detail->Set(*pet_);
    });
    Utils::EventsManager::Config row;
    row.handler = [this] { ShowCounts(); };
    row.updatedEntity = {&pet_->GetModel()};
    equipmentEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(row));
    std::vector<Utils::WatchedField> slots;
    for (const auto& slot : Controller::EquipController::Data().Pets.Value()) slots.emplace_back(slot.get());
    equipEventHandler_ = PetParts::Watch(
        this, [this] { WhenSlotsChanged(); }, std::move(slots));
    ShowCounts();
    WhenSlotsChanged();
}

void UI_Pet_Item::WhenSlotsChanged() {
    ShowObject(GameObjects::IMG_Equip, pet_->Have.Value() && Controller::EquipController::I().IsEquipped(*pet_));
}

}  // namespace UIs
