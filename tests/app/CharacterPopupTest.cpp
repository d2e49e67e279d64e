// The character popup in the running game: opened by the bottom menu, its tabs, locks and badges.
#include <gtest/gtest.h>

#include <string>

#include "FieldFixture.h"
#include "core/Define.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "data/DbLock.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/BadgeController.h"
#include "rules/LevelController.h"
#include "ui/hero/character/UI_Character.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserLevel.h"

namespace {

using engine::GameObject;
using engine::ui::Image;
using UIs::UI_Character;
using Tabs = UI_Character::Tabs;
using Views = UI_Character::Views;

constexpr Tabs kAllTabs[] = {Tabs::B_StatTab, Tabs::B_LevelTab, Tabs::B_TitleTab, Tabs::B_PromotionTab,
                             Tabs::B_AbilityTab};

std::string NameOf(Tabs tab) { return std::string(engine::ui::BindNames<Tabs>()[static_cast<std::size_t>(tab)]); }

UIs::UI_MainBottom& Menu() { return *Managers::Manager::UI()->GetSceneUI<UIs::UI_MainBottom>(); }
UI_Character* Shown() { return Managers::Manager::UI()->GetPopupUI<UI_Character>(); }

GameObject& TabOf(UI_Character& popup, Tabs tab) { return popup.Get<Image>(tab)->gameObject(); }
GameObject& ViewOf(UI_Character& popup, Tabs tab) {
    return *popup.Get<GameObject>(static_cast<Views>(static_cast<int>(tab)));
}
std::string SpriteOf(UI_Character& popup, Tabs tab) {
    const engine::Sprite* sprite = popup.Get<Image>(tab)->sprite;
    return sprite ? sprite->name : std::string();
}
float TabY(UI_Character& popup, Tabs tab) { return TabOf(popup, tab).transform().localPosition.y; }

// A dot shows when its object is active and its image drawn.
bool Lit(UI_Character& popup, const char* badge) {
    GameObject& dot = *popup.gameObject().FindChild(badge);
    return dot.activeSelf() && dot.GetComponent<Image>()->enabled();
}

std::string ToastText() {
    GameObject* toast = GameObject::Find("UI_Toast");
    if (!toast || !toast->activeInHierarchy()) return {};
    return toast->GetComponent<UIs::UI_Toast>()->Get<engine::ui::Text>(UIs::UI_Toast::Texts::T_Toast)->text;
}

class CharacterPopupTest : public AppTest::FieldFixture {
protected:
    static Data::DbUserLevel& Level() { return Controller::LevelController::Data(); }

    // The feature locks of the menu button and of the level tab open at this stage.
    static void ReachStage(int stage) { Level().MaxStage.SetValue(stage); }

    // The popup as a tap on the menu's character button opens it, built on the next frames.
    UI_Character& OpenFromMenu() {
        Tap(*Menu().Get<GameObject>(UIs::UI_MainBottom::Buttons::B_Character));
        RunFrames(2);
        UI_Character* popup = Shown();
        if (!popup) throw std::logic_error("the character button opened no character popup");
        return *popup;
    }

