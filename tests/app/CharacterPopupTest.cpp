// The character popup in the running game: opened by the bottom menu, its tabs, locks and badges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "FieldFixture.h"
#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/SaveTrigger.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DbCharacterLevel.h"
#include "data/DbGoldStat.h"
#include "data/DbLevelPoint.h"
#include "data/DbLock.h"
#include "data/DbStat.h"
#include "data/DbTitle.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/localization/NumberFormat.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "rules/LevelPointController.h"
#include "rules/SettingController.h"
#include "rules/StatController.h"
#include "ui/hero/character/UI_Character.h"
#include "ui/hero/character/UI_Level.h"
#include "ui/hero/character/UI_LevelPoint_Item.h"
#include "ui/hero/character/UI_ResetLevelPoint.h"
#include "ui/hero/character/UI_StatLocked.h"
#include "ui/hero/character/UI_StatUpCount.h"
#include "ui/hero/character/UI_Stat_Item.h"
#include "ui/hero/character/UI_Title.h"
#include "ui/hero/character/UI_Title_Item.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserTitle.h"
#include "userdata/Info.h"
#include "userdata/UserInfo.h"

namespace {

using engine::GameObject;
using engine::ui::Image;
using UIs::UI_Character;
using Tabs = UI_Character::Tabs;
using Views = UI_Character::Views;

// The first test walks this list to check which view is active and which sprite a tab carries, so
// a tab left out here would go unchecked there.
constexpr Tabs kAllTabs[] = {Tabs::B_StatTab, Tabs::B_LevelTab, Tabs::B_TitleTab, Tabs::B_PromotionTab,
                             Tabs::B_AbilityTab};

// The enumerator's number is used as the index into the bound names, so this holds while the Tabs
// enumerators count up from zero in the order they are bound. The result labels failure messages.
std::string NameOf(Tabs tab) { return std::string(engine::ui::BindNames<Tabs>()[static_cast<std::size_t>(tab)]); }

// The scene UI is dereferenced at once, so the menu must already be up when this is called; the
// tests call it from inside AtField.
UIs::UI_MainBottom& Menu() { return *Managers::Manager::UI()->GetSceneUI<UIs::UI_MainBottom>(); }
// Left as a pointer, unlike Menu, because null is a valid answer here: the tests read it as "no
// character popup is open".
UI_Character* Shown() { return Managers::Manager::UI()->GetPopupUI<UI_Character>(); }

GameObject& TabOf(UI_Character& popup, Tabs tab) { return popup.Get<Image>(tab)->gameObject(); }
// A tab finds its view by number: the Tabs value is cast to the Views value of the same position.
// Reordering one enum without the other would make the tests look at the wrong view.
GameObject& ViewOf(UI_Character& popup, Tabs tab) {
    return *popup.Get<GameObject>(static_cast<Views>(static_cast<int>(tab)));
}
// A tab without a sprite gives an empty name, so a comparison with an expected sprite name fails
// with a message instead of dereferencing null.
std::string SpriteOf(UI_Character& popup, Tabs tab) {
    const engine::Sprite* sprite = popup.Get<Image>(tab)->sprite;
    return sprite ? sprite->name : std::string();
}
// The height is local to the tab's parent, which lets it be compared directly with kOpenTabY and
// kClosedTabY whatever the screen size.
float TabY(UI_Character& popup, Tabs tab) { return TabOf(popup, tab).transform().localPosition.y; }

// A dot shows when its object is active and its image drawn.
bool Lit(UI_Character& popup, const char* badge) {
    // The badge must exist under the popup, since the result is dereferenced unchecked. activeSelf
    // looks at the dot alone, so a hidden parent does not make it count as dark.
    GameObject& dot = *popup.gameObject().FindChild(badge);
    return dot.activeSelf() && dot.GetComponent<Image>()->enabled();
}

// A toast that is missing or hidden reads as empty text. Without the activeInHierarchy check, the
// words of an earlier toast still held by a hidden object could pass for a fresh one.
std::string ToastText() {
    GameObject* toast = GameObject::Find("UI_Toast");
    if (!toast || !toast->activeInHierarchy()) return {};
    return toast->GetComponent<UIs::UI_Toast>()->Get<engine::ui::Text>(UIs::UI_Toast::Texts::T_Toast)->text;
}

// The stat tab's rows, by stat.
UIs::UI_Stat_Item& StatRow(UI_Character& popup, Data::StatType stat) {
    // Rows are found by path: the parent's name, a slash, then the row's name, which for Attack
    // ends in "/UI_Stat_Item_Attack". The lookup therefore depends on rows being named after the
    // stat's enumerator.
    GameObject* row = popup.gameObject().FindChild(std::string(UI_Character::kStatParent) + "/UI_Stat_Item_" +
                                                   Utils::EnumToString(stat));
    // Throwing ends the test with the stat's name in the message; the function returns a
    // reference, so it has no null to hand back.
    if (!row) throw std::logic_error("no stat row of " + Utils::EnumToString(stat));
    return *row->GetComponent<UIs::UI_Stat_Item>();
}

// E is the Texts enum of whichever screen is passed, so one helper reads labels from the stat
// rows, the level header and the title rows alike.
template <class E>
std::string TextOf(const UIBases::UI_Base& screen, E member) {
    return screen.Get<engine::ui::Text>(member)->text;
}

// A control counts as grey when it carries the material Define::GetUIMaterial(true) returns.
// Colour is not looked at, so a tinted image with another material is not grey.
bool Greyed(const Image& image) { return image.material == Define::GetUIMaterial(true); }

// Replaces the whole amount rather than adding to it. The popup is checked after RunFrames, which
// gives its rows time to follow the new value.
void SetGold(const platform::BigInteger& gold) {
    Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::Gold).SetValue(gold);
}

// Base of all the popup tests. The helpers drive the real menu and event system, so they must run
// inside AtField, with the field up and frames advancing.
class CharacterPopupTest : public AppTest::FieldFixture {
protected:
    static Data::DbUserLevel& Level() { return Controller::LevelController::Data(); }

    // The feature locks of the menu button and of the level tab open at this stage.
    static void ReachStage(int stage) { Level().MaxStage.SetValue(stage); }

    // The popup as a tap on the menu's character button opens it, built on the next frames.
    UI_Character& OpenFromMenu() {
        // The tap goes through the menu, so the menu's own state, such as curOpened, changes along
        // with the popup. Calling the UI manager directly would skip that.
        Tap(*Menu().Get<GameObject>(UIs::UI_MainBottom::Buttons::B_Character));
        RunFrames(2);
        UI_Character* popup = Shown();
        // An exception is used because ASSERT macros return without a value and cannot be used in
        // a function that returns a reference.
        if (!popup) throw std::logic_error("the character button opened no character popup");
        return *popup;
    }

