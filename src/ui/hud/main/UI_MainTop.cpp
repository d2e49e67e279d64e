/*
 * Fills the HUD's top bar from the game's controllers and keeps it in step with them. Init binds
 * the template's parts, hooks up two touch areas, subscribes to the value models and then draws
 * each value once. After that a change event calls the matching Refresh method, which reads the
 * current value again from its controller, so the layer keeps no copy of its own. Touches lead out
 * through the HudPopups seam or, for the shop, through the bottom bar.
 */
#include "ui/hud/main/UI_MainTop.h"

#include <string>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbProfile.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "rules/SettingController.h"
#include "rules/TotalStatController.h"
#include "ui/hud/main/HudPopups.h"
#include "ui/hud/main/HudText.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"

namespace UIs {

using engine::ui::Image;
using engine::ui::Text;

engine::ScreenDecl UI_MainTop::Declaration() {
    return UIBases::DeclareScreen<UI_MainTop>(Managers::Base::UIManager::kSceneFolder);
}

// When the base Init returns false the method stops here, so that call adds no touch handlers or
// subscriptions. BindAll has to precede the Refresh calls, because they write through Get without
// a null check. The refreshes at the end show the current values without waiting for a first
// change.
bool UI_MainTop::Init() {
    if (!UI_Scene::Init()) return false;
    BindAll(Bindings{});
    SetNickname();
    Utils::Extension::BindEvent(
        Get<engine::GameObject>(Objects::B_PlayerInfo), Functions::TrueCondition,
        [](engine::ui::PointerEventData&) { HudPopups().Call(&IHudPopups::ShowPlayerInfo); },
        Utils::UIEffectType::None);
    Utils::Extension::BindEvent(
        Get<engine::GameObject>(Objects::IMG_BG), Functions::TrueCondition,
        [this](engine::ui::PointerEventData&) { OpenVipShop(); }, Utils::UIEffectType::None);
    Subscribe();
    RefreshGold();
    RefreshDia();
    RefreshExp();
    RefreshPower();
    RefreshProfile();
    return true;
}

void UI_MainTop::SetNickname() {
    if (Text* name = Get<Text>("T_Name")) name->text = Controller::SettingController::Nickname;
}

// Closing comes before opening, so it acts on the popups already up and not on the shop. The shop
// is opened through the bottom bar; without a bar, or when it returns no popup, no tab is chosen.
void UI_MainTop::OpenVipShop() {
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    ui.ClosePopupUI();
    UI_MainBottom* bottom = ui.GetSceneUI<UI_MainBottom>();
    UIBases::UI_Popup* shop = bottom ? bottom->OpenPopup(UI_MainBottom::Buttons::B_Shop) : nullptr;
    if (shop) HudPopups().Call(&IHudPopups::OpenShopTab, *shop, Data::ShopCategoryType::VIP);
}

// The handlers ignore the event's arguments and read the model again. They capture this, so the
// subscriptions must not outlive the layer; keeping them in subscriptions_ ties the two together.
void UI_MainTop::Subscribe() {
    Controller::CurrencyController& wallet = Controller::CurrencyController::I();
    subscriptions_.push_back(
        wallet.GetMoneyModel(Data::CurrencyType::Gold).ValueChanged.Subscribe([this](auto&&...) { RefreshGold(); }));
    subscriptions_.push_back(
        wallet.GetMoneyModel(Data::CurrencyType::Dia).ValueChanged.Subscribe([this](auto&&...) { RefreshDia(); }));
    // A level-up writes the experience before the level: the level's change refreshes both again.
    subscriptions_.push_back(
        Controller::LevelController::Data().Exp.ValueChanged.Subscribe([this](auto&&...) { RefreshExp(); }));
    subscriptions_.push_back(
        Controller::LevelController::Data().Level.ValueChanged.Subscribe([this](auto&&...) { RefreshExp(); }));
    subscriptions_.push_back(Controller::TotalStatController::Power.ValueChanged.Subscribe([this] { RefreshPower(); }));
    subscriptions_.push_back(
        Controller::EquipController::Data().Profile.ValueChanged.Subscribe([this](auto&&...) { RefreshProfile(); }));
}

void UI_MainTop::RefreshGold() {
    Get<Text>(Texts::T_Gold)->text =
        Define::AddUnit(Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::Gold).Value(), 3, 2);
}

void UI_MainTop::RefreshDia() {
    Get<Text>(Texts::T_Dia)->text =
        Define::AddUnit(Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::Dia).Value(), 6, 0);
}

// One fraction feeds both the bar and the percentage, so the two cannot disagree.
void UI_MainTop::RefreshExp() {
    const float fraction = Controller::LevelController::I().ExpPerNeed();
    Get<Image>(Images::IMG_Exp)->SetFillAmount(fraction);
    Get<Text>(Texts::T_ExpPercentage)->text = PercentText(fraction);
    Get<Text>(Texts::T_Level)->text = std::to_string(Controller::LevelController::Data().Level.Value());
}

void UI_MainTop::RefreshPower() {
    Get<Text>(Texts::T_Power)->text = Define::AddUnit(Controller::TotalStatController::Power.Value(), 3, 2);
}

void UI_MainTop::RefreshProfile() {
    // An id without a profile row leaves the picture as it was.
    if (const Data::DbProfile* profile = Data::DbProfile::Get(Controller::EquipController::Data().Profile.Value())) {
        Get<Image>(Images::IMG_Profile)->sprite =
            Managers::Manager::Resource()->Load<engine::Sprite>(profile->Resource);
    }
}

}  // namespace UIs
