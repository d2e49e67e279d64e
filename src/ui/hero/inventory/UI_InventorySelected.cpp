/*
 * Shows one weapon or accessory in detail and lets the player step along its chain, equip it, or
 * open the merge, growth and awakening popups. Set is the way in: it looks up the static row and
 * the user's row, draws the picture, name and grade, then builds two watchers that rerun
 * WhenEquipmentChanged and WhenEquipChanged. The greying of the three cost buttons follows no
 * watcher; it is worked out in Set and again when a popup opened from here closes. Disabling the
 * panel disposes the watchers and enabling it reconnects them.
 */
#include "ui/hero/inventory/UI_InventorySelected.h"

#include <algorithm>
#include <utility>

#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbSelector.h"
#include "data/IDbEquipment.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/BadgeController.h"
#include "rules/EquipController.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/inventory/UI_EquipAwakening.h"
#include "ui/hero/inventory/UI_EquipGrowth.h"
#include "ui/hero/inventory/UI_EquipMerge.h"
#include "ui/hud/guide/GuideManager.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/DbUserEquip.h"
#include "userdata/IDbUserEquipment.h"

namespace UIs {

using Controller::EquipController;
using Data::EquipmentType;

engine::ScreenDecl UI_InventorySelected::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_InventorySelected>(Managers::Base::UIManager::kSubItemFolder);
    decl.children = {engine::Child<engine::GameObject>(kStar)};
    return decl;
}

bool UI_InventorySelected::Init() {
    // Set calls Init for every item it shows, so the base result decides whether the bindings
    // below run; when it is false the buttons are not bound a second time.
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    BindButtons();
    if (engine::GameObject* star = gameObject().FindChild(kStar)) starUI_ = star->GetOrAddComponent<UI_Star>();
    return true;
}

void UI_InventorySelected::BindButtons() {
    // Pairs a button with its tap condition and a member function; a button that the screen lacks
    // is skipped.
    auto bind = [this](GameObjects button, UI_Base::Condition condition, void (UI_InventorySelected::*action)()) {
        if (engine::GameObject* go = ObjectOf(button)) {
            Utils::Extension::BindEvent(go, std::move(condition), [this, action](auto&) { (this->*action)(); });
        }
    };
    auto always = [] { return true; };
    bind(GameObjects::B_LeftMove, always, &UI_InventorySelected::PrevEquipment);
    bind(GameObjects::B_RightMove, always, &UI_InventorySelected::NextEquipment);
    bind(
        GameObjects::B_Equip, [this] { return EquipCondition(); }, &UI_InventorySelected::TryEquip);
    // An id of -1 ends the chain, so the last item has no next one to merge into and its merge
    // button takes no tap.
    bind(
        GameObjects::B_Merge, [this] { return meta_ && meta_->GetNext() != -1; }, &UI_InventorySelected::TryMerge);
    // Growth and awakening accept a tap even when their cost is not met; ownership is tested
    // later, in TryGrowth and TryAwakening.
    bind(GameObjects::B_Growth, always, &UI_InventorySelected::TryGrowth);
    bind(GameObjects::B_Awakening, always, &UI_InventorySelected::TryAwakening);
}

void UI_InventorySelected::OnEnable() {
    UI_Base::OnEnable();
    // Both pointers are null until Set has reached Watch, so an enable before that has nothing to
    // reconnect.
    for (auto* watcher : {&equipmentEventsManager_, &equipEventsManager_}) {
        if (*watcher) (*watcher)->Reconnect(true);
    }
}

void UI_InventorySelected::OnDisable() {
    for (auto* watcher : {&equipmentEventsManager_, &equipEventsManager_}) {
        if (*watcher) (*watcher)->Dispose();
    }
    // OnEnable has no counterpart to this call: whoever listened to Check must subscribe again
    // after the panel was disabled.
    check_.DropListeners();
    UI_Base::OnDisable();
}