    // A touch on the backdrop where the panel leaves it bare, above or below the panel.
    void TapBackdrop(UI_Character& popup) {
        // The backdrop lies behind the panel, so a tap at its middle would land on the panel. The
        // point has to be searched for near the edges.
        GameObject& dimmed = *popup.gameObject().FindChild(UI_Character::kDimmed);
        const engine::Vector2 centre = engine::ui::ScreenCentre(dimmed);
        // The two heights are 5% and 195% of the centre's. With a centre at y = 960 they are 48
        // and 1872, close to the two ends of a backdrop 1920 high.
        for (float y : {centre.y * 0.05f, centre.y * 1.95f}) {
            const engine::Vector2 at{centre.x, y};
            const auto hits = events_->RaycastAll(at);
            // The frontmost hit must be the backdrop itself. If something else lies on top at this
            // height, the press would go to that object, so the other height is tried instead.
            if (hits.empty() || hits.front().gameObject.Get() != &dimmed) continue;
            // Press and release are sent by hand at the chosen point, with a frame between them so
            // that the event system sees two separate steps. The frame after the release lets the
            // close take effect, so callers can check Shown() straight away.
            events_->PointerDown(0, at);
            RunFrames(1);
            events_->PointerUp(0, at);
            RunFrames(1);
            return;
        }
        // Reached when neither height shows bare backdrop. The failure is recorded but the test
        // goes on, so the checks for a closed popup that follow will fail as well.
        ADD_FAILURE() << "the panel covers the whole backdrop";
    }
};

TEST_F(CharacterPopupTest, TheMenuButtonOpensThePopupOnTheStatTabAndTheBackdropClosesIt) {
    AtField([this] {
        const Data::DbLock& lock = *Data::DbLock::Get(Data::LockType::Character);
        // The stage is set to exactly the goal, which also checks that reaching the goal is enough
        // and passing it is not needed. The frames after it let the menu button drop its lock
        // before the tap.
        ReachStage(lock.Goal);
        RunFrames(2);
        UI_Character& popup = OpenFromMenu();
        EXPECT_EQ(Menu().curOpened(), UIs::UI_MainBottom::Buttons::B_Character);
        EXPECT_EQ(popup.CurOpened(), Tabs::B_StatTab);
        // The loop checks all five tabs, not just the open one, so a second view left active
        // beside the stat view would be caught.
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

// The tutorial guide points at these names, each looked up in the popup as it finds them.
TEST_F(CharacterPopupTest, TheControlsTheGuidePointsAtAreThereWhenTheirTabIsOpen) {
    struct Case {
        Tabs tab;
        // A path of two names narrows the search: "B_LevelUp" alone exists in many rows, while
        // looking it up inside "UI_Stat_Item_Hp" gives the health row's own button.
        std::vector<const char*> path;  // each name looked up inside the one before
    };
    const std::vector<Case> cases = {
        {Tabs::B_StatTab, {"T_Stat"}},
        {Tabs::B_StatTab, {"T_Level"}},
        {Tabs::B_StatTab, {"T_Promotion"}},
        {Tabs::B_StatTab, {"UI_Stat_Item_Attack", "B_LevelUp"}},
        {Tabs::B_StatTab, {"UI_Stat_Item_Hp", "B_LevelUp"}},
        {Tabs::B_LevelTab, {"Level", "B_LevelUp"}},
        {Tabs::B_LevelTab, {"LevelParent", "B_LevelUp"}},
    };
    AtField([&] {
        UI_Character& popup = OpenFromMenu();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.path.front()) + " on " + NameOf(c.tab));
            // The tab is tapped only if it is not open yet. The cases are grouped by tab, so the
            // level tab is tapped once, before the first of its two cases.
            if (popup.CurOpened() != c.tab) Tap(TabOf(popup, c.tab));
            // The search starts again from the popup for each case, then moves down one object per
            // name.
            GameObject* at = &popup.gameObject();
            for (const char* name : c.path) {
                at = Util::FindChild(at, name, true);
                // The check must come before the next step, which would search inside a null
                // object. The name is printed, so the failure tells which part of the path is
                // missing.
                ASSERT_NE(at, nullptr) << name;
            }
        }
        // The tab labels come before any row's texts of the same names.
        EXPECT_EQ(Util::FindChild(&popup.gameObject(), "T_Level", true)->parent(), &TabOf(popup, Tabs::B_LevelTab));
    });
}

// Row names follow the language; a popup closed before a change is not reached by it.
TEST_F(CharacterPopupTest, ALanguageChangeRenamesTheRowsOfTheOpenPopupOnly) {
    AtField([this] {
        UI_Character& popup = OpenFromMenu();
        // The id of the name is taken from the stat's design row, so the expected text is looked
        // up afresh in whichever language is current and no translation is fixed here.
        const int nameId = Controller::DesignRow<Data::DbStat>(Data::StatType::Attack).StaticNameId;
        GameObject& row = StatRow(popup, Data::StatType::Attack).gameObject();
        engine::Localization& localization = engine::Localization::Current();
        // The change is made while the popup is open, and the row is the same object before and
        // after it. New text therefore proves that the row was refreshed in place, not rebuilt.
        localization.SetLocale("ko");
        RunFrames(1);
        EXPECT_EQ(row.FindChild(UIs::UI_Stat_Item::kName)->GetComponent<engine::ui::Text>()->text,
                  Utils::LocalString::Get(nameId));
        // rfind with position 0 can match only at the very start, so a result of 0 means the text
        // begins with this word. The rest of the label, the level itself, is left out of the
        // check.
        EXPECT_EQ(row.FindChild(UIs::UI_Stat_Item::kMaxLevel)->GetComponent<engine::ui::Text>()->text.rfind("최대", 0),
                  0u);
        TapBackdrop(popup);
        RunFrames(2);
        ASSERT_EQ(Shown(), nullptr);
        // The language changes back while no popup is shown. The frame that follows would run any
        // handler the closed popup had left behind; row belongs to that popup and is not touched
        // from here on.
        localization.SetLocale("en");
        RunFrames(1);
        // Opened again, it is built in the new language.
        UI_Character& again = OpenFromMenu();
        EXPECT_EQ(StatRow(again, Data::StatType::Attack)
                      .gameObject()
                      .FindChild(UIs::UI_Stat_Item::kName)
                      ->GetComponent<engine::ui::Text>()
                      ->text,
                  "Attack");
    });
}

