/*
 * Runs the growth popup shared by UI_EquipGrowth and UI_EquipGrowthSP: it shows one owned item,
 * steps to its neighbours and spends growth stones to raise its level. Set must be called before
 * the buttons are used, as it stores the item that the handlers read. It draws everything and then
 * watches the stone stock, so the cost line and the grey look follow the currency. Growth pays
 * first, raises the level second and redraws the level part last.
 */
#include "ui/hero/inventory/EquipGrowthPopup.h"

#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/UI_EventHandler.h"
#include "data/DbCurrency.h"
#include "data/IDbEquipment.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "ui/hero/UpgradeFeedback.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/inventory/UI_EquipGrowth.h"
#include "ui/hero/inventory/UI_EquipGrowthSP.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/IDbUserEquipment.h"

namespace UIs {

using Controller::CurrencyController;
using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;

template <class Screen>
bool EquipGrowthPopup<Screen>::Init() {
    if (!UI_Popup::Init()) return false;
    using Objects = typename Screen::GameObjects;
    using Images = typename Screen::Images;
    BindAll(typename Screen::Bindings{});
    // The buttons accept each press and leave the refusal to the handlers. That lets Growth answer
    // a press at the awakening cap with a toast.
    auto always = [] { return true; };
    if (GameObject* prev = Get<GameObject>(Objects::B_Prev)) {
        // The neighbour is looked up from equipment_ at the moment of the press, so the binding
        // stays right after Set has changed the item.
        Utils::Extension::BindEvent(prev, always, [this](auto&) { MoveTo(equipment_->PrevHave()); });
    }
    if (GameObject* next = Get<GameObject>(Objects::B_Next)) {
        Utils::Extension::BindEvent(next, always, [this](auto&) { MoveTo(equipment_->NextHave(false)); });
    }
    if (Image* growth = Get<Image>(Images::B_Growth)) {
        Utils::Extension::BindEvent(
            &growth->gameObject(), always, [this](auto&) { Growth(); }, Utils::UIEffectType::Bounce, false,
            Utils::UIEvent::LongClick);
        longClickBtn_ =
            engine::Handle<UIBases::UI_EventHandler>(growth->gameObject().GetComponent<UIBases::UI_EventHandler>());
    }
    if (GameObject* star = gameObject().FindChild(kStar)) starUI_ = star->GetOrAddComponent<UI_Star>();
    if (GameObject* dimmed = gameObject().FindChild(kDimmed)) {
        Utils::Extension::BindEvent(
            dimmed, always, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    }
    return true;
}

template <class Screen>
void EquipGrowthPopup<Screen>::OnEnable() {
    UI_Popup::OnEnable();
    if (currencyEventsManager_) currencyEventsManager_->Reconnect(true);
}

template <class Screen>
void EquipGrowthPopup<Screen>::OnDisable() {
    if (currencyEventsManager_) currencyEventsManager_->Dispose();
    UI_Popup::OnDisable();
}

// Goes to a neighbour of the same equipment type; null, the result at either end of the list,
// changes nothing. The check field flips after Set, so whoever reads it on the change finds the
// new item in place.
template <class Screen>
void EquipGrowthPopup<Screen>::MoveTo(Data::IDbUserEquipment* equipment) {
    if (!equipment) return;
    Set(equipmentType_, *equipment);
    check_.Flip();
}

template <class Screen>
void EquipGrowthPopup<Screen>::Set(Data::EquipmentType type, Data::IDbUserEquipment& equipment) {
    Init();
    using Objects = typename Screen::GameObjects;
    using Images = typename Screen::Images;
    using Texts = typename Screen::Texts;
    equipmentType_ = type;
    equipment_ = &equipment;
    const Data::IDbEquipment& meta = *equipment.GetMeta();
    EquipmentView::SetActive(Get<GameObject>(Objects::B_Prev), equipment.PrevHave() != nullptr);
    EquipmentView::SetActive(Get<GameObject>(Objects::B_Next), equipment.NextHave(false) != nullptr);
    EquipmentView::SetText(Get<Text>(Texts::T_Name), EquipmentView::Name(meta));
    EquipmentView::SetText(Get<Text>(Texts::T_Grade), EquipmentView::GradeName(meta.GetGrade()));
    EquipmentView::ShowIcon(Get<Image>(Images::IMG_Equipment), meta);
    EquipmentView::ShowGradeFrame(Get<Image>(Images::IMG_Grade), meta.GetGrade());
    if (starUI_) starUI_->Set(equipment.GetAwakening());
    // The screen's own hook runs only after equipment_ is set, because Item() dereferences it.
    Self().WhenItemSet();
    const auto& stone = Controller::DesignRow<Data::DbCurrency>(Define::EquipmentToGrowthStone(type));
    if (Image* icon = Get<Image>(Images::IMG_GrowthIcon)) {
        icon->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(stone.Resource);
    }
    LevelInfoSet();
    WhenCurrencyChanged();
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenCurrencyChanged(); };
    watch.updatedField = {&CurrencyController::I().GetStoneModel(type)};
    // Assigning a new manager destroys the one from the previous Set, so a single watcher remains,
    // on the stone of the current type.
    currencyEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
}

template <class Screen>
bool EquipGrowthPopup<Screen>::AtCap() const {
    return !EquipmentView::NextGrowthCost(*equipment_);
}

template <class Screen>
void EquipGrowthPopup<Screen>::LevelInfoSet() {
    using Objects = typename Screen::GameObjects;
    using Images = typename Screen::Images;
    using Texts = typename Screen::Texts;
    const bool atCap = AtCap();
    EquipmentView::SetText(Get<Text>(Texts::T_Level), EquipmentView::GrowthLevel(equipment_->GetGrowth()));
    Self().SetEffectLines(atCap);
    EquipmentView::Grey(Get<Image>(Images::B_Growth), !EquipmentView::CanPayGrowth(equipmentType_, *equipment_));
    EquipmentView::SetText(Get<Text>(Texts::T_Growth), Utils::LocalString::Get(atCap ? kAtCapText : kGrowthText));
    EquipmentView::SetActive(Get<GameObject>(Objects::GrowthCost), !atCap);
}

template <class Screen>
void EquipGrowthPopup<Screen>::WhenCurrencyChanged() {
    if (!equipment_) return;
    const std::optional<std::int64_t> cost = EquipmentView::NextGrowthCost(*equipment_);
    // At a cap there is no price to show. The old cost text stays as it is, and LevelInfoSet hides
    // the GrowthCost object around it.
    if (!cost) return;
    const platform::BigInteger stock = CurrencyController::I().GetEquipGrowthStoneCount(equipmentType_);
    EquipmentView::SetText(Get<Text>(Screen::Texts::T_GrowthCost),
                           EquipmentView::Amount(stock) + "/" + EquipmentView::Amount(*cost));
    EquipmentView::Grey(Get<Image>(Screen::Images::B_Growth), stock < platform::BigInteger(*cost));
}

template <class Screen>
void EquipGrowthPopup<Screen>::Growth() {
    // Nothing is grown that is not owned, whatever the template shows.
    if (!equipment_ || !equipment_->GetHave() || equipment_->IsMaxGrowth(false)) {
        StopHold();
        return;
    }
    if (equipment_->IsMaxGrowth(true)) {
        ShowToast(kAwakenFirstToast);
        StopHold();
        return;
    }
    const Data::CurrencyType stone = Define::EquipmentToGrowthStone(equipmentType_);
    // The price is read and paid before GrowthIt, since it belongs to the level being left. If
    // TryUse fails, the level stays and neither sound nor effect plays.
    if (CurrencyController::I().TryUse(stone, platform::BigInteger(equipment_->GetGrowthStoneCount()))) {
        UpgradeFeedback::PlaySound();
        equipment_->GrowthIt();
        UpgradeFeedback::PlayEffect(Get<GameObject>(Screen::GameObjects::EffectPosition));
        LevelInfoSet();
    }
    // Reaching the awakening cap ends the hold here, so the next repeat of the same press does not
    // bring up the toast.
    if (equipment_->IsMaxGrowth(true)) StopHold();
}

template <class Screen>
void EquipGrowthPopup<Screen>::StopHold() {
    // The handle is empty when the template has no growth button, and then there is no hold to
    // stop.
    if (UIBases::UI_EventHandler* handler = longClickBtn_.Get()) handler->StopLongClick();
}

// The template's bodies live in this source file, so each Screen that uses it has to be
// instantiated here or its popup will not link.
template class EquipGrowthPopup<UI_EquipGrowth>;
template class EquipGrowthPopup<UI_EquipGrowthSP>;

}  // namespace UIs
