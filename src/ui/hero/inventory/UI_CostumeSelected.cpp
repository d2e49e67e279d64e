/*
 * Shows one costume and offers the action that fits it: wear or take off when owned, buy while on
 * sale, otherwise a text on how to get it. Set loads the costume's data and fills the fixed parts,
 * then WhenEquipChanged fills the parts that depend on ownership and on what is worn. An events
 * manager created by the first successful Set calls WhenEquipChanged again when a worn costume
 * changes, and it is disconnected while the panel is disabled. The arrows go back through Set, and
 * the main button goes to TryEquip.
 */
#include "ui/hero/inventory/UI_CostumeSelected.h"

#include <string>
#include <utility>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbCostume.h"
#include "data/DbGrade.h"
#include "data/DbInGameShop.h"
#include "data/DbPromotion.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "ui/hud/main/HudPopups.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "userdata/DbUserEquip.h"

namespace UIs {
namespace {

using Data::CostumeCategoryType;
using engine::ui::Image;
using engine::ui::Text;

void SetText(Text* text, std::string value) {
    if (text) text->text = std::move(value);
}

// Searches from the costume back to the promotion that names it in CostumeId; the result is empty
// when no promotion does.
std::string PromotionName(std::int32_t costume) {
    const Data::DbPromotion* promotion =
        Data::DbPromotion::Get([costume](const Data::DbPromotion& row) { return row.CostumeId == costume; });
    return promotion ? Utils::LocalString::Get(promotion->NameId) : std::string();
}

}  // namespace

engine::ScreenDecl UI_CostumeSelected::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_CostumeSelected>(Managers::Base::UIManager::kSubItemFolder);
    decl.templatePath = kTemplate;
    return decl;
}

bool UI_CostumeSelected::IsOnSale(const Data::DbCostume& costume, platform::DateTime now) {
    if (costume.Category != CostumeCategoryType::InGameShop) return false;
    const Data::DbInGameShop* shop = Data::DbInGameShop::Get(costume.ShopId);
    if (!shop) return false;
    // Tested before the sale window, so a costume without a description sells whatever the
    // product's start time and length are.
    if (costume.DescriptionId == 0) return true;
    if (shop->GetDuration() <= 0) return true;
    const platform::DateTime start = shop->GetStartTime();
    // A product starting Monday 00:00 with a duration of 7 sells up to and including the next
    // Monday at 00:00.
    return now >= start && now <= start + platform::TimeSpan(shop->GetDuration(), 0, 0, 0);
}

bool UI_CostumeSelected::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    // Missing buttons are skipped. The action is moved into the click handler, as this helper's
    // own parameter ends with the call.
    const auto bind = [this](GameObjects button, std::function<void()> action) {
        if (engine::GameObject* go = Get<engine::GameObject>(button)) {
            Utils::Extension::BindEvent(
                go, [] { return true; }, [action = std::move(action)](auto&) { action(); });
        }
    };
    bind(GameObjects::B_LeftMove, [this] { PrevEquipment(); });
    bind(GameObjects::B_RightMove, [this] { NextEquipment(); });
    bind(GameObjects::B_Equip, [this] { TryEquip(); });
    return true;
}

void UI_CostumeSelected::OnEnable() {
    UI_Base::OnEnable();
    // Before the first successful Set there is no manager, and so nothing to reconnect.
    if (equipEventsManager_) equipEventsManager_->Reconnect(true);
}

void UI_CostumeSelected::OnDisable() {
    // Disconnected but not destroyed, so OnEnable can reconnect the same manager with its handler
    // and watched fields.
    if (equipEventsManager_) equipEventsManager_->Dispose();
    UI_Base::OnDisable();
}

void UI_CostumeSelected::Set(std::int32_t id) {
    // Changed before meta_ is looked up, so code that reacts during this call still gets the
    // previous costume from Meta().
    nowSelected_.SetValue(id);
    // Shown first: the controls bind only in a shown hierarchy.
    gameObject().SetActive(true);
    Init();
    meta_ = Data::DbCostume::Get(id);
    // An unknown id leaves meta_ null, and the arrow and equip handlers then do nothing.
    if (!meta_) return;
    Managers::Base::ResourceManager& resources = *Managers::Manager::Resource();
    if (Image* icon = Get<Image>(Images::IMG_Costume)) icon->sprite = meta_->GetResource();
    if (Image* grade = Get<Image>(Images::IMG_Grade)) {
        grade->sprite = resources.Load<engine::Sprite>(Utils::EnumToString(meta_->Grade));
    }
    const Data::DbGrade* grade = Data::DbGrade::Get(meta_->Grade);
    SetText(Get<Text>(Texts::T_Grade), grade ? Utils::LocalString::Get(grade->NameId) : std::string());
    SetText(Get<Text>(Texts::T_Name), Utils::LocalString::Get(meta_->NameId));
    // A neighbour id of -1 marks the end of the costume chain, so its arrow is hidden.
    // PrevEquipment and NextEquipment test the same value.
    if (engine::GameObject* left = Get<engine::GameObject>(GameObjects::B_LeftMove))
        left->SetActive(meta_->PrevId != -1);
    if (engine::GameObject* right = Get<engine::GameObject>(GameObjects::B_RightMove)) {
        right->SetActive(meta_->NextId != -1);
    }
    SetText(Get<Text>(Texts::T_OwnEffect), StringMaker::GetCostumeOptionString(*meta_));
    // Created once. The handler reads meta_ when it runs, so later calls of Set need no new watch.
    if (!equipEventsManager_) {
        Data::DbUserEquip& equip = Controller::EquipController::Data();
        Utils::EventsManager::Config watch;
        watch.handler = [this] { WhenEquipChanged(); };
        watch.updatedField = {&equip.BodyCostume, &equip.WeaponCostume};
        equipEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    }
    // Called directly, because picking another costume changes neither of the watched fields.
    WhenEquipChanged();
}