TEST_F(CharacterPopupTest, ATabClickSwitchesViewsOnceAndTheOpenTabIgnoresClicks) {
    AtField([this] {
        // The level tab is one of those tapped below, so its lock has to be open first; a locked
        // tab would show a toast and leave the old view in place.
        ReachStage(Data::DbLock::Get(Data::LockType::Level)->Goal);
        RunFrames(2);
        UI_Character& popup = OpenFromMenu();
        int checks = 0;
        // Starts empty, so if Check never fires the comparison with the earlier tab fails instead
        // of matching by chance.
        std::optional<Tabs> openWhenChecked;
        // The callback writes to checks and openWhenChecked by reference. Both are declared before
        // the subscription, so they outlive it when the lambda ends.
        auto watch = popup.Check.ValueChanged.Subscribe([&] {
            ++checks;
            openWhenChecked = popup.CurOpened();
        });
        // The order matters: it starts with a tab other than the open stat tab, so each tap is a
        // real change, and it ends on the stat tab, which the last check then taps again. The
        // ability tab is left out because it stays locked until the first promotion.
        for (Tabs tab : {Tabs::B_TitleTab, Tabs::B_LevelTab, Tabs::B_PromotionTab, Tabs::B_StatTab}) {
            const Tabs before = *popup.CurOpened();
            checks = 0;
            // No frames are run by the test after the tap: the views, heights and sprites are
            // expected to have changed by the time Tap returns.
            Tap(TabOf(popup, tab));
            EXPECT_EQ(checks, 1) << NameOf(tab);
            // The value was recorded inside the callback. If the popup changed its tab first and
            // fired Check afterwards, this would hold the new tab and fail.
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
        // The test opens the lock by moving the stage, which works only while the table ties this
        // lock to a stage. A change in the data stops here with a clear message.
        ASSERT_EQ(lock.Condition, Data::LockConditionType::Stage);
        ReachStage(lock.Goal - 1);
        // The flag is raised before the popup opens, so a dark badge below can only be the lock's
        // doing and not the lack of something to show.
        Controller::BadgeController::Data().LevelUp.SetValue(true);
        // Opened through the UI manager and not the menu, so the menu button's own stage lock has
        // no say at this low stage.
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

        // The same popup and tab objects are used on both sides of this step, which is what shows
        // that no reopening is needed.
        ReachStage(lock.Goal);
        RunFrames(2);
        EXPECT_FALSE(tab.FindChild(UI_Character::kLockIcon)->activeSelf());
        // The test has not touched the flag since raising it; reaching the stage is the only
        // change it made, and the badge comes on with the lock gone.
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
        // A pointer to a member lets one loop set a different field of the same badge data in each
        // case, through flags.*c.flag.
        Data::DbField<bool> Data::DbUserBadge::*flag;
    };
    // The level badge is listed twice because either of two flags lights it. Each case raises one
    // flag with the others lowered, so neither can hide a fault in the other.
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
        // All flags are lowered before the first case. A flag already up from the start of the run
        // would keep its badge lit and break the dark check that opens each case.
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
        // An empty list would turn the index below into -1, so the test stops here first.
        ASSERT_GT(flags.Stats.Count(), 0u);
        // The last stat is raised rather than the first, so a badge that looked at only the first
        // entry would stay dark and fail the check.
        flags.Stats.SetValue(static_cast<int>(flags.Stats.Count()) - 1, true);
        RunFrames(2);
        EXPECT_TRUE(lit(UI_Character::kStatBadge)) << "any stat's flag lights the stat tab";
    });
}

// The level and title tab tests build on this class too, mainly for Hold, since their buttons also
// repeat while pressed.
class StatTabTest : public CharacterPopupTest {
protected:
    static Controller::StatController::StatLevel& Stat(Data::StatType type) {
        return Controller::StatController::I().Get(type);
    }
    // Presses the control and keeps it held for the frames, then lets go.
    void Hold(GameObject& control, int frames) {
        // The press lasts across the given number of frames, unlike Tap, which lets go again; this
        // is what starts the repeats. The frame after the release lets the button see that it is
        // over.
        touch_->Press(control);
        RunFrames(frames);
        touch_->Release(control);
        RunFrames(1);
    }
};

TEST_F(StatTabTest, OneRowPerGoldStatInTableOrderCoveredUntilItsConditionHolds) {
    AtField([this] {
        UI_Character& popup = OpenFromMenu();
        GameObject& parent = *popup.gameObject().FindChild(UI_Character::kStatParent);
        std::size_t i = 0;
        Data::DbGoldStat::ForEach([&](const Data::DbGoldStat& stat) {
            const std::string name = Utils::EnumToString(stat.Id);
            SCOPED_TRACE(name);
            // The row must exist before GetChild is called. A failed ASSERT leaves only this
            // callback, so ForEach still visits the remaining stats and each missing row is
            // reported under its own name.
            ASSERT_LT(i, parent.childCount());
            GameObject& row = *parent.GetChild(i++);
            EXPECT_EQ(row.Name(), "UI_Stat_Item_" + name);
            auto& item = *row.GetComponent<UIs::UI_Stat_Item>();
            EXPECT_EQ(item.Get<Image>(UIs::UI_Stat_Item::Images::IMG_Stat)->sprite->name, "Stat_icon_" + name);
            EXPECT_EQ(row.FindChild(UIs::UI_Stat_Item::kName)->GetComponent<engine::ui::Text>()->text,
                      Utils::LocalString::Get(Controller::DesignRow<Data::DbStat>(stat.Id).StaticNameId));
            // The expected state comes from the same rule the game uses, not from a fixed list, so
            // the check holds for whatever levels the hero starts with.
            const bool locked = Controller::LevelController::I().CheckIsLocked(stat.Condition, stat.Goal);
            EXPECT_EQ(row.FindChild(UIs::UI_Stat_Item::kLock)->activeSelf(), locked);
        });
        // The loop proves that each stat has a row; this proves that there are no extra rows
        // beyond the table.
        EXPECT_EQ(i, parent.childCount());

        // Critical chance opens at attack level 100, while the popup is open.
        const Data::DbGoldStat& critical = *Data::DbGoldStat::Get(Data::StatType::CriticalProbability);
        ASSERT_EQ(critical.Condition, Data::StatConditionType::AttackLevel);
        GameObject& cover = *StatRow(popup, critical.Id).gameObject().FindChild(UIs::UI_Stat_Item::kLock);
        ASSERT_TRUE(cover.activeSelf());
        EXPECT_EQ(cover.FindChild(UIs::UI_StatLocked::kGoal)->GetComponent<engine::ui::Text>()->text,
                  "Opens at attack level " + std::to_string(critical.Goal));
        // One level below the goal must still be covered and the goal itself must open it: with a
        // goal of 100, 99 stays closed and 100 opens.
        Stat(Data::StatType::Attack).Level().SetValue(critical.Goal - 1);
        RunFrames(2);
        EXPECT_TRUE(cover.activeSelf());
        Stat(Data::StatType::Attack).Level().SetValue(critical.Goal);
        RunFrames(2);
        EXPECT_FALSE(cover.activeSelf());
        // Open now, the row follows the gold.
        auto& row = StatRow(popup, critical.Id);
        // Gold is set to exactly the price of one level, so this also checks that an amount equal
        // to the price is enough.
        SetGold(Stat(critical.Id).GetNeedGoldForLevelUp(1));
        RunFrames(2);
        EXPECT_FALSE(Greyed(*row.Get<Image>(UIs::UI_Stat_Item::Images::B_LevelUp)));
        SetGold(platform::BigInteger(0));
        RunFrames(2);
        EXPECT_TRUE(Greyed(*row.Get<Image>(UIs::UI_Stat_Item::Images::B_LevelUp)));
    });
}

