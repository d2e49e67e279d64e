/*
 * Plays the quest popup in the running game: the tests write quest counts into the user data, open
 * the popup from the sub menu, tap its tabs and claim buttons and read back what it shows. A
 * change made while the popup is open needs a couple of frames before its rows and badges are
 * read. A claim is judged from several sides, by the wallet, the reward toast and the save line in
 * the log. The reward toast takes touches while it shows, so it has to be closed before the next
 * tap. Expected amounts follow the shipped quest table, so a change to that table must be carried
 * over here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "PopupChecks.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/DbQuest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/QuestController.h"
#include "ui/TabLook.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/hud/notices/UI_RewardToast.h"
#include "ui/world/quest/UI_Quest.h"
#include "ui/world/quest/UI_Quest_Item.h"
#include "userdata/DbUserQuest.h"

namespace {

using Data::CurrencyType;
using engine::GameObject;
using platform::BigInteger;
using UIs::UI_Quest;
using UIs::UI_Quest_Item;
using Images = UI_Quest::Images;
using Objects = UI_Quest::Objects;
using Row = UI_Quest_Item;

// Quests of the shipped table.
constexpr int kAttendDaily = 1;
// The daily quests from here to kAllDaily are claimed together in one test. They pay three
// currencies with Dia occurring twice, which is what shows that equal currencies are added into
// one line.
constexpr int kKillDaily = 3;    // Gold 30000 for 500 kills
constexpr int kAdDaily = 4;      // Dia 50 for 3 advertisements
constexpr int kDungeonDaily = 6;  // AwakeningStone 30 for 3 clears
constexpr int kAllDaily = 7;     // Dia 100 for 6 daily claims
constexpr int kAttendWeekly = 8;
// The goal can be met several times over: a count of 35 pays 3 x 10 Dia and leaves 5 kills.
constexpr int kBossRepeat = 13;  // Dia 10 for every 10 boss kills

// LogCount compares whole lines for equality, so this has to match the logged save line character
// for character.
constexpr const char* kQuestSave = ">>>>>>>> [저장시도] : QUEST_REWARD";

// Writes the progress directly, without playing the kills or clears that would raise it. Reaching
// the goal here does not claim anything.
void SetCount(int id, int count) { Data::DbUserQuest::Get(id)->Count.SetValue(count); }

// AwakeningStone is kept in the wallet's stone model and the other currencies used here in its
// money model, so the lookup has to branch before it reads the balance.
BigInteger Held(CurrencyType currency) {
    auto& wallet = Controller::CurrencyController::I();
    return currency == CurrencyType::AwakeningStone ? wallet.GetStoneModel(currency).Value()
                                                    : wallet.GetMoneyModel(currency).Value();
}

// A missing image or sprite gives an empty name, so a comparison fails with a readable message
// instead of dereferencing null.
std::string SpriteName(const engine::ui::Image* image) {
    return image && image->sprite ? image->sprite->name : std::string();
}

class QuestPopupTest : public AppTest::FieldFixture {
protected:
    // Goes through the menu button a player would use, so the opening tab is the popup's own
    // choice.
    UI_Quest& OpenFromMenu() { return OpenFromSubMenu<UI_Quest>(UIs::UI_MainRight::Buttons::B_Quest); }
    void TapTab(UI_Quest& popup, Images tab) { Tap(popup.Get<engine::ui::Image>(tab)->gameObject()); }

    // Returns the rows in child order, which is their order in the list. The parent may hold
    // nothing but quest rows, because a child without the component would be entered as null.
    static std::vector<Row*> Rows(UI_Quest& popup, const char* parent) {
        std::vector<Row*> rows;
        GameObject* list = popup.gameObject().FindChild(parent);
        for (std::size_t i = 0; i < list->childCount(); ++i) rows.push_back(list->GetChild(i)->GetComponent<Row>());
        return rows;
    }
    // Searches the whole popup instead of one list, so a quest is found by id without knowing its
    // cycle or its present place.
    static Row& RowOf(UI_Quest& popup, int id) {
        for (Row* row : popup.gameObject().GetComponentsInChildren<Row>(true)) {
            if (row->Quest()->Id() == id) return *row;
        }
        throw std::logic_error("no row for quest " + std::to_string(id));
    }
    static std::string ResetText(UI_Quest& popup) {
        return popup.gameObject().FindChild(UI_Quest::kResetTime)->GetComponent<engine::ui::Text>()->text;
    }
    static std::string TextOf(const Row& row, Row::Texts text) { return row.Get<engine::ui::Text>(text)->text; }
    static bool Shown(const Row& row, Row::Objects member) {
        return row.Get<GameObject>(member)->activeSelf();
    }
    // The currency icons of the reward toast's shown cells, in order.
    static std::vector<std::string> ToastIcons() {
        // Hidden cells are skipped because a toast can hold more cells than it has rewards to
        // show. With no toast the loop condition fails at once and the list stays empty.
        std::vector<std::string> icons;
        UIs::UI_RewardToast* toast = AppTest::RewardToast();
        for (std::size_t i = 0; toast && i < toast->CellCount(); ++i) {
            UIs::UI_RewardToast_Item* cell = toast->Cell(i);
            if (!cell->gameObject().activeSelf()) continue;
            icons.push_back(SpriteName(cell->Get<engine::ui::Image>(UIs::UI_RewardToast_Item::Images::IMG_Reward)));
        }
        return icons;
    }
    // Takes the expected sprite name from the currency table, so the icon checks follow a renamed
    // resource.
    static std::string Icon(CurrencyType currency) { return Data::DbCurrency::Get(currency)->GetResourceName(0); }
};

TEST_F(QuestPopupTest, TheSubMenuOpensItOnTheRepeatTabWithARowPerQuestAndEachTabShowsItsListAndReset) {
    struct Case {
        Images tab;
        Objects view;
        std::string resetText;
    };
    AtField([&] {
        // One full goal gives the drawn frame a quest that can be claimed.
        SetCount(kBossRepeat, 10);
        UI_Quest& popup = OpenFromMenu();
        // Drawn over the field; IDLE_QUEST_SCREENSHOT names a file to keep the frame in.
        RunFrames(30);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_QUEST_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&popup.gameObject(), {"B_RepeatTab", "B_DailyTab", "B_WeeklyTab", "B_GetAll",
                                                         "T_ResetTime", "UI_Quest_Item", "T_Progress"});
        EXPECT_EQ(popup.CurOpened(), Images::B_RepeatTab);
        EXPECT_TRUE(popup.Get<GameObject>(Objects::V_Repeat)->activeSelf());
        EXPECT_FALSE(popup.Get<GameObject>(Objects::V_Daily)->activeSelf());
        EXPECT_FALSE(popup.Get<GameObject>(Objects::V_Weekly)->activeSelf());
        EXPECT_EQ(ResetText(popup), "");
        // One row per quest of each cycle, in the table's order.
        std::map<const char*, std::vector<int>> expected;
        // The expected lists are built from the table, so an added quest needs no change here. The
        // map is keyed by pointer and compares addresses, not text, which works because the same
        // three parent constants are used for storing and for looking up.
        Data::DbQuest::ForEach([&](const Data::DbQuest& quest) {
            const char* parent = quest.Cycle == Data::QuestCycleType::Repeat  ? UI_Quest::kRepeatParent
                                 : quest.Cycle == Data::QuestCycleType::Daily ? UI_Quest::kDailyParent
                                                                              : UI_Quest::kWeeklyParent;
            expected[parent].push_back(quest.Id);
        });
        // Comparing the id lists checks the number of rows, their order and their cycle together.
        for (const auto& [parent, ids] : expected) {
            std::vector<int> shown;
            for (Row* row : Rows(popup, parent)) shown.push_back(row->Quest()->Id());
            EXPECT_EQ(shown, ids) << parent;
            EXPECT_EQ(TextOf(*Rows(popup, parent)[0], Row::Texts::T_Name),
                      Utils::LocalString::Get(Data::DbQuest::Get(ids[0])->NameId));
        }

        // The repeat tab expects an empty reset text. Were the daily or weekly text empty too, the
        // loop below could not tell a missing line from a correct one.
        ASSERT_NE(StringMaker::GetResetTime(UI_Quest::kDailyResetText), "");
        ASSERT_NE(StringMaker::GetResetTime(UI_Quest::kWeeklyResetText), "");
        // The popup starts on the repeat tab, so this order makes every step a real change and
        // ends where it began.
        const std::vector<Case> cases{
            {Images::B_WeeklyTab, Objects::V_Weekly, StringMaker::GetResetTime(UI_Quest::kWeeklyResetText)},
            {Images::B_DailyTab, Objects::V_Daily, StringMaker::GetResetTime(UI_Quest::kDailyResetText)},
            {Images::B_RepeatTab, Objects::V_Repeat, ""},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(engine::ui::BindNames<Images>()[static_cast<std::size_t>(c.tab)]));
            // Has to be read before the tap, because it names the tab whose button must fall back
            // to the closed look.
            const Images before = *popup.CurOpened();
            TapTab(popup, c.tab);
            EXPECT_EQ(popup.CurOpened(), c.tab);
            EXPECT_TRUE(popup.Get<GameObject>(c.view)->activeSelf());
            EXPECT_EQ(ResetText(popup), c.resetText);
            // Both buttons are checked after each change, the new one for the raised look and the
            // previous one for the plain look, so two tabs cannot appear open together.
            const auto* open = popup.Get<engine::ui::Image>(c.tab);
            const auto* closed = popup.Get<engine::ui::Image>(before);
            EXPECT_EQ(SpriteName(open), UIs::TabLook::kOpenSprite);
            EXPECT_FLOAT_EQ(open->gameObject().transform().localPosition.y, UIs::TabLook::kOpenHeight);
            EXPECT_EQ(SpriteName(closed), UIs::TabLook::kSprite);
            EXPECT_FLOAT_EQ(closed->gameObject().transform().localPosition.y, UIs::TabLook::kHeight);
        }
        // The open tab's button changes nothing.
        TapTab(popup, Images::B_RepeatTab);
        EXPECT_TRUE(popup.Get<GameObject>(Objects::V_Repeat)->activeSelf());

        // The rows follow the language.
        Row& first = *Rows(popup, UI_Quest::kRepeatParent)[0];
        const std::string english = TextOf(first, Row::Texts::T_Name);
        // No frame runs between the change and the reads, so the text has to follow the locale at
        // once.
        engine::Localization::Current().SetLocale("ko");
        EXPECT_NE(TextOf(first, Row::Texts::T_Name), english);
        EXPECT_EQ(TextOf(first, Row::Texts::T_Name), Utils::LocalString::Get(first.Quest()->Meta()->NameId));
        // The locale belongs to the current localization, not to the popup, so it is put back
        // before the test goes on.
        engine::Localization::Current().SetLocale("en");

        // The backdrop around the panel closes it.
        TapAt({5, 5});
        RunFrames(2);
        // The popup is gone from here on, so the references popup and first must not be used any
        // more.
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UI_Quest>(), nullptr);
    });
}

TEST_F(QuestPopupTest, ARepeatQuestPaysEveryFullGoalOnceAndKeepsTheRemainderWithTheClaimGreyed) {
    AtField([&] {
        UI_Quest& popup = OpenFromMenu();
        Row& row = RowOf(popup, kBossRepeat);
        const auto* button = row.Get<engine::ui::Image>(Row::Images::B_GetReward);
        // A count of zero is the refused state: grey button, no badge and the label for a quest
        // that is not done.
        EXPECT_EQ(TextOf(row, Row::Texts::T_Progress), "0/10");
        EXPECT_TRUE(AppTest::Greyed(button));
        EXPECT_FALSE(Shown(row, Row::Objects::IMG_Badge));
        EXPECT_EQ(TextOf(row, Row::Texts::T_Get), Utils::LocalString::Get(Row::kNotDoneText));

        // Chosen to be neither below the goal nor a multiple of it: 35 holds three full goals of
        // 10 and a remainder of 5.
        SetCount(kBossRepeat, 35);
        RunFrames(2);
        EXPECT_EQ(TextOf(row, Row::Texts::T_Progress), "35/10");
        // 35 / 10 would stretch the bar to 3.5, so the scale has to stop at 1.
        EXPECT_FLOAT_EQ(row.Get<engine::ui::Image>(Row::Images::IMG_Process)->gameObject().transform()
                            .localScale.x, 1.0f);
        // The label shows what a claim would pay now, 3 x 10 = 30. Below the goal it shows the 10
        // of a single goal.
        EXPECT_EQ(TextOf(row, Row::Texts::T_Reward), "30");
        EXPECT_FALSE(AppTest::Greyed(button));
        EXPECT_TRUE(Shown(row, Row::Objects::IMG_Badge));
        EXPECT_EQ(TextOf(row, Row::Texts::T_Get), Utils::LocalString::Get(Row::kClaimText));
        EXPECT_TRUE(popup.Get<GameObject>(Objects::IMG_RepeatBadge)->activeSelf());
        EXPECT_FALSE(AppTest::Greyed(popup.Get<engine::ui::Image>(Images::B_GetAll)));

        // The balance and the log capture both start right before the tap, so earlier gains and
        // saves stay out of the comparison.
        const BigInteger dia = Held(CurrencyType::Dia);
        engine::LogCapture log;
        Tap(button->gameObject());
        RunFrames(2);
        EXPECT_EQ(Held(CurrencyType::Dia), dia + 30);
        EXPECT_EQ(AppTest::RewardToastTitle(), Utils::LocalString::Get(Row::kRewardToastText));
        EXPECT_EQ(ToastIcons(), std::vector{Icon(CurrencyType::Dia)});
        // Three goals are paid by one tap, but they are saved together.
        EXPECT_EQ(AppTest::LogCount(log, kQuestSave), 1);
        // The claim takes off the 30 paid kills and keeps 5, so the bar stands at 5 / 10 = 0.5.
        EXPECT_EQ(TextOf(row, Row::Texts::T_Progress), "5/10");
        EXPECT_FLOAT_EQ(row.Get<engine::ui::Image>(Row::Images::IMG_Process)->gameObject().transform()
                            .localScale.x, 0.5f);
        EXPECT_EQ(TextOf(row, Row::Texts::T_Reward), "10");
        EXPECT_TRUE(AppTest::Greyed(button));
        EXPECT_TRUE(Shown(row, Row::Objects::B_GetReward)) << "a repeat quest is never done";
        EXPECT_FALSE(Shown(row, Row::Objects::IMG_Complete));
        EXPECT_FALSE(popup.Get<GameObject>(Objects::IMG_RepeatBadge)->activeSelf());

        // Refused while under the goal: nothing is paid or saved.
        AppTest::CloseRewardToast();
        // The toast has to be closed by now. Otherwise it would take this tap, and the unchanged
        // balance would say nothing about the button.
        Tap(button->gameObject());
        RunFrames(2);
        EXPECT_EQ(Held(CurrencyType::Dia), dia + 30);
        EXPECT_EQ(AppTest::LogCount(log, kQuestSave), 1);
    });
}

TEST_F(QuestPopupTest, AClaimedDailyQuestMovesToTheEndAndAfterTheDailyResetOffersItsClaimThere) {
    AtField([&] {
        // One day of attendance is the whole goal, so the quest can be claimed as soon as the
        // popup opens.
        SetCount(kAttendDaily, 1);
        UI_Quest& popup = OpenFromMenu();
        TapTab(popup, Images::B_DailyTab);
        Row& row = RowOf(popup, kAttendDaily);
        // The quest starts at the top of its list, so the later move to the end is visible.
        EXPECT_EQ(row.gameObject().GetSiblingIndex(), 0);
        EXPECT_TRUE(popup.Get<GameObject>(Objects::IMG_DailyBadge)->activeSelf());
        Tap(*row.Get<GameObject>(Row::Objects::B_GetReward));
        RunFrames(2);
        // Sibling indices count from 0, so the last row sits at the child count less one.
        const int last = static_cast<int>(row.gameObject().parent()->childCount()) - 1;
        EXPECT_EQ(row.gameObject().GetSiblingIndex(), last);
        EXPECT_TRUE(Shown(row, Row::Objects::IMG_Complete));
        EXPECT_FALSE(Shown(row, Row::Objects::B_GetReward));
        EXPECT_FALSE(popup.Get<GameObject>(Objects::IMG_DailyBadge)->activeSelf());

        // Hands the controller a time one day ahead and a difference of one day, so the reset runs
        // without waiting or moving the server clock.
        Controller::QuestController::I().HandleDayDiff(ServerClock::Now() + platform::TimeSpan(1, 0, 0, 0), 1);
        RunFrames(2);
        // The reset clears the claim but does not sort the open list again.
        EXPECT_EQ(row.gameObject().GetSiblingIndex(), last);
        EXPECT_TRUE(Shown(row, Row::Objects::B_GetReward));
        EXPECT_FALSE(Shown(row, Row::Objects::IMG_Complete));
        // The count falls back to zero, so the claim button returns in its grey state.
        EXPECT_EQ(TextOf(row, Row::Texts::T_Progress), "0/1");
        EXPECT_TRUE(AppTest::Greyed(row.Get<engine::ui::Image>(Row::Images::B_GetReward)));
    });
}

TEST_F(QuestPopupTest, ClaimAllTakesTheOpenTabsQuestsOnlyWithOneLinePerCurrencyInTheOrderTheyFirstOccur) {
    AtField([&] {
        SetCount(kKillDaily, 500);
        SetCount(kAdDaily, 3);
        SetCount(kDungeonDaily, 3);
        SetCount(kAllDaily, 6);
        // The repeat and weekly quests are complete as well. They are the control group that the
        // claim on the daily tab must leave alone.
        SetCount(kBossRepeat, 10);
        SetCount(kAttendWeekly, 5);
        UI_Quest& popup = OpenFromMenu();
        TapTab(popup, Images::B_DailyTab);
        // A badge reports its own list whether or not that tab is open.
        for (Objects badge : {Objects::IMG_RepeatBadge, Objects::IMG_DailyBadge, Objects::IMG_WeeklyBadge}) {
            EXPECT_TRUE(popup.Get<GameObject>(badge)->activeSelf());
        }
        const BigInteger gold = Held(CurrencyType::Gold);
        const BigInteger dia = Held(CurrencyType::Dia);
        const BigInteger stones = Held(CurrencyType::AwakeningStone);
        engine::LogCapture log;
        auto* getAll = popup.Get<engine::ui::Image>(Images::B_GetAll);
        Tap(getAll->gameObject());
        RunFrames(2);
        EXPECT_EQ(Held(CurrencyType::Gold), gold + 30000);
        // 50 from the advertisement quest and 100 from the quest for daily claims.
        EXPECT_EQ(Held(CurrencyType::Dia), dia + 150);
        EXPECT_EQ(Held(CurrencyType::AwakeningStone), stones + 30);
        EXPECT_EQ(AppTest::RewardToastTitle(), Utils::LocalString::Get(Row::kRewardToastText));
        // Going by the table, Gold comes first, then Dia, then AwakeningStone. The Dia of the last
        // quest joins the second cell and opens no fourth.
        EXPECT_EQ(ToastIcons(), (std::vector{Icon(CurrencyType::Gold), Icon(CurrencyType::Dia),
                                             Icon(CurrencyType::AwakeningStone)}));
        EXPECT_EQ(AppTest::LogCount(log, kQuestSave), 1);
        for (int id : {kKillDaily, kAdDaily, kDungeonDaily, kAllDaily}) {
            EXPECT_TRUE(Data::DbUserQuest::Get(id)->IsRewarded.Value()) << id;
        }
        // Still claimable means that neither was paid or marked by the daily claim.
        EXPECT_TRUE(Data::DbUserQuest::Get(kBossRepeat)->CanRewarded());
        EXPECT_TRUE(Data::DbUserQuest::Get(kAttendWeekly)->CanRewarded());
        EXPECT_FALSE(popup.Get<GameObject>(Objects::IMG_DailyBadge)->activeSelf());
        EXPECT_TRUE(popup.Get<GameObject>(Objects::IMG_RepeatBadge)->activeSelf());
        // The grey state depends on the open tab alone, since two quests on other tabs are still
        // waiting.
        EXPECT_TRUE(AppTest::Greyed(getAll));

        // With nothing left on the tab the button does nothing.
        AppTest::CloseRewardToast();
        Tap(getAll->gameObject());
        RunFrames(2);
        EXPECT_EQ(Held(CurrencyType::Dia), dia + 150);
        EXPECT_EQ(AppTest::LogCount(log, kQuestSave), 1);
        // Another tab with a claimable quest lights it again.
        TapTab(popup, Images::B_WeeklyTab);
        // It is the same button object on each tab, so the pointer taken on the daily tab still
        // serves here.
        EXPECT_FALSE(AppTest::Greyed(getAll));
    });
}

}  // namespace
