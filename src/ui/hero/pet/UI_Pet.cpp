/*
 * Shows one pet in detail and leads on to equipping, growth and awakening. Set does the drawing
 * and can be called again on the open popup, which is how the previous and next buttons move
 * through the pets. The three action buttons work only for a pet the player owns, and each closes
 * this popup before going on. Equipping passes the pet's id to the slot panel of the pet
 * inventory, where the player then picks the slot.
 */
#include "ui/hero/pet/UI_Pet.h"

#include <string>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbPet.h"
#include "data/DbPetAwakening.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "rules/DesignRow.h"
#include "rules/EquipController.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/inventory/UI_EquipAwakening.h"
#include "ui/hero/inventory/UI_EquipGrowthSP.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_EquipPet.h"
#include "ui/hero/pet/UI_PetInventory.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/DbUserPet.h"

namespace UIs {

using Managers::Base::UIManager;

engine::ScreenDecl UI_Pet::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Pet>(UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kDimmedPath), engine::Child<engine::GameObject>(kStarPath),
                     engine::Child<engine::GameObject>(kGrowthPath), engine::Child<engine::GameObject>(kAwakeningPath)};
    return decl;
}

bool UI_Pet::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    // Builds the handlers of both arrow buttons. The neighbour is looked up from pet_ at the
    // touch, so it follows the pet shown at that moment; at either end there is none and the touch
    // does nothing.
    const auto step = [this](bool next) {
        return [this, next](engine::ui::PointerEventData&) {
            if (Data::DbUserPet* other = next ? pet_->Next() : pet_->Prev()) Set(*other);
        };
    };
    Utils::Extension::BindEvent(Get<engine::GameObject>(GameObjects::B_Prev), Functions::TrueCondition, step(false));
    Utils::Extension::BindEvent(Get<engine::GameObject>(GameObjects::B_Next), Functions::TrueCondition, step(true));
    Utils::Extension::BindEvent(
        gameObject().FindChild(kDimmedPath), Functions::TrueCondition,
        [this](engine::ui::PointerEventData&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    BindButton(&Get<engine::ui::Image>(Images::B_Equip)->gameObject(), &UI_Pet::TryEquip);
    BindButton(gameObject().FindChild(kGrowthPath), &UI_Pet::OpenGrowthPopup);
    BindButton(gameObject().FindChild(kAwakeningPath), &UI_Pet::OpenAwakeningPopup);
    starUI_ = gameObject().FindChild(kStarPath)->GetOrAddComponent<UI_Star>();
    // Filled only if the pet inventory popup is open. Without it the handle stays empty: Set
    // leaves the sorting order alone, and TryEquip can take a pet off but has no panel for placing
    // one.
    if (auto* inventory = Managers::Manager::UI()->GetPopupUI<UI_PetInventory>()) equipPet_ = inventory->EquipUI();
    return true;
}

// The template hides these for a pet not owned; the condition keeps them from acting on one anyway.
void UI_Pet::BindButton(engine::GameObject* button, void (UI_Pet::*action)()) {
    Utils::Extension::BindEvent(
        button, [this] { return Have(); }, [this, action](engine::ui::PointerEventData&) { (this->*action)(); },
        Utils::UIEffectType::None, true);
}

engine::ui::Text& UI_Pet::TextOf(Texts text) const { return *Get<engine::ui::Text>(text); }

// False before the first Set as well, so the buttons bound in Init cannot act without a pet.
bool UI_Pet::Have() const { return pet_ && pet_->Have.Value(); }

// Init comes first because the lines below use what it binds. The pet is kept by address, so the
// record has to outlive its time on show.
void UI_Pet::Set(Data::DbUserPet& pet) {
    Init();
    pet_ = &pet;
    if (UI_EquipPet* slots = equipPet_.Get()) {
        // One above the slot panel, which itself sits above the inventory's order; otherwise the
        // slots would be drawn over this popup.
        gameObject().GetOrAddComponent<engine::ui::Canvas>()->SetSortingOrder(slots->GetOrder() + 1);
    }
    Get<engine::GameObject>(GameObjects::B_Prev)->SetActive(pet.Prev() != nullptr);
    Get<engine::GameObject>(GameObjects::B_Next)->SetActive(pet.Next() != nullptr);
    Get<engine::GameObject>(GameObjects::Have)->SetActive(Have());
    // Decides the button's colour and text together, matching the branch TryEquip will take:
    // removal for an equipped pet, placement for the others.
    const bool equipped = Have() && Controller::EquipController::I().IsEquipped(pet);
    Get<engine::ui::Image>(Images::B_Equip)->color = equipped ? Define::ColorFF454A : Define::Color49FFE9;
    TextOf(Texts::T_Equip).text = Utils::LocalString::Get(equipped ? kUnequipText : kEquipText);
    const Data::DbPet& meta = *pet.Meta;
    TextOf(Texts::T_Level).text = EquipmentView::GrowthLevel(pet.Growth.Value());
    TextOf(Texts::T_Name).text = Utils::LocalString::Get(meta.NameId);
    if (UI_Star* star = starUI_.Get()) star->Set(pet.Awakening.Value());
    TextOf(Texts::T_Grade).text = EquipmentView::GradeName(meta.Grade);
    EquipmentView::ShowIcon(Get<engine::ui::Image>(Images::IMG_Equipment), meta);
    EquipmentView::ShowGradeFrame(Get<engine::ui::Image>(Images::IMG_Grade), meta.Grade);
    ShowStats();
}

// The equip bonuses grow in a straight line from level 1. A base of 100 with 10 per level gives
// 100 at growth 1 and 100 + 4 * 10 = 140 at growth 5. The grade bonus and the battle attack are
// printed as the design data has them, without growth.
void UI_Pet::ShowStats() {
    const Data::DbPet& meta = *pet_->Meta;
    // A pet not owned shows what its first level gives.
    const std::int64_t grown = Have() ? pet_->Growth.Value() - 1 : 0;
    TextOf(Texts::T_EquipAttack).text =
        StringMaker::GetFinalString(Data::StatType::PetAttackBonus, meta.EquipAttack + grown * meta.EquipGrowthAttack);
    TextOf(Texts::T_EquipHp).text =
        StringMaker::GetFinalString(Data::StatType::PetHpBonus, meta.EquipHp + grown * meta.EquipGrowthHp);
    TextOf(Texts::T_BibleHp).text = Utils::FormatText(
        Utils::LocalString::Get(kBibleHpText), EquipmentView::GradeName(meta.Grade), std::to_string(meta.BibleHpBonus));
    TextOf(Texts::T_BattleStatus).text = StringMaker::GetFinalString(Data::StatType::Attack, meta.BattleAttack);
    const auto& awakening = Controller::DesignRow<Data::DbPetAwakening>(meta.Awakening);
    // The option's value is looked up by awakening level, and the same level is added in brackets
    // after the description.
    const std::int32_t level = pet_->Awakening.Value();
    TextOf(Texts::T_Option).text = awakening.GetDescription(awakening.GetStat(level)) + " (" +
                                   Utils::FormatText(Utils::LocalString::Get(kAwakeningText), std::to_string(level)) +
                                   ")";
}

void UI_Pet::TryEquip() {
    if (!Have()) return;
    // Pets cannot be changed during the pet field; the toast says so and the popup stays open.
    if (Managers::Manager::Field()->CurField() == Data::FieldType::Pet) {
        ShowToast(kPetDungeonToast);
        return;
    }
    // Pet, equipped state and panel are taken into locals before ClosePopupUI, because closing may
    // end this popup and its members must not be read afterwards.
    Data::DbUserPet& pet = *pet_;
    const bool equipped = Controller::EquipController::I().IsEquipped(pet);
    engine::Handle<UI_EquipPet> slots = equipPet_;
    ClosePopupUI();
    // Removal needs no further choice and happens at once. Placement only begins here: the panel
    // enters Edit mode and the slot touched next completes it.
    if (equipped) {
        Controller::EquipController::I().RemovePetEquip(pet);
    } else if (UI_EquipPet* panel = slots.Get()) {
        panel->OpenEquipChange(pet.Id());
    }
}

// Shared by the growth and awakening popups. As in TryEquip, the pet is taken from the member
// before the popup closes; it belongs to the user data and remains valid for the next popup's Set.
template <class Popup>
void UI_Pet::OpenPopup() {
    if (!Have()) return;
    Data::DbUserPet& pet = *pet_;
    ClosePopupUI();
    if (auto* popup = Managers::Manager::UI()->ShowPopupUI<Popup>()) popup->Set(Data::EquipmentType::Pet, pet);
}

void UI_Pet::OpenGrowthPopup() { OpenPopup<UI_EquipGrowthSP>(); }

void UI_Pet::OpenAwakeningPopup() { OpenPopup<UI_EquipAwakening>(); }

}  // namespace UIs