void UI_InventorySelected::Set(EquipmentType type, int id) {
    nowSelected_.SetValue(id);
    Init();
    meta_ = Data::DbSelector::GetEquipment(type, id);
    equipment_ = Data::DbSelector::GetUserEquipment(type, id);
    // A failed lookup leaves the drawn item and the earlier watchers as they were. Their handlers
    // can therefore still run with a null pointer, which is why each of them tests the pointers
    // itself.
    if (!meta_ || !equipment_) return;
    EquipmentView::ShowIcon(ImageOf(Images::IMG_Equipment), *meta_);
    EquipmentView::ShowGradeFrame(ImageOf(Images::IMG_Grade), meta_->GetGrade());
    EquipmentView::SetText(TextOf(Texts::T_Grade), EquipmentView::GradeName(meta_->GetGrade()));
    EquipmentView::SetText(TextOf(Texts::T_Name), EquipmentView::Name(*meta_));
    EquipmentView::SetActive(ObjectOf(GameObjects::B_LeftMove), meta_->GetPrev() != -1);
    EquipmentView::SetActive(ObjectOf(GameObjects::B_RightMove), meta_->GetNext() != -1);
    WhenChangeButtons();
    // Watch dereferences equipment_, so it has to stay below the null test. The two calls after it
    // draw the new item at once, without waiting for a change.
    Watch();
    WhenEquipmentChanged();
    WhenEquipChanged();
    Controller::BadgeController::I().CheckEquipment(type, id);
    gameObject().SetActive(true);
    // Runs last, so the guide examines a panel that is already filled and active.
    if (Managers::Game::GuideManager* guide = Managers::Manager::Guide()) guide->Check(*this);
}

void UI_InventorySelected::Watch() {
    Utils::EventsManager::Config row;
    row.handler = [this] { WhenEquipmentChanged(); };
    row.updatedEntity = {&equipment_->GetModel()};
    // Assigning the new watcher destroys the one that followed the previously shown item's row.
    equipmentEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(row));
    Utils::EventsManager::Config equip;
    equip.handler = [this] { WhenEquipChanged(); };
    Data::DbUserEquip& loadout = EquipController::Data();
    // Only the loadout field of the shown kind is watched; whatever is not a weapon counts as an
    // accessory here.
    equip.updatedField = {IsWeapon() ? &loadout.Weapon : &loadout.Accessory};
    equipEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(equip));
}

bool UI_InventorySelected::IsWeapon() const { return meta_ && meta_->GetEquipmentType() == EquipmentType::Weapon; }

bool UI_InventorySelected::CanMerge() const { return equipment_ && equipment_->CanMerge(1); }

bool UI_InventorySelected::CanGrowth() const {
    // Owned has tested both pointers, so the dereferences to its right are reached only when both
    // rows exist.
    return Owned() && EquipmentView::CanPayGrowth(meta_->GetEquipmentType(), *equipment_);
}

bool UI_InventorySelected::CanAwakening() const {
    // Holding exactly the required number of stones is enough.
    return equipment_ && equipment_->CanAwakening() &&
           EquipmentView::AwakeningStones() >= platform::BigInteger(equipment_->GetAwakeningStoneCount());
}

bool UI_InventorySelected::Owned() const { return meta_ && equipment_ && equipment_->GetHave(); }

bool UI_InventorySelected::EquipCondition() const {
    // False has two meanings, already equipped or no item at all, so WhenEquipChanged tests meta_
    // before it negates this.
    return meta_ && !EquipController::I().IsEquipped(meta_->GetEquipmentType(), meta_->GetId(), 0);
}

bool UI_InventorySelected::AwakeningCondition() const {
    return equipment_ && EquipmentView::CanPayAwakening(*equipment_);
}

// Dereferences equipment_ untested, so callers check it first. Growth 0 is computed as level 1,
// while growth 7 stays 7.
std::string UI_InventorySelected::EffectText(Data::StatType stat, std::int32_t base, std::int32_t perLevel) const {
    // An item not owned yet shows what its first level gives.
    return EquipmentView::StatLine(stat, base, perLevel, std::max(equipment_->GetGrowth(), 1), true);
}

