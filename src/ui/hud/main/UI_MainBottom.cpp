/*
 * Turns taps on the bottom menu into popups and keeps the drawing orders of menu and popups in
 * step. Init binds the shop button at once and leaves the other five to their lock widgets, which
 * receive a callback that binds the tap. A tap and OpenPopup both end in OnButtonClicked, which
 * closes what is open, asks HudPopups for the new popup and raises the menu's canvas above it. The
 * open button, the close button, the temporary order and the canvas order belong together:
 * OnButtonClicked sets them and CloseInnerPopup resets them.
 */
#include "ui/hud/main/UI_MainBottom.h"

#include <functional>
#include <utility>
#include <vector>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "rules/BadgeController.h"
#include "ui/hud/main/HudPopups.h"
#include "ui/hud/widgets/UI_Badge.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "userdata/DbUserBadge.h"

namespace UIs {

namespace {

// Popups opened from inside the menu's popup draw above the menu; the pet popup's equip panel
// takes one order more.
int AddedOrder(UI_MainBottom::Buttons button) { return button == UI_MainBottom::Buttons::B_Pet ? 2 : 1; }

constexpr const char* kLockName = "IMG_Lock";

struct LockedButton {
    UI_MainBottom::Buttons button;
    Data::LockType lock;
    const char* name;  // the name text the lock mark replaces
};

// The shop is missing here because Init binds it directly. A button added to this table must have
// both a lock mark and the named text among its children.
constexpr LockedButton kLockedButtons[] = {
    {UI_MainBottom::Buttons::B_Inventory, Data::LockType::Inventory, "T_InventoryName"},
    {UI_MainBottom::Buttons::B_Character, Data::LockType::Character, "T_CharacterName"},
    {UI_MainBottom::Buttons::B_Summon, Data::LockType::Summon, "T_SummonName"},
    {UI_MainBottom::Buttons::B_Skill, Data::LockType::Skill, "T_SkillName"},
    {UI_MainBottom::Buttons::B_Pet, Data::LockType::Pet, "T_PetName"},
};

}  // namespace

engine::ScreenDecl UI_MainBottom::Declaration() {
    return UIBases::DeclareScreen<UI_MainBottom>(Managers::Base::UIManager::kSceneFolder);
}

// When the base refuses, nothing below runs, so OpenPopup can call this ahead of each opening.
// BindAll has to come before the locks, badges and close button, which all look up bound objects.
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
    // Hidden until OnButtonClicked has a popup to close.
    close->SetActive(false);
    SetBadges();
    return true;
}

// The condition passed here lets each tap through; a lock works by holding this call back until
// its feature opens.
void UI_MainBottom::BindButton(Buttons button) {
    Utils::Extension::BindEvent(
        Get<engine::GameObject>(button), Functions::TrueCondition,
        [this, button](engine::ui::PointerEventData&) { OnButtonClicked(button); }, Utils::UIEffectType::Bounce, false);
}

// Until its feature opens, a button shows its lock mark in place of its name and opens nothing.
void UI_MainBottom::SetLocks() {
    for (const LockedButton& locked : kLockedButtons) {
        engine::GameObject* button = Get<engine::GameObject>(locked.button);
        // The callback copies the button's id, so it does not depend on the loop's reference.
        Utils::Extension::GetOrAddComponent<UI_Locked>(*button)->Set(
            locked.lock, button->GetComponent<engine::ui::Image>(), Util::FindChild(button, kLockName),
            Util::FindChild(button, locked.name), [this, b = locked.button] { BindButton(b); });
    }
}