// A row's dot follows its own stat's flag, which the red-dot rules keep: here only health can rise.
TEST_F(StatTabTest, EachRowsDotFollowsItsOwnStatFlag) {
    AtField([this] {
        UI_Character& popup = OpenFromMenu();
        const auto dot = [&](Data::StatType stat) {
            return StatRow(popup, stat).Get<GameObject>(UIs::UI_Stat_Item::GameObjects::IMG_Badge)->activeSelf();
        };
        auto& attack = Stat(Data::StatType::Attack);
        // At its top level attack cannot rise however much gold there is, so its dot must stay
        // dark while the gold set next lights the health dot.
        attack.Level().SetValue(attack.MaxLevel());
        SetGold(Stat(Data::StatType::Hp).GetNeedGoldForLevelUp(1));
        RunFrames(2);
        EXPECT_TRUE(dot(Data::StatType::Hp));
        EXPECT_FALSE(dot(Data::StatType::Attack));
        SetGold(platform::BigInteger(0));
        RunFrames(2);
        EXPECT_FALSE(dot(Data::StatType::Hp));
    });
}

// Attack with gold for three more levels: what each step shows and whether it can be bought.
TEST_F(StatTabTest, TheChosenStepDecidesTheLevelsShownTheirCostAndTheButton) {
    struct Case {
        UIs::UI_UpCount::Images choice;
        int affordable;   // levels the gold pays for
        int shownLevels;  // levels the cost and the arrow are for
        bool arrow;
        bool can;
    };
    // X10 with gold for 3 still prices 10 levels and so cannot be bought, while Max shrinks to the
    // 3 that can be paid. Max with no gold shows an arrow from the level to itself, a cost for 0
    // levels and a grey button.
    const Case cases[] = {
        {UIs::UI_UpCount::Images::B_X10, 3, 10, false, false}, {UIs::UI_UpCount::Images::B_Max, 3, 3, true, true},
        {UIs::UI_UpCount::Images::B_Max, 0, 0, true, false},   {UIs::UI_UpCount::Images::B_X1, 1, 1, false, true},
        {UIs::UI_UpCount::Images::B_X1, 0, 1, false, false},
    };
    AtField([&] {
        UI_Character& popup = OpenFromMenu();
        auto& selector = *popup.gameObject().FindChild(UI_Character::kStatUpCount)->GetComponent<UIs::UI_StatUpCount>();
        auto& row = StatRow(popup, Data::StatType::Attack);
        auto& attack = Stat(Data::StatType::Attack);
        // Read once before the loop, because no case may change it. The last check compares
        // against this value to show that choosing a step does not buy.
        const int level = attack.Level().Value();
        for (const Case& c : cases) {
            SCOPED_TRACE(
                std::string(engine::ui::BindNames<UIs::UI_UpCount::Images>()[static_cast<std::size_t>(c.choice)]) +
                " with gold for " + std::to_string(c.affordable));
            // The gold is the total for that many levels, counted from the current one, so Max has
            // exactly enough for c.affordable levels and nothing over.
            SetGold(attack.GetNeedGoldForLevelUp(c.affordable));
            Tap(selector.Get<Image>(c.choice)->gameObject());
            RunFrames(2);
            const int next = level + c.shownLevels;
            // From level 1, Max with gold for 3 expects "Lv.1", the colour tag, then " >> Lv.4".
            // The fixed steps expect plain "Lv.1", whether or not they can be paid.
            EXPECT_EQ(TextOf(row, UIs::UI_Stat_Item::Texts::T_Level),
                      c.arrow ? "Lv." + std::to_string(level) + "<color=#F9EF66> >> Lv." + std::to_string(next)
                              : "Lv." + std::to_string(level));
            // The cost goes through AddUnit with the same digit settings as the row. Other
            // arguments here would shorten large numbers differently and fail on equal amounts.
            EXPECT_EQ(TextOf(row, UIs::UI_Stat_Item::Texts::T_Cost),
                      Define::AddUnit(attack.GetNeedGoldForLevelUp(c.shownLevels), 3, 2));
            EXPECT_EQ(Greyed(*row.Get<Image>(UIs::UI_Stat_Item::Images::B_LevelUp)), !c.can);
            EXPECT_EQ(row.Get<engine::ui::Text>(UIs::UI_Stat_Item::Texts::T_Cost)->color,
                      c.can ? engine::Color::White() : Define::ColorFF454A);
            for (const auto check :
                 {UIs::UI_UpCount::GameObjects::IMG_X1Check, UIs::UI_UpCount::GameObjects::IMG_X10Check,
                  UIs::UI_UpCount::GameObjects::IMG_MaxCheck}) {
                // The check marks and the buttons are matched by number, so the two enums must
                // list X1, X10 and Max in the same order. Exactly one mark is expected to be on.
                EXPECT_EQ(selector.Get<GameObject>(check)->activeSelf(),
                          static_cast<int>(check) == static_cast<int>(c.choice));
            }
        }
        EXPECT_EQ(attack.Level().Value(), level) << "showing buys nothing";
    });
}