void UI_InventorySelected::WhenEquipmentChanged() {
    if (!meta_ || !equipment_) return;
    const bool owned = equipment_->GetHave();
    EquipmentView::SetText(TextOf(Texts::T_Level), EquipmentView::GrowthLevel(equipment_->GetGrowth()));
    EquipmentView::SetText(TextOf(Texts::T_AwakeningLevel), EquipmentView::AwakeningLevel(equipment_->GetAwakening()));
    if (starUI_) starUI_->Set(equipment_->GetAwakening());
    // An item not owned gets an empty count instead of a zero.
    EquipmentView::SetText(TextOf(Texts::T_Count), owned ? EquipmentView::Amount(equipment_->GetCount()) : "");
    EquipmentView::SetText(TextOf(Texts::T_EquipEffect),
                           EffectText(meta_->GetEquipStatType(), meta_->GetEquipStat(), meta_->GetEquipGrowthStat()));
    EquipmentView::SetText(TextOf(Texts::T_OwnEffect),
                           EffectText(meta_->GetOwnStatType(), meta_->GetOwnStat(), meta_->GetOwnGrowthStat()));
    EquipmentView::SetActive(ObjectOf(GameObjects::IMG_DontHave), !owned);
    for (GameObjects button :
         {GameObjects::B_Equip, GameObjects::B_Merge, GameObjects::B_Growth, GameObjects::B_Awakening}) {
        EquipmentView::SetActive(ObjectOf(button), owned);
    }
}

void UI_InventorySelected::WhenEquipChanged() {
    if (!meta_) return;
    const bool equipped = !EquipCondition();
    EquipmentView::Grey(ImageOf(Images::B_Equip), equipped);
    EquipmentView::SetText(TextOf(Texts::T_Equip), Utils::LocalString::Get(equipped ? kEquippedText : kEquipText));
}

void UI_InventorySelected::WhenChangeButtons() {
    if (!meta_ || !equipment_) return;
    // With kCopiesPerMerge at 5, four copies grey the button and five do not.
    EquipmentView::Grey(ImageOf(Images::B_Merge), equipment_->GetCount() < kCopiesPerMerge);
    EquipmentView::Grey(ImageOf(Images::B_Growth),
                        !EquipmentView::CanPayGrowth(meta_->GetEquipmentType(), *equipment_));
    EquipmentView::Grey(ImageOf(Images::B_Awakening), !AwakeningCondition());
}

void UI_InventorySelected::MoveTo(int id) {
    // Stepping past either end of the chain arrives here as -1 and changes nothing.
    if (id == -1 || !meta_) return;
    Set(meta_->GetEquipmentType(), id);
    // Flipped after Set, so a listener on Check finds the new item already in place.
    check_.Flip();
}

void UI_InventorySelected::PrevEquipment() {
    if (meta_) MoveTo(meta_->GetPrev());
}

void UI_InventorySelected::NextEquipment() {
    if (meta_) MoveTo(meta_->GetNext());
}

void UI_InventorySelected::TryEquip() {
    if (Owned()) EquipController::I().Equip(meta_->GetEquipmentType(), meta_->GetId());
}

void UI_InventorySelected::TryMerge() {
    if (!Owned()) return;
    // Does not go through OpenPopup because this popup's Set takes a weapon flag where the others
    // take the equipment type.
    if (auto* popup = Managers::Manager::UI()->ShowPopupUI<UI_EquipMerge>()) {
        popup->Set(IsWeapon(), *equipment_);
        popup->closedPopup = ClosedAction();
    }
}

void UI_InventorySelected::TryGrowth() {
    if (Owned()) OpenPopup<UI_EquipGrowth>();
}

void UI_InventorySelected::TryAwakening() {
    if (Owned()) OpenPopup<UI_EquipAwakening>();
}

// Defined in the source file, so only code in this file can instantiate it. Popup needs a Set
// taking the type and the user row, and a closedPopup member. Callers test Owned first, since both
// pointers are dereferenced here.
template <class Popup>
void UI_InventorySelected::OpenPopup() {
    if (auto* popup = Managers::Manager::UI()->ShowPopupUI<Popup>()) {
        popup->Set(meta_->GetEquipmentType(), *equipment_);
        popup->closedPopup = ClosedAction();
    }
}

std::function<void()> UI_InventorySelected::ClosedAction() {
    // Captures a handle rather than the bare pointer, and resolves it only when the popup closes,
    // by which time the panel may be gone.
    return [panel = engine::Handle<UI_InventorySelected>(this)] {
        if (UI_InventorySelected* shown = panel.Get()) shown->WhenPopupClosed();
    };
}

}  // namespace UIs
