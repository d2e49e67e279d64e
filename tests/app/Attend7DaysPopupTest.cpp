/*
 * Drives the seven-day attendance popup in a running game and checks its claim, its reward rows
 * and its closing when the event changes. A test sets the event's state with RunEvent, opens the
 * popup through the menu and then lets frames pass, because the payment and the toast come at
 * different points of the animation. Results are read back from the shared attendance row, the dia
 * balance and the active flags of the popup's objects. The frame counts are part of the checks, so
 * a change to the animation's length can move them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "PopupChecks.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "data/DbAttendEvent.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/EventAttendController.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/shop/attend/UI_Attend.h"
#include "ui/shop/events/UI_Attend7Days.h"
#include "ui/shop/events/UI_Attend7Days_Item.h"
#include "userdata/DbUserEventAttend.h"

namespace {

using Controller::EventAttendController;
using Data::CurrencyType;
using engine::GameObject;
using UIs::UI_Attend7Days;
using Row = UIs::UI_Attend7Days_Item;

// The shipped event 1; its fourth reward is 50 dia, its seventh 300 dia and 10 weapon tickets.
constexpr int kEvent = 1;

// Returns a copy, so a stored result keeps the old balance and can be compared after a claim.
platform::BigInteger Dia() { return Controller::CurrencyController::I().GetMoneyModel(CurrencyType::Dia).Value(); }

class Attend7DaysPopupTest : public AppTest::FieldFixture {
protected:
    // The event running with three days claimed and today's claim open.
    void RunEvent(int claimed) {
        Data::DbUserEventAttend& row = EventAttendController::Data();
        row.CurrentId.SetValue(kEvent);
        // The count is of days already paid, so the next claim belongs to the row at this index: 3
        // leads to day 4, Items()[3].
        row.RewardedCount.SetValue(claimed);
        row.CanRewarded.SetValue(true);
        RunFrames(2);
    }
    // Opens it from the sub-menu's event entry, as the player does.
    UI_Attend7Days& OpenFromMenu() {
        auto* right = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainRight>();
        Tap(right->Get<engine::ui::Button>(UIs::UI_MainRight::Buttons::B_SubMenu)->gameObject());
        Tap(*right->Get<GameObject>(UIs::UI_MainRight::GameObjects::B_AttendEvent));
        RunFrames(2);
        auto* popup = Managers::Manager::UI()->GetPopupUI<UI_Attend7Days>();
        // An exception ends the test here, since the ASSERT macros only work in functions that
        // return void.
        if (!popup) throw std::logic_error("UI_Attend7Days did not open");
        return *popup;
    }
    // Reads the object's own flag, whether or not its parents show; the path has to exist below
    // the row.
    static bool Cleared(Row& row) { return row.gameObject().FindChild(Row::kClear)->activeSelf(); }
    static bool Shown(Row& row, const std::string& path) { return row.gameObject().FindChild(path)->activeSelf(); }
};

TEST_F(Attend7DaysPopupTest, OpeningClaimsTheNextDayThroughItsAnimationAndStampsItBeforeTheToast) {
    AtField([&] {
        RunEvent(3);
        const platform::BigInteger before = Dia();
        UI_Attend7Days& popup = OpenFromMenu();
        ASSERT_EQ(popup.Items().size(), 7u);
        EXPECT_EQ(EventAttendController::Data().RewardedCount.Value(), 3) << "the claim waits for the animation";
        // Lands between two moments: the claim is already paid, but the mark is still larger than
        // its final size and the toast has not come.
        RunFrames(24);
        EXPECT_EQ(EventAttendController::Data().RewardedCount.Value(), 4);
        EXPECT_FALSE(EventAttendController::Data().CanRewarded.Value());
        EXPECT_EQ(Dia(), before + platform::BigInteger(50));
        const GameObject* check = popup.Items()[3]->gameObject().FindChild(Row::kCheck);
        EXPECT_GT(check->transform().localScale.x, 1.0f) << "the mark is still stamping in";
        EXPECT_NE(AppTest::RewardToastTitle(), "Attendance reward");
        RunFrames(40);
        EXPECT_FLOAT_EQ(check->transform().localScale.x, 1.0f);
        EXPECT_EQ(AppTest::RewardToastTitle(), "Attendance reward");
        // Days count from 1 and Items from 0. Three earlier days plus today's claim clear days 1
        // to 4 and leave 5 to 7 open.
        for (int day = 1; day <= 7; ++day) EXPECT_EQ(Cleared(*popup.Items()[day - 1]), day <= 4) << "day " << day;
        // IDLE_ATTEND7_SCREENSHOT names a file to keep the frame in.
        AppTest::CloseRewardToast();
        // getenv gives a null pointer when the variable is unset, and DrawFrame receives it as it
        // is.
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_ATTEND7_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&popup.gameObject(), {"Day1", "Day7", "T_RemoveTime", "B_Close"});
        Tap(*popup.gameObject().FindChild(UI_Attend7Days::kClose));
        RunFrames(2);
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UI_Attend7Days>(), nullptr);

        // Taken after the first claim, so that a second payment would show as a difference. The 60
        // frames below are far more than the first claim needed.
        const platform::BigInteger claimed = Dia();
        OpenFromMenu();
        RunFrames(60);
        EXPECT_EQ(Dia(), claimed) << "a second opening the same day claims nothing";
        EXPECT_EQ(EventAttendController::Data().RewardedCount.Value(), 4);
    });
}

TEST_F(Attend7DaysPopupTest, RowsShowTheirRewardsAndTheEventWithoutACostumeHasNoInformationPanel) {
    AtField([&] {
        RunEvent(0);
        UI_Attend7Days& popup = OpenFromMenu();
        Row& first = *popup.Items()[0];
        Row& last = *popup.Items()[6];
        EXPECT_EQ(first.gameObject().FindChild(Row::kDays)->GetComponent<engine::ui::Text>()->text, "Day 1");
        EXPECT_TRUE(Shown(first, Row::RewardImage(1)));
        EXPECT_FALSE(Shown(first, Row::RewardImage(2))) << "one reward shows one image";
        EXPECT_FALSE(Shown(first, Row::kItemCell)) << "a currency needs no item cell";
        EXPECT_EQ(first.gameObject().FindChild(Row::RewardCount(1))->GetComponent<engine::ui::Text>()->text, "50");
        EXPECT_TRUE(Shown(last, Row::RewardImage(2)));
        EXPECT_EQ(last.gameObject().FindChild(Row::RewardCount(2))->GetComponent<engine::ui::Text>()->text, "10");
        // The panel is tried in two ways: by a tap on a row and by a direct call that asks for it
        // to be shown. It must stay hidden both times.
        GameObject* info = popup.Get<GameObject>(UI_Attend7Days::Objects::UI_ItemInfo);
        Tap(first.gameObject());
        EXPECT_FALSE(info->activeSelf());
        popup.OnOffInfoPopup(true);
        EXPECT_FALSE(info->activeSelf());
    });
}

TEST_F(Attend7DaysPopupTest, ANewEventClosesThePopupEvenUnderAnotherAndLeavesThatOneOpen) {
    AtField([&] {
        RunEvent(1);
        OpenFromMenu();
        // Writes the id straight into the live row while the popup is open; the frames after it
        // give the popup time to notice and close.
        EventAttendController::Data().CurrentId.SetValue(kEvent + 1);
        RunFrames(3);
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UI_Attend7Days>(), nullptr);

        // Opened again while event 2 is current, so that setting the id back to kEvent below is
        // once more a change.
        OpenFromMenu();
        Managers::Base::UIManager& ui = *Managers::Manager::UI();
        ASSERT_NE(ui.ShowPopupUI<UIs::UI_Attend>(), nullptr);
        // Counted with both popups open. One fewer afterwards, together with the two lookups,
        // proves that just the lower one closed.
        const int open = ui.PopupCount();
        EventAttendController::Data().CurrentId.SetValue(kEvent);
        RunFrames(3);
        EXPECT_EQ(ui.PopupCount(), open - 1);
        EXPECT_EQ(ui.GetPopupUI<UI_Attend7Days>(), nullptr);
        EXPECT_NE(ui.GetPopupUI<UIs::UI_Attend>(), nullptr);
    });
}

}  // namespace