TEST_F(StatTabTest, HoldingTheButtonBuysOneLevelARepeatUntilTheGoldRunsOutAndSavesEachTime) {
    AtField([this] {
        UI_Character& popup = OpenFromMenu();
        auto& attack = Stat(Data::StatType::Attack);
        // A step of one makes each repeat buy a single level. With Max chosen, the first repeat
        // would take all five at once and the count of saves would be wrong.
        Controller::SettingController::I().ChangeStatUpCount(1);
        // Levels this high cost far more than the run earns meanwhile.
        attack.Level().SetValue(500);
        const int level = attack.Level().Value();
        // This is the total for levels 501 to 505, so five purchases use up all of it.
        SetGold(attack.GetNeedGoldForLevelUp(5));
        auto& row = StatRow(popup, Data::StatType::Attack);
        RunFrames(2);
        // The spy is created after the setup, so the counts below cover the hold and not the
        // changes that prepared it.
        AppTest::SaveSpy saves;
        // Long enough for many more repeats than the gold pays for.
        Hold(row.Get<Image>(UIs::UI_Stat_Item::Images::B_LevelUp)->gameObject(), 300);
        RunFrames(2);
        EXPECT_EQ(attack.Level().Value(), level + 5);
        // The remainder is compared with the next price and not with zero, because the running
        // game may earn some gold while the button is held.
        EXPECT_LT(Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::Gold).Value(),
                  attack.GetNeedGoldForLevelUp(1));
        EXPECT_EQ(saves.Count(FORCESAVE::STAT_LEVEL_UP), 5);
        EXPECT_TRUE(Greyed(*row.Get<Image>(UIs::UI_Stat_Item::Images::B_LevelUp)));
        // Both pointers are checked before the saved level is read: the first save might not have
        // happened, or might hold no stat part.
        ASSERT_TRUE(Data::UserInfo::saved.info && Data::UserInfo::saved.info->stat);
        EXPECT_EQ(Data::UserInfo::saved.info->stat->attackLevel, level + 5);
        EXPECT_EQ(TextOf(row, UIs::UI_Stat_Item::Texts::T_Level), "Lv." + std::to_string(level + 5));
    });
}

// The level tab, opened from the menu.
class LevelTabTest : public StatTabTest {
protected:
    UI_Character& OpenLevelTab() {
        UI_Character& popup = OpenFromMenu();
        Tap(TabOf(popup, Tabs::B_LevelTab));
        RunFrames(2);
        // A locked level tab answers a tap with a toast and stays shut. Throwing here stops the
        // test before it searches for controls on a view that is not open.
        if (popup.CurOpened() != Tabs::B_LevelTab) throw std::logic_error("the level tab did not open");
        return popup;
    }
    static UIs::UI_Level& Header(UI_Character& popup) {
        return *popup.gameObject().FindChild(UI_Character::kLevel)->GetComponent<UIs::UI_Level>();
    }
    // The row of a level-point stat: rows follow the table's order.
    static UIs::UI_LevelPoint_Item& PointRow(UI_Character& popup, Data::StatType stat) {
        // The table is walked to count the rows before the wanted one: the third entry of the
        // table is child 2 of the parent. The stat must be in the table.
        GameObject& parent = *popup.gameObject().FindChild(UI_Character::kLevelParent);
        std::size_t at = 0;
        std::size_t i = 0;
        Data::DbLevelPoint::ForEach([&](const Data::DbLevelPoint& row) {
            if (row.Id == stat) at = i;
            ++i;
        });
        return *parent.GetChild(at)->GetComponent<UIs::UI_LevelPoint_Item>();
    }
    static Controller::LevelPointController::LevelPointLevel& Points(Data::StatType stat) {
        return Controller::LevelPointController::I().Get(*Data::DbLevelPoint::Get(stat));
    }
    // Unspent level points are a plain integer in the controller's "etc" models, unlike gold and
    // dia, which are big integers among the money models.
    static Data::DbField<std::int32_t>& Unspent() {
        return Controller::CurrencyController::I().GetEtcModel(Data::CurrencyType::LevelPoint);
    }
    // The experience needed to reach the given level, not to leave it: a hero at level 99 pays
    // NeedFor(100). The level must have a row in the table.
    static platform::BigInteger NeedFor(int level) { return Data::DbCharacterLevel::Get(level)->NeedExp; }
};

// The hero's level-up is the player's: full experience lights the header, and the button takes
// one level, pays its level point and saves it.
TEST_F(LevelTabTest, TheLevelUpButtonLevelsTheHeroPaysTheLevelPointAndSavesIt) {
    AtField([this] {
        UI_Character& popup = OpenLevelTab();
        UIs::UI_Level& header = Header(popup);
        Data::DbUserLevel& level = Level();
        const int before = level.Level.Value();
        const int unspent = Unspent().Value();
        const platform::BigInteger surplus(5);
        // Three times the need plus 5 is well over full. It shows that the text stops at 100% and
        // the bar at a scale of 1 instead of growing with the excess.
        level.Exp.SetValue(NeedFor(before + 1) * 3 + surplus);
        RunFrames(2);
        EXPECT_EQ(TextOf(header, UIs::UI_Level::Texts::T_ExpPercentage), "100%") << "never more than full";
        EXPECT_FLOAT_EQ(header.Get<GameObject>(UIs::UI_Level::GameObjects::IMG_Exp)->transform().localScale.x, 1.f);
        EXPECT_TRUE(header.Get<GameObject>(UIs::UI_Level::GameObjects::IMG_Badge)->activeSelf());
        EXPECT_TRUE(header.Get<GameObject>(UIs::UI_Level::GameObjects::IMG_Exp100Icon)->activeSelf());
        EXPECT_FALSE(Greyed(*header.Get<Image>(UIs::UI_Level::Images::B_LevelUp)));

        // The experience is lowered to one level's need plus 5 before the tap. The tap then buys
        // one level and leaves the 5, which proves that the need is subtracted and the rest kept.
        level.Exp.SetValue(NeedFor(before + 1) + surplus);
        RunFrames(2);
        AppTest::SaveSpy saves;
        Tap(header.Get<Image>(UIs::UI_Level::Images::B_LevelUp)->gameObject());
        RunFrames(2);
        EXPECT_EQ(level.Level.Value(), before + 1);
        EXPECT_EQ(level.Exp.Value(), surplus);
        // The reward is read from the row of the level just reached, not of the level left behind.
        EXPECT_EQ(Unspent().Value(), unspent + Data::DbCharacterLevel::Get(before + 1)->RewardCount);
        EXPECT_EQ(TextOf(header, UIs::UI_Level::Texts::T_Level), "Lv." + std::to_string(before + 1));
        EXPECT_EQ(TextOf(header, UIs::UI_Level::Texts::T_LevelPoint),
                  "Level points: " + std::to_string(Unspent().Value()));
        EXPECT_EQ(saves.Count(FORCESAVE::LEVEL_UP), 1);
        ASSERT_TRUE(Data::UserInfo::saved.info && Data::UserInfo::saved.info->level);
        EXPECT_EQ(Data::UserInfo::saved.info->level->level, before + 1);
        // With only the surplus of 5 left, the next level is out of reach, so the dot and the
        // button must go dark without the tab being reopened.
        EXPECT_FALSE(header.Get<GameObject>(UIs::UI_Level::GameObjects::IMG_Badge)->activeSelf());
        EXPECT_TRUE(Greyed(*header.Get<Image>(UIs::UI_Level::Images::B_LevelUp)));

        // Short of the next level, a touch does nothing.
        Tap(header.Get<Image>(UIs::UI_Level::Images::B_LevelUp)->gameObject());
        RunFrames(2);
        EXPECT_EQ(level.Level.Value(), before + 1);
        // The same spy counts both taps, so a total still at 1 shows that the second one saved
        // nothing.
        EXPECT_EQ(saves.Count(FORCESAVE::LEVEL_UP), 1);
    });
}

