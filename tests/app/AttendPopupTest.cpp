/*
 * Checks the monthly attendance calendar, from the claim it makes on opening to what follows its
 * close. Opening it pays today's dia and counts the quest at once, while the toast waits for the
 * stamp's animation, so the tests read balances right away and toasts some frames later. Days are
 * found by their place in a grid of 42 cells, which ties the constants here to the fixture's fixed
 * date. The last two tests cover the daily VIP reward paid on closing and the run that waits until
 * the calendar is gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "PopupChecks.h"
#include "core/Define.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/AttendController.h"
#include "rules/CurrencyController.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/shop/attend/UI_Attend.h"
#include "ui/shop/attend/UI_Attend_Item.h"
#include "userdata/DbUserAttend.h"
#include "userdata/DbUserQuest.h"

namespace {

using Controller::AttendController;
using Controller::CurrencyController;
using Data::CurrencyType;
using engine::GameObject;
using UIs::UI_Attend;
using Cell = UIs::UI_Attend_Item;
using Objects = Cell::Objects;

// The shipped daily attendance quest.
constexpr int kAttendDaily = 1;
// The fixture's first day is Monday 6 May 2024; May 2024 starts on a Wednesday (cell 3).
constexpr int kFirstCell = 3;
// Today's cell is kFirstCell + kToday - 1 = 3 + 6 - 1 = 8, the Monday of the grid's second week.
constexpr int kToday = 6;

platform::BigInteger Dia() { return CurrencyController::I().GetMoneyModel(CurrencyType::Dia).Value(); }
int AttendQuest() { return Data::DbUserQuest::Get(kAttendDaily)->Count.Value(); }
// Takes the expected amount from the game's own rule and not from a fixed number. The cell splits
// into week and weekday: cell 8 gives week 1 and weekday 1, with Sunday as 0.
int DiaOf(int cell) { return Define::GetAttendDia(UI_Attend::GetAttendType(cell / 7, cell % 7)); }

class AttendPopupTest : public AppTest::FieldFixture {
protected:
    UI_Attend& OpenFromMenu() {
        UI_Attend& popup = OpenFromSubMenu<UI_Attend>(UIs::UI_MainRight::Buttons::B_Attend);
        RunFrames(2);
        return popup;
    }
    // Cells are taken by child order under kCellParent, counted from 0, so the index must be from
    // 0 to 41.
    static Cell& CellAt(UI_Attend& popup, int index) {
        GameObject* parent = popup.gameObject().FindChild(UI_Attend::kCellParent);
        return *parent->GetChild(static_cast<std::size_t>(index))->GetComponent<Cell>();
    }
    // Turns a day of May, counted from 1, into its cell: day 2 is 3 + 2 - 1 = 4.
    static Cell& DayCell(UI_Attend& popup, int day) { return CellAt(popup, kFirstCell + day - 1); }
    static bool Shown(Cell& cell, Objects member) { return cell.Get<GameObject>(member)->activeSelf(); }
    static std::string TextOf(Cell& cell, Cell::Texts member) { return cell.Get<engine::ui::Text>(member)->text; }
    // Closes by a direct call, not by a tap on a button; callers run frames afterwards to let the
    // effects of closing happen.
    static void Close(UI_Attend& popup) { popup.ClosePopupUI(); }
};

TEST_F(AttendPopupTest, DrawingTheCalendarClaimsTodayOnceWithItsQuestAndToastAfterTheStamp) {
    AtField([&] {
        const auto& attend = AttendController::Data();
        // These checks pin the date and the unclaimed state that the rest relies on. With another
        // date the cell constants would point at the wrong days.
        ASSERT_EQ(attend.Today.Value(), kToday);
        ASSERT_EQ(attend.CurrentMonth.Value(), 5);
        ASSERT_FALSE(AttendController::I().IsRewarded(kToday));
        // Both values are taken before the popup opens, because opening it already makes the
        // claim.
        const platform::BigInteger before = Dia();
        const int quest = AttendQuest();
        UI_Attend& popup = OpenFromMenu();
        Cell& today = DayCell(popup, kToday);
        EXPECT_TRUE(AttendController::I().IsRewarded(kToday));
        EXPECT_EQ(Dia(), before + platform::BigInteger(DiaOf(kFirstCell + kToday - 1)));
        EXPECT_EQ(AttendQuest(), quest + 1);
        EXPECT_TRUE(Shown(today, Objects::IMG_Checked));
        EXPECT_TRUE(Shown(today, Objects::IMG_CheckToday));
        // An enabled animator marks a stamp that is being made now. On the second opening the mark
        // is still there but its animator is off.
        EXPECT_TRUE(today.Get<GameObject>(Objects::IMG_Checked)->GetComponent<engine::Animator>()->enabled());
        // The toast waits for the stamp's animation event.
        RunFrames(40);
        EXPECT_EQ(AppTest::RewardToastTitle(), "Attendance reward");
        // IDLE_ATTEND_SCREENSHOT names a file to keep the frame in.
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_ATTEND_SCREENSHOT"));
        // Day0 and Day41 are the grid's first and last cells, so the whole calendar has to fit on
        // the screen.
        AppTest::ExpectInsideScreen(&popup.gameObject(), {"G_Attend", "Day0", "Day41", "T_AdTicket"});
        AppTest::CloseRewardToast();
        Close(popup);
        RunFrames(2);

        // The second opening on the same day must change neither the balance nor the quest count.
        const platform::BigInteger claimed = Dia();
        UI_Attend& again = OpenFromMenu();
        EXPECT_EQ(Dia(), claimed);
        EXPECT_EQ(AttendQuest(), quest + 1);
        EXPECT_FALSE(DayCell(again, kToday).Get<GameObject>(Objects::IMG_Checked)->GetComponent<engine::Animator>()->enabled());
    });
}

TEST_F(AttendPopupTest, CellsShowTheirMarksByDayAndOnlyTheMonthsCellsShowRewards) {
    // One cell and what it should show. The cell is a grid index, not a day, and an empty reward
    // means that the text is blank.
    struct Case {
        const char* name;
        int cell;
        bool thisMonth, today, checked, pastButton;
        std::string reward;
    };
    AtField([&] {
        UI_Attend& popup = OpenFromMenu();
        const std::string weekday = "5,000", weekend = "10,000";
        // With the first of May in cell 3, 30 April is cell 2, 4 May is cell 6, today is cell 8,
        // 31 May is cell 33 and 1 June is cell 34. Between them they cover both edges of the month
        // and the days before, on and after today.
        const Case cases[] = {
            {"30 April", kFirstCell - 1, false, false, false, false, ""},
            {"1 May, a missed Wednesday", kFirstCell, true, false, false, true, weekday},
            {"4 May, a missed Saturday", kFirstCell + 3, true, false, false, true, weekend},
            {"today", kFirstCell + kToday - 1, true, true, true, false, weekday},
            {"a day to come", kFirstCell + kToday, true, false, false, false, "15,000"},
            {"31 May", kFirstCell + 30, true, false, false, false, weekday},
            {"1 June", kFirstCell + 31, false, false, false, false, ""},
        };
        for (const Case& c : cases) {
            // Adds the case's name to a failure message, as the checks below are the same lines
            // for every case.
            SCOPED_TRACE(c.name);
            Cell& cell = CellAt(popup, c.cell);
            EXPECT_EQ(cell.isThisMonth(), c.thisMonth);
            EXPECT_EQ(Shown(cell, Objects::IMG_Dimmed), !c.thisMonth);
            EXPECT_EQ(Shown(cell, Objects::IMG_Reward), c.thisMonth);
            EXPECT_EQ(Shown(cell, Objects::IMG_CheckToday), c.today);
            EXPECT_EQ(Shown(cell, Objects::IMG_Checked), c.checked);
            EXPECT_EQ(Shown(cell, Objects::B_PastReward), c.pastButton);
            EXPECT_EQ(TextOf(cell, Cell::Texts::T_Reward), c.reward);
        }
        // Cells outside the month still carry their own day numbers. Cell 0 lies three days before
        // 1 May, which is 28 April.
        EXPECT_EQ(TextOf(CellAt(popup, 0), Cell::Texts::T_Day), "28");
        EXPECT_EQ(TextOf(CellAt(popup, kFirstCell - 1), Cell::Texts::T_Day), "30");
        EXPECT_EQ(TextOf(CellAt(popup, kFirstCell + 31), Cell::Texts::T_Day), "1");
        // Without tickets the ticket warning stays hidden.
        EXPECT_FALSE(popup.Get<GameObject>(UI_Attend::Objects::T_Warning)->activeSelf());
    });
}

TEST_F(AttendPopupTest, WithTheAdRemovalAMissedDayIsClaimedOnceForADoubleTapAndCountsForNoQuest) {
    AtField([&] {
        // Granted before the calendar opens, so the cells are drawn with the gift picture in place
        // of the advertisement's.
        CurrencyController::I().GetReward(CurrencyType::AdSkip, 1, 0);
        UI_Attend& popup = OpenFromMenu();
        Cell& missed = DayCell(popup, 2);
        GameObject* button = missed.Get<GameObject>(Objects::B_PastReward);
        const auto* icon = button->FindChild(Cell::kAdImage)->GetComponent<engine::ui::Image>();
        // Stops the test on a null sprite, since the next line reads its name.
        ASSERT_NE(icon->sprite, nullptr);
        EXPECT_EQ(icon->sprite->name, Cell::kGiftSprite);
        // Taken after opening, when today's claim is already paid and counted, so that any
        // difference below comes from the missed day alone.
        const platform::BigInteger before = Dia();
        const int quest = AttendQuest();
        // Two calls in a row and then a tap make three attempts at the same day; just one of them
        // may pay.
        missed.GetRewardByAd();
        missed.GetRewardByAd();
        Tap(*button);
        RunFrames(20);
        // Day 2 is cell 3 + 2 - 1 = 4, written here as kFirstCell + 1.
        EXPECT_EQ(Dia(), before + platform::BigInteger(DiaOf(kFirstCell + 1)));
        EXPECT_TRUE(AttendController::I().IsRewarded(2));
        EXPECT_EQ(AttendQuest(), quest);
        EXPECT_FALSE(Shown(missed, Objects::B_PastReward));
        EXPECT_TRUE(Shown(missed, Objects::IMG_Checked));
        EXPECT_EQ(AppTest::RewardToastTitle(), "Attendance reward");
    });
}

TEST_F(AttendPopupTest, ClosingFromTheMenuPaysTheDailyVipRewardOncePerDayChangeAndStartsNoRun) {
    AtField([&] {
        // Created before the first close and kept to the end, so its count covers both closings.
        AppTest::SaveSpy saves;
        CurrencyController& wallet = CurrencyController::I();
        wallet.GetReward(CurrencyType::VipBenefit, 1, 0);
        ASSERT_TRUE(wallet.Have(CurrencyType::VipBenefit));
        // Stands for one day change that has not been paid yet; paying the reward sets it back to
        // 0.
        wallet.dayDiff = 1;
        Close(OpenFromMenu());
        // Read directly after the close, before more frames run. The comparison at the end
        // therefore shows that no dia was added later, neither in those frames nor by the second
        // closing.
        const platform::BigInteger afterClose = Dia();
        RunFrames(40);
        EXPECT_EQ(wallet.dayDiff, 0);
        EXPECT_EQ(saves.Count(FORCESAVE::VIP), 1);
        EXPECT_EQ(AppTest::RewardToastTitle(), "VIP daily reward");
        AppTest::CloseRewardToast();

        // The same steps with dayDiff now at 0: the balance and the number of VIP saves have to
        // stay as they were.
        Close(OpenFromMenu());
        RunFrames(40);
        EXPECT_EQ(Dia(), afterClose);
        EXPECT_EQ(saves.Count(FORCESAVE::VIP), 1);
    });
}

TEST_F(AttendPopupTest, AReturningPlayersStartOpensTheCalendarFirstAndTheRunWaitsForItsClose) {
    // An empty first visit makes the next one the start of a player who has been here before.
    AtField([] {});
    AtField([&] {
        // Nothing was tapped to get here, so the calendar must have opened by itself and made
        // today's claim.
        auto* attend = Managers::Manager::UI()->GetPopupUI<UI_Attend>();
        ASSERT_NE(attend, nullptr);
        EXPECT_TRUE(AttendController::I().IsRewarded(kToday));
        Managers::Game::FieldManager& field = *Managers::Manager::Field();
        RunFrames(60);
        // IsGameOver also holds while no run has started yet, which is how the test sees that the
        // run is waiting.
        EXPECT_TRUE(field.IsGameOver()) << "no run while the calendar shows";
        AppTest::CloseRewardToast();
        Close(*attend);
        RunFrames(30);
        EXPECT_FALSE(field.IsGameOver());
    });
}

}  // namespace