void UI_CostumeSelected::WhenEquipChanged() {
    if (!meta_) return;
    const bool owned = Controller::CurrencyController::I().HaveCostume(meta_->Id);
    if (engine::GameObject* dontHave = Get<engine::GameObject>(GameObjects::IMG_DontHave)) dontHave->SetActive(!owned);
    if (!owned) {
        // The rest of this method deals with wearing, so a costume the player lacks is left
        // entirely to ShowNotOwned.
        ShowNotOwned();
        return;
    }
    const bool worn = Controller::EquipController::I().IsEquipped(meta_->Position, meta_->Id);
    if (Image* button = Get<Image>(Images::B_Equip)) button->color = worn ? Define::ColorFF454A : Define::Color49FFE9;
    SetText(Get<Text>(Texts::T_Equip), Utils::LocalString::Get(worn ? kTakeOffText : kWearText));
    // The button and the condition text are both set here because ShowNotOwned may have switched
    // them the other way for the previous costume.
    if (engine::GameObject* button = Get<engine::GameObject>(GameObjects::B_Equip)) button->SetActive(true);
    if (engine::GameObject* condition = Get<engine::GameObject>(GameObjects::Condition)) condition->SetActive(false);
}

// Exactly one of the buy button and the condition text is shown. meta_ must be set, which
// WhenEquipChanged has checked.
void UI_CostumeSelected::ShowNotOwned() {
    const bool onSale = IsOnSale(*meta_, ServerClock::Now());
    if (engine::GameObject* button = Get<engine::GameObject>(GameObjects::B_Equip)) button->SetActive(onSale);
    if (engine::GameObject* condition = Get<engine::GameObject>(GameObjects::Condition)) condition->SetActive(!onSale);
    // A promotion costume is never on sale, since IsOnSale accepts only the in-game shop category.
    // The button is therefore hidden here, and the text names the promotion that gives the
    // costume.
    if (meta_->Category == CostumeCategoryType::Promotion) {
        SetText(Get<Text>(Texts::T_Condition),
                Utils::FormatText(Utils::LocalString::Get(kPromotionText), PromotionName(meta_->Id)));
    } else if (onSale) {
        if (Image* button = Get<Image>(Images::B_Equip)) button->color = Define::Color49FFE9;
        SetText(Get<Text>(Texts::T_Equip), Utils::LocalString::Get(kBuyText));
    } else {
        SetText(Get<Text>(Texts::T_Condition), Utils::LocalString::Get(meta_->DescriptionId));
    }
}

void UI_CostumeSelected::PrevEquipment() {
    // Goes through Set, so nowSelected_, the arrows and the equip state all move together.
    if (meta_ && meta_->PrevId != -1) Set(meta_->PrevId);
}

void UI_CostumeSelected::NextEquipment() {
    if (meta_ && meta_->NextId != -1) Set(meta_->NextId);
}

void UI_CostumeSelected::TryEquip() {
    if (!meta_) return;
    if (Controller::CurrencyController::I().HaveCostume(meta_->Id)) {
        // The same call is made whether the button reads wear or take off; the panel passes only
        // the position and the id.
        Controller::EquipController::I().EquipCostume(meta_->Position, meta_->Id);
        return;
    }
    // The button shows for a costume on sale only; checked again, as the window may have closed.
    if (IsOnSale(*meta_, ServerClock::Now())) OpenShop();
}

void UI_CostumeSelected::OpenShop() {
    // Read before the popup closes. From there on only local values are used, so nothing depends
    // on this panel still being there.
    const Data::DbInGameShop* shop = Data::DbInGameShop::Get(meta_->ShopId);
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    ui.ClosePopupUI();
    // The shop opens through the bottom menu; without that menu the popup is already closed, and
    // only a warning is logged.
    UI_MainBottom* menu = ui.GetSceneUI<UI_MainBottom>();
    if (!menu) {
        engine::Log::Warning("UI_CostumeSelected: no bottom menu to open UI_Shop from");
        return;
    }
    UIBases::UI_Popup* popup = menu->OpenPopup(UI_MainBottom::Buttons::B_Shop);
    // The shop opens even when the product row is missing; the row is needed only to choose the
    // tab.
    if (popup && shop) HudPopups().Call(&IHudPopups::OpenShopTab, *popup, shop->Category);
}

}  // namespace UIs