TEST_F(LevelTabTest, HoldingTheLevelUpButtonTakesOneLevelARepeatUntilTheExperienceIsShort) {
    AtField([this] {
        UI_Character& popup = OpenLevelTab();
        UIs::UI_Level& header = Header(popup);
        Data::DbUserLevel& level = Level();
        // Needs this high are far above what the run earns meanwhile.
        level.Level.SetValue(99);
        // The sum pays for levels 100, 101 and 102 in turn, so the hold must go from 99 to 102,
        // with one save per level, and stop there.
        level.Exp.SetValue(NeedFor(100) + NeedFor(101) + NeedFor(102));
        RunFrames(2);
        AppTest::SaveSpy saves;
        Hold(header.Get<Image>(UIs::UI_Level::Images::B_LevelUp)->gameObject(), 300);
        EXPECT_EQ(level.Level.Value(), 102);
        EXPECT_EQ(saves.Count(FORCESAVE::LEVEL_UP), 3);
    });
}

// With Max chosen and 7 points, a stat 3 levels below its top shows and takes 3 levels.
TEST_F(LevelTabTest, ALevelPointRowSpendsTheChosenStepAndItsSelectorIsItsOwn) {
    AtField([this] {
        UI_Character& popup = OpenLevelTab();
        auto& attack = Points(Data::StatType::Attack);
        const int top = attack.meta().MaxLevel;
        // Here the room left is smaller than the points: 3 levels to the top against 7 points. Max
        // must take the smaller number, spend 3 and leave 4.
        attack.Level().SetValue(top - 3);
        Unspent().SetValue(7);
        // Gives the stat tab's step a known value before the level tab's selector is touched, so
        // the check that it is still 1 has a meaning.
        Controller::SettingController::I().ChangeStatUpCount(1);
        auto& selector =
            *popup.gameObject().FindChild(UI_Character::kLevelUpCount)->GetComponent<UIs::UI_LevelUpCount>();
        Tap(selector.Get<Image>(UIs::UI_UpCount::Images::B_Max)->gameObject());
        RunFrames(2);
        // Max is stored as -1 in the settings, not as a number of levels.
        EXPECT_EQ(Controller::SettingController::Data().LevelUpCount.Value(), -1);
        EXPECT_EQ(Controller::SettingController::Data().StatUpCount.Value(), 1) << "the stat tab keeps its own step";
        auto& row = PointRow(popup, Data::StatType::Attack);
        EXPECT_EQ(TextOf(row, UIs::UI_LevelPoint_Item::Texts::T_Level),
                  "Lv." + std::to_string(top - 3) + "<color=#F9EF66> >> Lv." + std::to_string(top));
        EXPECT_TRUE(row.Get<GameObject>(UIs::UI_LevelPoint_Item::GameObjects::IMG_Badge)->activeSelf());
        AppTest::SaveSpy saves;
        Tap(row.Get<Image>(UIs::UI_LevelPoint_Item::Images::B_LevelUp)->gameObject());
        RunFrames(2);
        EXPECT_EQ(attack.Level().Value(), top);
        EXPECT_EQ(Unspent().Value(), 4);
        // Three levels bought with one tap make one save, since the step is bought as a whole.
        EXPECT_EQ(saves.Count(FORCESAVE::ALEVEL_UP), 1);
        ASSERT_TRUE(Data::UserInfo::saved.info && Data::UserInfo::saved.info->levelPoint);
        EXPECT_EQ(Data::UserInfo::saved.info->levelPoint->attackLevel, top);
        // At the top nothing more can be bought.
        EXPECT_TRUE(Greyed(*row.Get<Image>(UIs::UI_LevelPoint_Item::Images::B_LevelUp)));
        // At the top, Max finds no more levels to take, so the arrow runs from the top level to
        // itself.
        EXPECT_EQ(TextOf(row, UIs::UI_LevelPoint_Item::Texts::T_Level),
                  "Lv." + std::to_string(top) + "<color=#F9EF66> >> Lv." + std::to_string(top));
    });
}

