/*
 * Builds the character popup and switches between its five tabs. Init binds the controls, attaches
 * the tab components, fills the lists from the data tables, hides the views that start closed,
 * connects the tab buttons and badges, and ends by opening the stat tab. The rows are made once
 * there, so a later switch only moves the buttons and shows or hides views. The open tab is held
 * in curOpened_; OnTabClicked closes it and opens the new one through MoveTab.
 */
#include "ui/hero/character/UI_Character.h"

#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DbPromotion.h"
#include "rules/BadgeController.h"
#include "ui/hero/character/UI_Ability.h"
#include "ui/hero/character/UI_Promotion.h"
#include "ui/hero/character/UI_Promotion_Item.h"
#include "data/DbGoldStat.h"
#include "data/DbLevelPoint.h"
#include "data/DbTitle.h"
#include "ui/hero/character/UI_Level.h"
#include "ui/hero/character/UI_LevelPoint_Item.h"
#include "ui/hero/character/UI_StatUpCount.h"
#include "ui/hero/character/UI_Stat_Item.h"
#include "ui/hero/character/UI_Title.h"
#include "ui/hero/character/UI_Title_Item.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/widgets/UI_Badge.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserTitle.h"

namespace UIs {
namespace {

// The tabs BindTabs walks; one left out here would get neither a click nor a lock.
constexpr UI_Character::Tabs kTabs[] = {UI_Character::Tabs::B_StatTab, UI_Character::Tabs::B_LevelTab,
                                        UI_Character::Tabs::B_TitleTab, UI_Character::Tabs::B_PromotionTab,
                                        UI_Character::Tabs::B_AbilityTab};

int IndexOf(UI_Character::Tabs tab) { return static_cast<int>(tab); }

}  // namespace

engine::ScreenDecl UI_Character::Declaration() {
    using engine::Child;
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Character>(Managers::Base::UIManager::kPopupFolder);
    // Only the level and ability tabs list a lock icon, matching the two tabs that BindTabs locks.
    // The ability tab has no badge.
    decl.children = {
        Child<engine::ui::Image>(kDimmed),
        Child<engine::GameObject>(kLevel),
        Child<engine::GameObject>(kMyTitle),
        Child<engine::GameObject>(kStatUpCount),
        Child<engine::GameObject>(kLevelUpCount),
        Child<engine::GameObject>(kStatParent),
        Child<engine::GameObject>(kLevelParent),
        Child<engine::GameObject>(kTitleParent),
        Child<engine::GameObject>(kPromotionParent),
        Child<engine::ui::Image>(kStatBadge),
        Child<engine::ui::Image>(kLevelBadge),
        Child<engine::ui::Image>(kTitleBadge),
        Child<engine::ui::Image>(kPromotionBadge),
        Child<engine::ui::Image>(std::string("Panel/Tabs/B_LevelTab/") + kLockIcon),
        Child<engine::ui::Image>(std::string("Panel/Tabs/B_AbilityTab/") + kLockIcon),
    };
    return decl;
}

bool UI_Character::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    AttachTabs();
    Utils::Extension::BindEvent(
        At(kDimmed), Functions::TrueCondition, [this](engine::ui::PointerEventData&) { ClosePopupUI(); },
        Utils::UIEffectType::None, true);
    Managers::Base::ResourceManager& resource = *Managers::Manager::Resource();
    // Closed sprite first, open sprite second; MoveTab picks by that order.
    tabSprites_ = {resource.Load<engine::Sprite>(kTabSprite), resource.Load<engine::Sprite>(kOpenTabSprite)};
    // Rows bind their controls while their views are still shown.
    MakeRows();
    // The stat view is left out, since the last step of Init opens its tab.
    for (Views view : {Views::V_Level, Views::V_Title, Views::V_Promotion, Views::V_Ability}) {
        Get<engine::GameObject>(view)->SetActive(false);
    }
    BindTabs();
    SetBadges();
    OnTabClicked(Tabs::B_StatTab);
    return true;
}

void UI_Character::MakeRows() {
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    engine::GameObject* statParent = At(kStatParent);
    Data::DbGoldStat::ForEach([&](const Data::DbGoldStat& stat) {
        UI_Stat_Item* row = ui.MakeSubItem<UI_Stat_Item>(statParent);
        if (!row) return;
        row->SetInfo(stat);
        // The guide finds a stat's row by its stat.
        row->gameObject().SetName(row->gameObject().Name() + "_" + Utils::EnumToString(stat.Id));
    });
    engine::GameObject* levelParent = At(kLevelParent);
    Data::DbLevelPoint::ForEach([&](const Data::DbLevelPoint& levelPoint) {
        if (UI_LevelPoint_Item* row = ui.MakeSubItem<UI_LevelPoint_Item>(levelParent)) row->SetInfo(levelPoint);
    });
    // Owned titles first.
    engine::GameObject* titleParent = At(kTitleParent);
    // The first callback gives each title's sort key from the user's own record and the second
    // makes the row. The order is set here once; switching tabs does not sort the rows again.
    Data::DbTitle::ForEach([](std::int32_t id, const Data::DbTitle&) { return Data::DbUserTitle::Get(id)->GetOrder(); },
                           [&](const Data::DbTitle& title) {
                               if (UI_Title_Item* row = ui.MakeSubItem<UI_Title_Item>(titleParent)) row->SetInfo(title);
                           });
    engine::GameObject* promotionParent = At(kPromotionParent);
    Data::DbPromotion::ForEach([&](const Data::DbPromotion& promotion) {
        // Promotions not marked for the UI get no row.
        if (!promotion.IsOnUI) return;
        if (auto* row = ui.MakeSubItem<UI_Promotion_Item>(promotionParent)) row->SetInfo(promotion);
    });
}