    // A touch on the backdrop where the panel leaves it bare, above or below the panel.
    void TapBackdrop(UI_Character& popup) {
        GameObject& dimmed = *popup.gameObject().FindChild(UI_Character::kDimmed);
        const engine::Vector2 centre = engine::ui::ScreenCentre(dimmed);
        for (float y : {centre.y * 0.05f, centre.y * 1.95f}) {
            const engine::Vector2 at{centre.x, y};
            const auto hits = events_->RaycastAll(at);
            if (hits.empty() || hits.front().gameObject.Get() != &dimmed) continue;
            events_->PointerDown(0, at);
            RunFrames(1);
            events_->PointerUp(0, at);
            RunFrames(1);
            return;
        }
        ADD_FAILURE() << "the panel covers the whole backdrop";
    }
};

TEST_F(CharacterPopupTest, TheMenuButtonOpensThePopupOnTheStatTabAndTheBackdropClosesIt) {
    AtField([this] {
        const Data::DbLock& lock = *Data::DbLock::Get(Data::LockType::Character);
        ReachStage(lock.Goal);
        RunFrames(2);
        UI_Character& popup = OpenFromMenu();
        EXPECT_EQ(Menu().curOpened(), UIs::UI_MainBottom::Buttons::B_Character);
        EXPECT_EQ(popup.CurOpened(), Tabs::B_StatTab);
        for (Tabs tab : kAllTabs) {
            const bool open = tab == Tabs::B_StatTab;
            EXPECT_EQ(ViewOf(popup, tab).activeSelf(), open) << NameOf(tab);
            EXPECT_EQ(SpriteOf(popup, tab), open ? UI_Character::kOpenTabSprite : UI_Character::kTabSprite)
                << NameOf(tab);
        }
        EXPECT_FLOAT_EQ(TabY(popup, Tabs::B_StatTab), UI_Character::kOpenTabY);
        EXPECT_FALSE(popup.IsChangingAbility());

        TapBackdrop(popup);
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_FALSE(Menu().curOpened().has_value()) << "the menu is back at rest";
    });
}

TEST_F(CharacterPopupTest, ATabClickSwitchesViewsOnceAndTheOpenTabIgnoresClicks) {
    AtField([this] {
        ReachStage(Data::DbLock::Get(Data::LockType::Level)->Goal);
        RunFrames(2);
        UI_Character& popup = OpenFromMenu();
        int checks = 0;
        std::optional<Tabs> openWhenChecked;
        auto watch = popup.Check.ValueChanged.Subscribe([&] {
            ++checks;
            openWhenChecked = popup.CurOpened();
        });
        for (Tabs tab : {Tabs::B_TitleTab, Tabs::B_LevelTab, Tabs::B_PromotionTab, Tabs::B_StatTab}) {
            const Tabs before = *popup.CurOpened();
            checks = 0;
            Tap(TabOf(popup, tab));
            EXPECT_EQ(checks, 1) << NameOf(tab);
            EXPECT_EQ(openWhenChecked, before) << "Check fires before the tab changes: " << NameOf(tab);
            EXPECT_EQ(popup.CurOpened(), tab);
            EXPECT_TRUE(ViewOf(popup, tab).activeSelf()) << NameOf(tab);
            EXPECT_FALSE(ViewOf(popup, before).activeSelf()) << NameOf(before);
            EXPECT_FLOAT_EQ(TabY(popup, tab), UI_Character::kOpenTabY) << NameOf(tab);
            EXPECT_FLOAT_EQ(TabY(popup, before), UI_Character::kClosedTabY) << NameOf(before);
            EXPECT_EQ(SpriteOf(popup, before), UI_Character::kTabSprite) << NameOf(before);
        }
        checks = 0;
        Tap(TabOf(popup, Tabs::B_StatTab));
        EXPECT_EQ(checks, 0) << "a click on the open tab changes nothing";
        EXPECT_EQ(popup.CurOpened(), Tabs::B_StatTab);
    });
}

// A popup shown before the level feature opens: the level tab is greyed with its lock, tells how
// to open it and keeps its badge dark, then opens as soon as the stage is reached.
TEST_F(CharacterPopupTest, ALockedTabTellsHowToOpenItAndOpensWithoutReopeningThePopup) {
    AtField([this] {
        const Data::DbLock& lock = *Data::DbLock::Get(Data::LockType::Level);
        ASSERT_EQ(lock.Condition, Data::LockConditionType::Stage);
        ReachStage(lock.Goal - 1);
        Controller::BadgeController::Data().LevelUp.SetValue(true);
        Managers::Manager::UI()->ShowPopupUI<UI_Character>();
        RunFrames(2);
        UI_Character& popup = *Shown();
        GameObject& tab = TabOf(popup, Tabs::B_LevelTab);
        EXPECT_TRUE(tab.FindChild(UI_Character::kLockIcon)->activeSelf());
        EXPECT_EQ(popup.Get<Image>(Tabs::B_LevelTab)->material, Define::GetUIMaterial(true));
        EXPECT_FALSE(Lit(popup, UI_Character::kLevelBadge));
        Tap(tab);
        EXPECT_EQ(popup.CurOpened(), Tabs::B_StatTab);
        EXPECT_EQ(ToastText(), UIs::UI_Locked::LockText(lock));

        ReachStage(lock.Goal);
        RunFrames(2);
        EXPECT_FALSE(tab.FindChild(UI_Character::kLockIcon)->activeSelf());
        EXPECT_TRUE(Lit(popup, UI_Character::kLevelBadge));
        Tap(tab);
        EXPECT_EQ(popup.CurOpened(), Tabs::B_LevelTab);

        Tap(TabOf(popup, Tabs::B_AbilityTab));
        EXPECT_EQ(popup.CurOpened(), Tabs::B_LevelTab) << "the ability tab waits for the first promotion";
        EXPECT_EQ(ToastText(), UIs::UI_Locked::LockText(*Data::DbLock::Get(Data::LockType::Ability)));
    });
}

TEST_F(CharacterPopupTest, EachTabBadgeLightsForItsOwnFlags) {
    struct Case {
        const char* badge;
        Data::DbField<bool> Data::DbUserBadge::*flag;
    };
    const Case cases[] = {
        {UI_Character::kLevelBadge, &Data::DbUserBadge::LevelPoint},
        {UI_Character::kLevelBadge, &Data::DbUserBadge::LevelUp},
        {UI_Character::kTitleBadge, &Data::DbUserBadge::Title},
        {UI_Character::kPromotionBadge, &Data::DbUserBadge::Promotion},
    };
    AtField([&] {
        ReachStage(Data::DbLock::Get(Data::LockType::Level)->Goal);
        RunFrames(2);
        UI_Character& popup = OpenFromMenu();
        Data::DbUserBadge& flags = Controller::BadgeController::Data();
        const auto lit = [&](const char* badge) { return Lit(popup, badge); };
        for (const Case& c : cases) (flags.*c.flag).SetValue(false);
        for (std::size_t i = 0; i < flags.Stats.Count(); ++i) flags.Stats.SetValue(static_cast<int>(i), false);
        RunFrames(2);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.badge);
            ASSERT_FALSE(lit(c.badge));
            (flags.*c.flag).SetValue(true);
            RunFrames(2);
            EXPECT_TRUE(lit(c.badge));
            (flags.*c.flag).SetValue(false);
            RunFrames(2);
            EXPECT_FALSE(lit(c.badge));
        }
        ASSERT_GT(flags.Stats.Count(), 0u);
        flags.Stats.SetValue(static_cast<int>(flags.Stats.Count()) - 1, true);
        RunFrames(2);
        EXPECT_TRUE(lit(UI_Character::kStatBadge)) << "any stat's flag lights the stat tab";
    });
}

}  // namespace
