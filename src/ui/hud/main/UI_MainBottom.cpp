#include "ui/hud/main/UI_MainBottom.h"

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/hud/main/HudPopups.h"

namespace UIs {

namespace {

// Popups opened from inside the menu's popup draw above the menu; the pet popup's equip panel
// takes one order more.
int AddedOrder(UI_MainBottom::Buttons button) { return button == UI_MainBottom::Buttons::B_Pet ? 2 : 1; }

}  // namespace

engine::ScreenDecl UI_MainBottom::Declaration() {
    return UIBases::DeclareScreen<UI_MainBottom>(Managers::Base::UIManager::kSceneFolder);
}

bool UI_MainBottom::Init() {
    if (!UI_Scene::Init()) return false;
    canvas_ = engine::Handle<engine::ui::Canvas>(gameObject().GetComponent<engine::ui::Canvas>());
    BindAll(Bindings{});
    SetLocks();
    BindButton(Buttons::B_Shop);
    engine::GameObject* close = Get<engine::GameObject>(Buttons::B_Close);
    Utils::Extension::BindEvent(
        close, Functions::TrueCondition, [this](engine::ui::PointerEventData&) { CloseAll(); },
        Utils::UIEffectType::Bounce, false);
    close->SetActive(false);
    SetBadges();
    return true;
}

void UI_MainBottom::BindButton(Buttons button) {
    Utils::Extension::BindEvent(
        Get<engine::GameObject>(button), Functions::TrueCondition,
        [this, button](engine::ui::PointerEventData&) { OnButtonClicked(button); }, Utils::UIEffectType::Bounce, false);
}

void UI_MainBottom::SetLocks() {
    for (Buttons button :
         {Buttons::B_Inventory, Buttons::B_Character, Buttons::B_Summon, Buttons::B_Skill, Buttons::B_Pet}) {
        BindButton(button);
    }
}

void UI_MainBottom::SetBadges() {}

void UI_MainBottom::CloseAll() {
    Managers::Manager::UI()->CloseAllPopupUI(true);
    CloseInnerPopup();
}

UIBases::UI_Popup* UI_MainBottom::OpenPopup(Buttons button) {
    Init();
    return OnButtonClicked(button);
}

void UI_MainBottom::CloseInnerPopup() {
    curOpened_.reset();
    if (engine::GameObject* close = Get<engine::GameObject>(Buttons::B_Close)) close->SetActive(false);
    Managers::Manager::UI()->SetTmpOrder(0);
    SetSortingOrder(0);
}

void UI_MainBottom::SetSortingOrder(int order) {
    if (canvas_) canvas_->SetSortingOrder(order);
}

UIBases::UI_Popup* UI_MainBottom::OnButtonClicked(Buttons button) {
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    if (curOpened_) {
        // Every popup closed on the way resets the menu through CloseInnerPopup.
        ui.CloseAllPopupUI(false);
        ui.SetTmpOrder(0);
    }
    if (auto* sound = Managers::Manager::Sound()) sound->PlaySFX(Managers::Base::SFXType::UI_Tab);
    UIBases::UI_Popup* popup = HudPopups().Call(&IHudPopups::ShowMenuPopup, button);
    if (!popup) return nullptr;
    engine::GameObject* close = Get<engine::GameObject>(Buttons::B_Close);
    close->SetActive(true);
    engine::ui::RectTransform::Of(*close).SetAnchoredPosition(
        engine::ui::RectTransform::Of(*Get<engine::GameObject>(button)).anchoredPosition());
    const int order = popup->gameObject().GetOrAddComponent<engine::ui::Canvas>()->sortingOrder();
    if (button == Buttons::B_Skill) HudPopups().Call(&IHudPopups::SetPanelOrder, button, *popup, order + 1);
    if (button == Buttons::B_Pet) HudPopups().Call(&IHudPopups::SetPanelOrder, button, *popup, order);
    curOpened_ = button;
    SetSortingOrder(order + 1);
    ui.SetTmpOrder(AddedOrder(button));
    return popup;
}

}  // namespace UIs
