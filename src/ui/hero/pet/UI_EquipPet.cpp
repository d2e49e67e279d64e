/*
 * Draws the active-pet slots from the equip record and turns touches into either a pet's detail
 * popup or a change of slot. One watcher follows which pet each slot holds; a second follows the
 * growth and awakening of the pets held, and is given new fields whenever the slots change.
 * OpenEquipChange stores a pet id and enters Edit mode, SelectEquip places that pet in the touched
 * slot, and CloseEquipChange returns to Show mode.
 */
#include "ui/hero/pet/UI_EquipPet.h"

#include <utility>
#include <vector>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DbPet.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/EquipController.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_Pet.h"
#include "ui/hud/guide/GuideManager.h"
#include "ui/hud/notices/NoticeParts.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserPet.h"

namespace UIs {
namespace {

// Starts at the second slot, so slot n reads entry n - 1; the first slot has no lock.
constexpr Data::LockType kSlotLocks[] = {Data::LockType::PetSlot2, Data::LockType::PetSlot3, Data::LockType::PetSlot4};

// Gives the live field, not a copy of the pet id, so Init can watch it. A slot outside the list
// throws from at().
Data::DbField<std::int32_t>& SlotField(int slot) {
    return *Controller::EquipController::Data().Pets.Value().at(static_cast<std::size_t>(slot));
}

// Steps from a family's first name to the one for a slot: IMG_Grade1 with slot 2 gives IMG_Grade3.
// This holds only while the four names of a family stay side by side and in order in the enum.
template <class E>
E Nth(E first, int slot) {
    return static_cast<E>(static_cast<int>(first) + slot);
}

}  // namespace

engine::ScreenDecl UI_EquipPet::Declaration() {
    engine::ScreenDecl decl = PetParts::DeclarePanel<UI_EquipPet>(PetParts::kEquipPetPath);
    decl.children.push_back(engine::Child<engine::GameObject>(kAnimatorName));
    for (int slot = 0; slot < kSlotCount; ++slot) {
        decl.children.push_back(engine::Child<engine::GameObject>(SlotPath(slot)));
        decl.children.push_back(engine::Child<engine::GameObject>(StarPath(slot)));
        // The first slot is never locked, so no lock object is declared for it.
        if (slot > 0) decl.children.push_back(engine::Child<engine::GameObject>(SlotPath(slot) + "/" + kLockName));
    }
    return decl;
}

bool UI_EquipPet::Init() {
    if (!UI_Base::Init()) return false;
    canvas_ = gameObject().GetOrAddComponent<engine::ui::Canvas>();
    BindAll(Bindings{});
    animator_ = gameObject().FindChild(kAnimatorName)->GetOrAddComponent<engine::Animator>();
    // The cover is active only in Edit mode, where a touch on it gives up the choice without
    // changing a slot.
    Utils::Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::IMG_PetCover), Functions::TrueCondition,
        [this](engine::ui::PointerEventData&) { CloseEquipChange(); }, Utils::UIEffectType::None, true);
    std::vector<Utils::WatchedField> slots;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SetUpSlot(slot);
        slots.emplace_back(&SlotField(slot));
    }
    equipEventsManager_ = PetParts::Watch(
        this, [this] { WhenEquipChanged(true); }, std::move(slots));
    // Starts without fields, as those depend on the pets equipped. It must exist before the
    // WhenEquipChanged(true) call below, which fills it.
    petEventsManager_ = PetParts::Watch(this, [this] { WhenEquipChanged(false); });
    WhenEquipChanged(true);
    // Puts the selection marks, cover and animator into the Show state, whatever the template left
    // active.
    CloseEquipChange();
    return true;
}

void UI_EquipPet::OnEnable() {
    UI_Base::OnEnable();
    // Both watchers are null until Init has run, and enabling can come earlier.
    if (equipEventsManager_) equipEventsManager_->Reconnect(true);
    if (petEventsManager_) petEventsManager_->Reconnect(true);
}

void UI_EquipPet::OnDisable() {
    if (equipEventsManager_) equipEventsManager_->Dispose();
    if (petEventsManager_) petEventsManager_->Dispose();
    UI_Base::OnDisable();
}

// The first slot always takes touches; the others once their locks open, whose toast answers until then.
void UI_EquipPet::SetUpSlot(int slot) {
    engine::GameObject* slotObject = gameObject().FindChild(SlotPath(slot));
    if (slot == 0) {
        BindSlot(slot);
    } else {
        // The touch is bound in the callback handed to UI_Locked, so a slot still locked never
        // reaches SelectEquip through it.
        Utils::Extension::GetOrAddComponent<UI_Locked>(*slotObject)
            ->Set(kSlotLocks[slot - 1], nullptr, Util::FindChild(slotObject, kLockName, false), nullptr,
                  [this, slot] { BindSlot(slot); });
    }
    stars_[static_cast<std::size_t>(slot)] = gameObject().FindChild(StarPath(slot))->GetOrAddComponent<UI_Star>();
}