TEST_F(LevelTabTest, AResetCostsItsPriceOnceAndGivesBackThatStatsPointsOnly) {
    AtField([this] {
        UI_Character& popup = OpenLevelTab();
        auto& attack = Points(Data::StatType::Attack);
        auto& hp = Points(Data::StatType::Hp);
        // The three amounts differ so that a wrong refund shows: attack alone gives 2 + 25 = 27,
        // while giving back health as well would make 34.
        attack.Level().SetValue(25);
        hp.Level().SetValue(7);
        Unspent().SetValue(2);
        const platform::BigInteger cost(UIs::UI_ResetLevelPoint::Cost());
        auto& dia = Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::Dia);
        // One dia below the price is the closest amount that must still be refused. It is set
        // before the reset popup opens, so the popup starts out grey.
        dia.SetValue(cost - platform::BigInteger(1));
        RunFrames(2);
        auto& row = PointRow(popup, Data::StatType::Attack);
        Tap(row.Get<Image>(UIs::UI_LevelPoint_Item::Images::B_Reset)->gameObject());
        RunFrames(2);
        auto* reset = Managers::Manager::UI()->GetPopupUI<UIs::UI_ResetLevelPoint>();
        ASSERT_NE(reset, nullptr);
        EXPECT_EQ(reset->gameObject().FindChild(UIs::UI_ResetLevelPoint::kCost)->GetComponent<engine::ui::Text>()->text,
                  engine::FormatNumber(UIs::UI_ResetLevelPoint::Cost(), 0));
        GameObject& confirm = reset->Get<Image>(UIs::UI_ResetLevelPoint::Images::B_Reset)->gameObject();
        EXPECT_TRUE(Greyed(*reset->Get<Image>(UIs::UI_ResetLevelPoint::Images::B_Reset)));
        Tap(confirm);
        EXPECT_EQ(attack.Level().Value(), 25) << "one dia short: nothing happens";
        EXPECT_EQ(dia.Value(), cost - platform::BigInteger(1));

        // The balance rises to the exact price while the reset popup is open, so its button must
        // react without being reopened. The purchase then leaves exactly 0.
        dia.SetValue(cost);
        RunFrames(2);
        EXPECT_FALSE(Greyed(*reset->Get<Image>(UIs::UI_ResetLevelPoint::Images::B_Reset)));
        AppTest::SaveSpy saves;
        Tap(confirm);
        RunFrames(2);
        EXPECT_EQ(dia.Value(), platform::BigInteger(0));
        EXPECT_EQ(attack.Level().Value(), 0);
        EXPECT_EQ(hp.Level().Value(), 7);
        EXPECT_EQ(Unspent().Value(), 2 + 25);
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UIs::UI_ResetLevelPoint>(), nullptr);
        EXPECT_EQ(saves.Count(FORCESAVE::RESET_LEVEL), 1);
        // The addresses are compared, so a character popup closed and built again would not pass.
        EXPECT_EQ(Shown(), &popup) << "the character popup stays";

        // At level 0 the row's reset is grey and opens nothing.
        EXPECT_TRUE(Greyed(*row.Get<Image>(UIs::UI_LevelPoint_Item::Images::B_Reset)));
        Tap(row.Get<Image>(UIs::UI_LevelPoint_Item::Images::B_Reset)->gameObject());
        RunFrames(2);
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UIs::UI_ResetLevelPoint>(), nullptr);
    });
}

// The title tab, opened from the menu once the titles' progress is set.
class TitleTabTest : public StatTabTest {
protected:
    using Item = UIs::UI_Title_Item;

    UI_Character& OpenTitleTab() {
        UI_Character& popup = OpenFromMenu();
        Tap(TabOf(popup, Tabs::B_TitleTab));
        RunFrames(2);
        if (popup.CurOpened() != Tabs::B_TitleTab) throw std::logic_error("the title tab did not open");
        return popup;
    }
    static Data::DbUserTitle& Title(int id) { return *Data::DbUserTitle::Get(id); }
    static const Data::DbTitle& Meta(int id) { return *Data::DbTitle::Get(id); }
    static GameObject& Parent(UI_Character& popup) { return *popup.gameObject().FindChild(UI_Character::kTitleParent); }
    // A title's row, known by its coloured name.
    static Item& Row(UI_Character& popup, int id) {
        GameObject& parent = Parent(popup);
        // The space at the end matters. An unowned title shows its name and a space, an owned one
        // "name Lv.1", so both begin this way, while a longer name that merely starts with the
        // same word does not.
        const std::string name = Meta(id).GetNameWithColor() + " ";
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            auto* row = parent.GetChild(i)->GetComponent<Item>();
            if (TextOf(*row, Item::Texts::T_LevelName).starts_with(name)) return *row;
        }
        throw std::logic_error("no row of title " + std::to_string(id));
    }
    // The place among the parent's children is the row's place in the list, so 0 is the top row.
    static int IndexOf(UI_Character& popup, int id) { return Row(popup, id).gameObject().GetSiblingIndex(); }
    static UIs::UI_Title& Header(UI_Character& popup) {
        return *popup.gameObject().FindChild(UI_Character::kMyTitle)->GetComponent<UIs::UI_Title>();
    }
    static bool Shows(Item& row, Item::GameObjects part) { return row.Get<GameObject>(part)->activeSelf(); }
};

TEST_F(TitleTabTest, OwnedTitlesComeFirstAndASecretGoalStaysHiddenUntilItIsMet) {
    AtField([this] {
        constexpr int kSecret = 3;
        ASSERT_TRUE(Meta(kSecret).IsSecret);
        Title(5).Level.SetValue(1);
        // One short of the first goal is the last count at which the goal must stay hidden.
        Title(kSecret).DoCount.SetValue(Meta(kSecret).Goal[0] - 1);
        UI_Character& popup = OpenTitleTab();
        GameObject& parent = Parent(popup);
        ASSERT_EQ(static_cast<int>(parent.childCount()), Data::DbTitle::Count());
        EXPECT_EQ(IndexOf(popup, 5), 0) << "the owned title leads";
        // The others by their order, ties in table order.
        std::vector<std::pair<int, int>> expected;  // order, id
        // Filled by position: shown[i] is the id of the title in row i, ready to be compared with
        // the sorted list.
        std::vector<int> shown(parent.childCount());
        Data::DbTitle::ForEach([&](const Data::DbTitle& title) {
            expected.emplace_back(Title(title.Id).GetOrder(), title.Id);
            shown[static_cast<std::size_t>(IndexOf(popup, title.Id))] = title.Id;
        });
        // A stable sort keeps titles of equal order as ForEach gave them, which is table order. A
        // plain sort could swap such ties and fail a correct list.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(shown[i], expected[i].second) << i;
        Item& secret = Row(popup, kSecret);
        EXPECT_EQ(TextOf(secret, Item::Texts::T_Goal), "Hidden goal");
        // The count is only one below the goal, so a bar drawn from it would be nearly full and
        // hint at the hidden number. For a secret title it must stay empty.
        EXPECT_FLOAT_EQ(secret.Get<Image>(Item::Images::IMG_ProgressBar)->fillAmount(), 0.f);
        EXPECT_TRUE(Shows(secret, Item::GameObjects::Progress));
        EXPECT_FALSE(Shows(secret, Item::GameObjects::IMG_Get));

        // The count is raised while the tab is open. The row reference stays in use although the
        // row changes its place in the list.
        Title(kSecret).DoCount.SetValue(Meta(kSecret).Goal[0]);
        RunFrames(2);
        EXPECT_TRUE(Shows(secret, Item::GameObjects::IMG_Get));
        EXPECT_FALSE(Shows(secret, Item::GameObjects::Progress));
        EXPECT_EQ(IndexOf(popup, kSecret), Title(kSecret).GetOrder()) << "an obtainable title moves up";
    });
}