// Each badge gets the fields to watch and a test that works out its state from the current values.
// Keep the two in step when a condition is added. The lambdas capture references to the controller
// and its data, not to this method's locals, so they stay usable after it returns.
void UI_MainBottom::SetBadges() {
    const Controller::BadgeController& badges = Controller::BadgeController::I();
    Data::DbUserBadge& flags = Controller::BadgeController::Data();
    SetBadge(
        Badges::IMG_InventoryBadge, {&flags.Weapons, &flags.Accessories, &flags.Necklace},
        [&badges, &flags] { return badges.IsWeaponBadgeOn() || badges.IsAccessoryBadgeOn() || flags.Necklace.Value(); },
        Data::LockType::Inventory);
    SetBadge(
        Badges::IMG_CharacterBadge, {&flags.Stats, &flags.LevelPoint, &flags.LevelUp, &flags.Title, &flags.Promotion},
        [&badges, &flags] {
            return badges.IsStatBadgeOn() || flags.LevelPoint.Value() || flags.LevelUp.Value() || flags.Title.Value() ||
                   flags.Promotion.Value();
        },
        Data::LockType::Character);
    SetBadge(
        Badges::IMG_SummonBadge, {&flags.Summon}, [&flags] { return flags.Summon.Value(); }, Data::LockType::Summon);
    SetBadge(
        Badges::IMG_SkillBadge, {&flags.Skills}, [&badges] { return badges.IsSkillBadgeOn(); }, Data::LockType::Skill);
    SetBadge(
        Badges::IMG_PetBadge, {&flags.Book}, [&flags] { return flags.Book.Value(); }, Data::LockType::Pet);
}

void UI_MainBottom::SetBadge(Badges badge, std::vector<Utils::WatchedField> updated, std::function<bool()> isOn,
                             Data::LockType lock) {
    engine::GameObject& dot = Get<engine::ui::Image>(badge)->gameObject();
    Utils::Extension::GetOrAddComponent<UI_Badge>(dot)->Set(std::move(updated), std::move(isOn), lock);
}

// The explicit reset brings the menu to rest even when there was no popup to close.
void UI_MainBottom::CloseAll() {
    Managers::Manager::UI()->CloseAllPopupUI(true);
    CloseInnerPopup();
}

// Init comes first so that a call made before the menu has built itself still finds its bound
// objects.
UIBases::UI_Popup* UI_MainBottom::OpenPopup(Buttons button) {
    Init();
    return OnButtonClicked(button);
}

// Each step sets a fixed resting value, so running it twice in a row ends in the same state.
void UI_MainBottom::CloseInnerPopup() {
    curOpened_.reset();
    if (engine::GameObject* close = Get<engine::GameObject>(Buttons::B_Close)) close->SetActive(false);
    Managers::Manager::UI()->SetTmpOrder(0);
    SetSortingOrder(0);
}

void UI_MainBottom::SetSortingOrder(int order) {
    if (canvas_) canvas_->SetSortingOrder(order);
}

// Tapping the button of the open popup closes that popup and opens it afresh. With a skill popup
// at order 10, its panel goes to 11, the menu to 11 and the temporary order to 1; with a pet popup
// at 10, the panel is given 10, the menu 11 and the temporary order 2.
UIBases::UI_Popup* UI_MainBottom::OnButtonClicked(Buttons button) {
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    if (curOpened_) {
        // Every popup closed on the way resets the menu through CloseInnerPopup.
        ui.CloseAllPopupUI(false);
        // Takes back the order added for the previous popup before the next one is shown, so it
        // does not carry over.
        ui.SetTmpOrder(0);
    }
    if (auto* sound = Managers::Manager::Sound()) sound->PlaySFX(Managers::Base::SFXType::UI_Tab);
    UIBases::UI_Popup* popup = HudPopups().Call(&IHudPopups::ShowMenuPopup, button);
    // Leaves before any state is set, so a popup that could not be shown leaves no close button
    // and no open button recorded.
    if (!popup) return nullptr;
    engine::GameObject* close = Get<engine::GameObject>(Buttons::B_Close);
    close->SetActive(true);
    engine::ui::RectTransform::Of(*close).SetAnchoredPosition(
        engine::ui::RectTransform::Of(*Get<engine::GameObject>(button)).anchoredPosition());
    // Read after the popup is shown, as the panel and the menu are both placed relative to it.
    const int order = popup->gameObject().GetOrAddComponent<engine::ui::Canvas>()->sortingOrder();
    if (button == Buttons::B_Skill) HudPopups().Call(&IHudPopups::SetPanelOrder, button, *popup, order + 1);
    if (button == Buttons::B_Pet) HudPopups().Call(&IHudPopups::SetPanelOrder, button, *popup, order);
    curOpened_ = button;
    SetSortingOrder(order + 1);
    ui.SetTmpOrder(AddedOrder(button));
    return popup;
}

}  // namespace UIs