void UI_EquipPet::BindSlot(int slot) {
    Utils::Extension::BindEvent(
        gameObject().FindChild(SlotPath(slot)), Functions::TrueCondition,
        [this, slot](engine::ui::PointerEventData&) { SelectEquip(slot); }, Utils::UIEffectType::None, true);
}

void UI_EquipPet::SetOrder(int order) {
    // The canvas is made in Init, so Init has to come first; when it has already run, this call
    // changes nothing here.
    Init();
    parentOrder_ = order;
    // An order of 10 puts the panel at 12, and UI_Pet then places itself one above that, at 13.
    canvas_->SetSortingOrder(order + kOrderAbove);
}

// Before Init there is no canvas, and the answer comes from the stored order by the same sum
// SetOrder uses.
int UI_EquipPet::GetOrder() const { return canvas_ ? canvas_->sortingOrder() : parentOrder_ + kOrderAbove; }

// Enters Edit mode for one pet. The id is stored before the mode changes, because SelectEquip
// reads it as soon as the mode is Edit.
void UI_EquipPet::OpenEquipChange(std::int32_t petId) {
    petId_ = petId;
    TellGuide();
    if (animator_) animator_->SetEnabled(true);
    curMode_ = Mode::Edit;
    ShowEditMode(true);
}

// Also the way out after a slot was chosen. petId_ keeps its old value, which does no harm since
// it is read only in Edit mode.
void UI_EquipPet::CloseEquipChange() {
    TellGuide();
    if (animator_) animator_->SetEnabled(false);
    curMode_ = Mode::Show;
    ShowEditMode(false);
}

void UI_EquipPet::ShowEditMode(bool edit) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Get<engine::GameObject>(Nth(GameObjects::PetSelection1, slot))->SetActive(edit);
    }
    Get<engine::GameObject>(GameObjects::IMG_PetCover)->SetActive(edit);
}

void UI_EquipPet::TellGuide() {
    if (auto* guide = Managers::Manager::Guide()) guide->Check(*this);
}

// A touch means two things: in Edit mode it places the waiting pet and ends the choice, replacing
// whatever the slot held; in Show mode it opens the detail of the pet there. An empty slot in Show
// mode finds no pet and does nothing.
void UI_EquipPet::SelectEquip(int idx) {
    if (curMode_ == Mode::Edit) {
        Controller::EquipController::I().ChangePetEquip(idx, petId_);
        CloseEquipChange();
        return;
    }
    Data::DbUserPet* pet = Data::DbUserPet::Get(SlotField(idx).Value());
    if (!pet) return;
    if (auto* detail = Managers::Manager::UI()->ShowPopupUI<UI_Pet>()) detail->Set(*pet);
}

// Pass true when a slot may hold another pet: the growth watcher is then given the fields of the
// pets now equipped, since the old ones may belong to a pet that has left. Pass false when only a
// pet's values changed and the fields still fit. Both redraw all slots.
void UI_EquipPet::WhenEquipChanged(bool isEquippedChanged) {
    if (isEquippedChanged) {
        std::vector<Utils::WatchedField> grown;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (Data::DbUserPet* pet = Data::DbUserPet::Get(SlotField(slot).Value())) {
                grown.emplace_back(&pet->Awakening);
                grown.emplace_back(&pet->Growth);
            }
        }
        petEventsManager_->Set([this] { WhenEquipChanged(false); }, std::move(grown));
    }
    for (int slot = 0; slot < kSlotCount; ++slot) ShowSlot(slot);
}

// Sets every part for an empty slot too, with the empty sprite, the Normal frame, blank texts and
// no stars, so nothing of the previous pet remains.
void UI_EquipPet::ShowSlot(int slot) {
    const Data::DbUserPet* pet = Data::DbUserPet::Get(SlotField(slot).Value());
    engine::ui::Image* icon = Get<engine::ui::Image>(Nth(Images::IMG_Pet1, slot));
    if (pet) {
        EquipmentView::ShowIcon(icon, *pet->Meta);
    } else {
        NoticeParts::Show(*icon, Managers::Manager::Resource()->Load<engine::Sprite>(Define::EmptySprite));
    }
    EquipmentView::ShowGradeFrame(Get<engine::ui::Image>(Nth(Images::IMG_Grade1, slot)),
                                  pet ? pet->Meta->Grade : Data::GradeType::Normal);
    EquipmentView::SetText(Get<engine::ui::Text>(Nth(Texts::T_Count1, slot)),
                           pet ? EquipmentView::Amount(pet->Count.Value()) : std::string());
    EquipmentView::SetText(Get<engine::ui::Text>(Nth(Texts::T_Grade1, slot)),
                           pet ? EquipmentView::GradeName(pet->Meta->Grade) : std::string());
    EquipmentView::SetText(Get<engine::ui::Text>(Nth(Texts::T_Level1, slot)),
                           pet ? EquipmentView::GrowthLevel(pet->Growth.Value()) : std::string());
    if (UI_Star* star = stars_[static_cast<std::size_t>(slot)].Get()) star->Set(pet ? pet->Awakening.Value() : 0);
}

}  // namespace UIs