TEST_F(TitleTabTest, ObtainingATitleToastsItAndMovesItAmongTheOwned) {
    AtField([this] {
        constexpr int kAttend = 4;
        Title(5).Level.SetValue(1);
        Title(kAttend).DoCount.SetValue(Meta(kAttend).Goal[0]);
        UI_Character& popup = OpenTitleTab();
        // The row is looked up once and kept: obtaining the title moves this same object up the
        // list, and the later checks read its new state from it.
        Item& row = Row(popup, kAttend);
        EXPECT_EQ(TextOf(row, Item::Texts::T_LevelName), Meta(kAttend).GetNameWithColor() + " ");
        Tap(*row.Get<GameObject>(Item::GameObjects::B_Unlock));
        RunFrames(2);
        EXPECT_EQ(Title(kAttend).Level.Value(), 1);
        EXPECT_EQ(ToastText(), "Title obtained: " + Meta(kAttend).GetNameWithColor());
        EXPECT_EQ(IndexOf(popup, kAttend), 0) << "owned titles by id: 4 before 5";
        EXPECT_EQ(IndexOf(popup, 5), 1);
        EXPECT_FALSE(Shows(row, Item::GameObjects::B_Unlock));
        EXPECT_EQ(TextOf(row, Item::Texts::T_LevelName), Meta(kAttend).GetNameWithColor() + " Lv.1");
        // A second touch finds nothing to obtain.
        Tap(*row.Get<GameObject>(Item::GameObjects::B_Unlock));
        EXPECT_EQ(Title(kAttend).Level.Value(), 1);
    });
}

// Attendance goals 7, 30, 100 and 365: with 120 days at level 1, holding raises the title to 3.
TEST_F(TitleTabTest, HoldingLevelUpRaisesTheTitleUntilTheCountFallsShort) {
    AtField([this] {
        constexpr int kAttend = 4;
        const Data::DbTitle& meta = Meta(kAttend);
        ASSERT_GE(meta.Goal.size(), 4u);
        // At level 1 the next goal is Goal[1]. 120 days pass 30 for level 2 and 100 for level 3
        // but not 365 for level 4, so the hold must end at 3.
        Title(kAttend).Level.SetValue(1);
        Title(kAttend).DoCount.SetValue(120);
        // These two checks tie the expected level 3 to the table. If the goals change so that 120
        // no longer falls between the third and the fourth, the test stops here and not at a
        // puzzling level.
        ASSERT_LT(120, meta.Goal[3]);
        ASSERT_GE(120, meta.Goal[2]);
        UI_Character& popup = OpenTitleTab();
        Item& row = Row(popup, kAttend);
        // The label is the count, a slash and the goal of the next level, here 120 over 30, so a
        // met goal shows the full count and is not cut to the goal.
        EXPECT_EQ(TextOf(row, Item::Texts::T_Cost), Define::AddUnit(platform::BigInteger(120), 3, 1) + "/" +
                                                        Define::AddUnit(platform::BigInteger(meta.Goal[1]), 3, 1));
        EXPECT_TRUE(Shows(row, Item::GameObjects::IMG_Badge));
        AppTest::SaveSpy saves;
        Hold(row.Get<Image>(Item::Images::B_LevelUp)->gameObject(), 300);
        EXPECT_EQ(Title(kAttend).Level.Value(), 3);
        EXPECT_FALSE(Shows(row, Item::GameObjects::IMG_Badge));
        EXPECT_TRUE(Greyed(*row.Get<Image>(Item::Images::B_LevelUp)));
        // The whole list of reasons is checked, not one kind, so a save of any cause during the
        // hold would fail this.
        EXPECT_TRUE(saves.reasons.empty()) << "title levels are written by the next save of any cause";
    });
}

TEST_F(TitleTabTest, WearingTogglesTheWornTitleAndAnUnownedTitleCannotBeWorn) {
    AtField([this] {
        Title(5).Level.SetValue(2);
        UI_Character& popup = OpenTitleTab();
        UIs::UI_Title& header = Header(popup);
        EXPECT_EQ(TextOf(header, UIs::UI_Title::Texts::T_MyTitleInfo), "No title");
        Item& owned = Row(popup, 5);
        // The same button puts the title on and takes it off, so the two taps in this test have
        // opposite effects.
        Tap(*owned.Get<GameObject>(Item::GameObjects::B_Equip));
        RunFrames(2);
        // The equipped title is kept as its id, with 0 meaning that none is worn, as the second
        // tap shows.
        EXPECT_EQ(Controller::EquipController::Data().Title.Value(), 5);
        EXPECT_EQ(TextOf(header, UIs::UI_Title::Texts::T_MyTitleInfo), Meta(5).GetNameWithColor());
        EXPECT_EQ(TextOf(header, UIs::UI_Title::Texts::T_MyTitleLevel), "Lv.2");
        EXPECT_EQ(TextOf(owned, Item::Texts::T_Equip), "Worn");
        EXPECT_TRUE(Shows(owned, Item::GameObjects::IMG_Equip));

        Tap(*owned.Get<GameObject>(Item::GameObjects::B_Equip));
        RunFrames(2);
        EXPECT_EQ(Controller::EquipController::Data().Title.Value(), 0);
        EXPECT_EQ(TextOf(header, UIs::UI_Title::Texts::T_MyTitleInfo), "No title");
        // With no title worn the level label is cleared, so the "Lv.2" of the title just taken off
        // does not linger.
        EXPECT_EQ(TextOf(header, UIs::UI_Title::Texts::T_MyTitleLevel), "");
        EXPECT_EQ(TextOf(owned, Item::Texts::T_Equip), "Wear");

        Item& unowned = Row(popup, 6);
        // Confirms the starting point: if title 6 were already owned, wearing it would be allowed
        // and the checks below would test nothing.
        ASSERT_EQ(Title(6).Level.Value(), 0);
        // The row's own condition is asked first, then the real tap is tried, so both the rule and
        // the button that should follow it are covered.
        EXPECT_FALSE(unowned.EquipCondition());
        Tap(*unowned.Get<GameObject>(Item::GameObjects::B_Equip));
        RunFrames(2);
        EXPECT_EQ(Controller::EquipController::Data().Title.Value(), 0) << "a title not owned is never worn";
    });
}

}  // namespace