void UI_Character::WhenPopupClosed() {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    // Has the bottom bar close its side as well; without a UI manager or a bottom bar in the
    // scene, nothing happens.
    if (UI_MainBottom* bottom = ui ? ui->GetSceneUI<UI_MainBottom>() : nullptr) bottom->CloseInnerPopup();
}

// False until AttachTabs has set the handle, and again if the ability tab's component is gone;
// otherwise the tab's own flag decides.
bool UI_Character::IsChangingAbility() const { return abilityUI_ && abilityUI_->isChanging; }

// The objects must exist in the template, as they are dereferenced directly. A component already
// there is reused, and only the ability tab's is kept, for IsChangingAbility.
void UI_Character::AttachTabs() {
    Utils::Extension::GetOrAddComponent<UI_Level>(*At(kLevel));
    Utils::Extension::GetOrAddComponent<UI_Title>(*At(kMyTitle));
    Utils::Extension::GetOrAddComponent<UI_StatUpCount>(*At(kStatUpCount));
    Utils::Extension::GetOrAddComponent<UI_LevelUpCount>(*At(kLevelUpCount));
    Utils::Extension::GetOrAddComponent<UI_Promotion>(*Get<engine::GameObject>(Views::V_Promotion));
    abilityUI_ = engine::Handle<UI_Ability>(
        Utils::Extension::GetOrAddComponent<UI_Ability>(*Get<engine::GameObject>(Views::V_Ability)));
}

engine::GameObject& UI_Character::TabButton(Tabs tab) const { return Get<engine::ui::Image>(tab)->gameObject(); }

void UI_Character::BindTabs() {
    for (Tabs tab : kTabs) {
        if (tab == Tabs::B_LevelTab) {
            LockTab(tab, Data::LockType::Level);
        } else if (tab == Tabs::B_AbilityTab) {
            LockTab(tab, Data::LockType::Ability);
        } else {
            BindTab(tab);
        }
    }
}

void UI_Character::BindTab(Tabs tab) {
    // The tab is captured by value, so each handler keeps its own tab after the loop in BindTabs
    // has moved on.
    Utils::Extension::BindEvent(
        &TabButton(tab), Functions::TrueCondition, [this, tab](engine::ui::PointerEventData&) { OnTabClicked(tab); },
        Utils::UIEffectType::Bounce, true);
}

// A locked tab belongs to its lock, which binds the real click once the lock opens.
void UI_Character::LockTab(Tabs tab, Data::LockType lock) {
    engine::GameObject& button = TabButton(tab);
    // BindTab is handed over as a callback and not called here, so OnTabClicked gets no clicks
    // from this button until the lock runs it.
    Utils::Extension::GetOrAddComponent<UI_Locked>(button)->Set(lock, Get<engine::ui::Image>(tab),
                                                                Util::FindChild(&button, kLockIcon, false), nullptr,
                                                                [this, tab] { BindTab(tab); });
}

void UI_Character::SetBadges() {
    // The badge callbacks outlive this method. They refer to the controller and its data, not to
    // locals, so those objects must live at least as long as the badges.
    const Controller::BadgeController& badges = Controller::BadgeController::I();
    Data::DbUserBadge& flags = Controller::BadgeController::Data();
    const auto badge = [this](const char* path) { return Utils::Extension::GetOrAddComponent<UI_Badge>(*At(path)); };
    badge(kStatBadge)->Set({&flags.Stats}, [&badges] { return badges.IsStatBadgeOn(); });
    // Either flag lights this badge, so both are watched; it also gets the same lock type as the
    // level tab.
    badge(kLevelBadge)
        ->Set(
            {&flags.LevelPoint, &flags.LevelUp}, [&flags] { return flags.LevelPoint.Value() || flags.LevelUp.Value(); },
            Data::LockType::Level);
    badge(kTitleBadge)->Set({&flags.Title}, [&flags] { return flags.Title.Value(); });
    badge(kPromotionBadge)->Set({&flags.Promotion}, [&flags] { return flags.Promotion.Value(); });
}

void UI_Character::OnTabClicked(Tabs clicked) {
    if (curOpened_ == clicked) return;
    // A click on the open tab has already returned, so Check flips once per real change. It flips
    // before curOpened_ moves, so code run from within SetValue still sees the old tab.
    Check.SetValue(!Check.Value());
    // Empty on the first opening, from Init, when there is no tab to close.
    if (curOpened_) MoveTab(*curOpened_, false);
    curOpened_ = clicked;
    MoveTab(clicked, true);
}

void UI_Character::MoveTab(Tabs tab, bool open) {
    TabButton(tab).transform().localPosition.y = open ? kOpenTabY : kClosedTabY;
    Get<engine::ui::Image>(tab)->sprite = tabSprites_[open ? 1 : 0];
    // The tab's number is reused as the view's, so both enums must keep the same order: the tab of
    // value 1 shows the view of value 1.
    Get<engine::GameObject>(static_cast<Views>(IndexOf(tab)))->SetActive(open);
}

}  // namespace UIs
