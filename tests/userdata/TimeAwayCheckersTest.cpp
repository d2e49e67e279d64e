/*
 * Checks that a day change resets the right rows and that time spent in the background shortens
 * the running countdowns. The fixture creates the live rows, hands them to the hub through its
 * slots and replaces the server clock with a settable one. The first test passes made-up dates
 * straight to the day-change manager; the second leaves and returns through the engine and
 * compares the time left. In both, the wallet is loaded before Manager::Init().
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "WalletTest.h"
#include "core/BackgroundManager.h"
#include "core/DayDiffManager.h"
#include "core/Define.h"
#include "core/FieldSlots.h"
#include "core/Manager.h"
#include "core/HubSlots.h"
#include "core/ServerClock.h"
#include "core/ServerTimeStub.h"
#include "core/TimeAwayHooks.h"
#include "data/DbAttendEvent.h"
#include "data/DbSeasonPass.h"
#include "engine/GameObject.h"
#include "userdata/DbUserAttend.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEventAttend.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserSeasonPass.h"
#include "userdata/DbUserWisdom.h"
#include "userdata/TimeAwayCheckers.h"

namespace {

using Data::CurrencyType;
using Data::DbUserBookshelf;
using Data::DbUserCurrency;
using Managers::Manager;
using platform::DateTime;
using UserDataTest::Utc;

// The live rows with resets, plugged into a hub made with the real background and day-change
// managers. The rows are built before the hub, as at login; the hub goes before they change.
class TimeAwayCheckersTest : public WalletTest::WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        using enum Data::PlayType;
        using WalletTest::Play;
        // FreePassion and the book time below feed the countdowns of the second test. The training
        // ground reset day of 1 goes with the Monday on which the first test expects that stage to
        // return to 0.
        UserDataTest::LoadTable<Data::DbPlay>({Play(DungeonTicketCharging, 2), Play(DungeonTicketMaxCharging, 5),
                                               Play(DungeonTicketMaxHave, 10), Play(BookReduceTimeByAd, 600),
                                               Play(FreePassion, 100), Play(TrainingGroundResetDay, 1)});
        UserDataTest::LoadTable<Data::DbBook>({WalletTest::BookRow(CurrencyType::SealedBook1, 3600)});
        // There is no season pass and no attend event, so the rows for them take part in the day
        // change without a matching design row.
        UserDataTest::LoadTable<Data::DbSeasonPass>({});
        UserDataTest::LoadTable<Data::DbAttendEvent>({});
        // Each row keeps its own reset date, as the snapshot does.
        Data::DbUserAttend().Set(std::nullopt);
        Data::DbUserLevel().Set(std::nullopt);
        Data::DbUserSeasonPass().Set(std::nullopt);
        Data::DbUserEventAttend().Set(std::nullopt);
        Data::DbUserWisdom().Set(std::nullopt);

        hub_.setDefine = {};
        hub_.PlugTimeAwayManagers();
        hub_.timeAway.backgroundCheckers = Data::WalletBackgroundCheckers;
        // The rows, in the game's order; the quest and drop-event rules are not part of this test.
        hub_.timeAway.dayDiffCheckers = [] {
            return std::vector<Utils::IDayDiffChecker*>{Data::DbUserCurrency::Get(0), Data::DbUserAttend::Get(0),
                                                        Data::DbUserLevel::Get(0), Data::DbUserSeasonPass::Get(0),
                                                        Data::DbUserEventAttend::Get(0), Data::DbUserWisdom::Get(0)};
        };
        // Captures the fixture and reads now_ on every call, so assigning now_ moves the clock.
        // TearDown removes it before the fixture is gone.
        CoreTest::SetServerTime([this] { return now_; });
        // The scene needs no content, but it must be registered under this name for
        // LoadScene("Field") in the second test.
        engine_.scenes().Register("Field", [] {});
    }

    void TearDown() override {
        // The hub goes first, while the rows it refers to are still there. The check is needed
        // because the first test has already destroyed its own hub.
        if (Manager::Exists()) engine::GameObject::Destroy(&Manager::Instance()->gameObject());
        CoreTest::SetServerTime({});
        WalletFixture::TearDown();
    }

    DateTime now_ = Utc(2024, 3, 1, 12);
    CoreTest::FieldSlots fieldSlots_;
    CoreTest::HubSlots hub_;
    const Utils::SeamInstall<Data::IBackgroundCheckers> checkers_{Data::BackgroundCheckers(),
                                                                  Data::HubBackgroundCheckers()};
};

// Maps each item id to its count, so the comparison does not depend on the order of the buy list.
std::map<int, int> BuyCounts() {
    std::map<int, int> counts;
    for (const auto& element : DbUserCurrency::Wallet().Buy.Value()) {
        counts[element->Value()->ItemId] = element->Value()->BuyCnt;
    }
    return counts;
}

TEST_F(TimeAwayCheckersTest, ADayChangeReachesEveryRowWithResetsThroughTheManager) {
    struct Case {
        const char* name;
        DateTime prev, now;
        bool newDay, newWeek, newMonth;
    };
    // The days are chosen to separate the flags: 10 March 2024 is a Sunday, so the next day starts
    // a week but not a month, while 1 February 2024 is a Thursday and starts a month but not a
    // week.
    for (const Case& c : {
             Case{"the same day", Utc(2024, 3, 5, 9), Utc(2024, 3, 5, 23), false, false, false},
             Case{"the next day", Utc(2024, 3, 5, 23), Utc(2024, 3, 6, 1), true, false, false},
             Case{"Sunday to Monday", Utc(2024, 3, 10, 23), Utc(2024, 3, 11, 1), true, true, false},
             Case{"the last of the month to the first", Utc(2024, 1, 31, 20), Utc(2024, 2, 1, 6), true, false, true},
         }) {
        DbUserCurrency::Values saved;
        // 1001 renews daily, 2002 weekly, 2003 monthly.
        saved.Buy = {{1001, 3}, {2002, 3}, {2003, 3}};
        LoadWallet(saved);
        // Puts the last resets at the earlier moment of the case; otherwise dates left by the
        // previous round would decide what is due.
        resetDate_ = levelResetDate_ = dates_.wisdom = c.prev;
        Data::DbUserAttend& attend = *Data::DbUserAttend::Get(0);
        attend.CurrentMonth.SetValue(c.prev.Month());
        // Rewards, stage and free-reward flag all start away from their reset values, so that both
        // a missing reset and an unwanted one show up.
        attend.Rewarded.SetValue({1, 2});
        attend.Today.SetValue(c.prev.Day());
        Data::DbUserLevel& level = *Data::DbUserLevel::Get(0);
        level.TrainingGroundStage.SetValue(12);
        Data::DbUserWisdom& wisdom = *Data::DbUserWisdom::Get(0);
        wisdom.IsFreeRewarded.SetValue(true);

        // Made anew in every round and only after the rows are filled, since the hub takes its
        // checkers from the live rows.
        Manager::Init();
        // Stops the test if a row is missing from the hub, because the checks below would then
        // fail for a reason unrelated to resets. The number must follow the list in SetUp.
        ASSERT_EQ(Manager::DayDiff()->Count(), 6u) << "the rows; the quest rules and the drop event are not here yet";
        // Calls the manager directly with the difference between the two dates, so no real or
        // simulated day has to pass.
        Manager::DayDiff()->HandleDayDiff(c.now, Define::GetDayDiff(c.prev, c.now));

        // From Sunday to Monday, for example, 1001 and 2002 drop to 0 while 2003 keeps its 3; on
        // the same day all three keep 3.
        EXPECT_EQ(BuyCounts(), (std::map<int, int>{{1001, c.newDay ? 0 : 3},
                                                   {2002, c.newWeek ? 0 : 3},
                                                   {2003, c.newMonth ? 0 : 3}}))
            << c.name;
        EXPECT_EQ(attend.Today.Value(), c.now.Day()) << c.name;
        // The attend rewards last for the month: a new day or week moves Today but leaves the list
        // filled.
        EXPECT_EQ(attend.Rewarded.Value().empty(), c.newMonth) << c.name;
        EXPECT_EQ(level.TrainingGroundStage.Value(), c.newWeek ? 0 : 12) << c.name;
        EXPECT_EQ(wisdom.IsFreeRewarded.Value(), !c.newDay) << c.name;
        // The next round loads a new wallet, so this hub has to go before the rows change under
        // it.
        engine::GameObject::Destroy(&Manager::Instance()->gameObject());
    }
}

TEST_F(TimeAwayCheckersTest, TimeAwayShortensTheWalletsAndTheShelvesCountdownsUntilTheBooksOpen) {
    DbUserCurrency::Values saved;
    // The first shelf already holds a book started 50 seconds ago, so it is counting as soon as it
    // is loaded. The other two are empty, and the second gets its book later, on the field.
    saved.BookShelves = {{.Index = 0, .HaveBook = true, .BookType = CurrencyType::SealedBook1,
                          .StartTime = now_ - platform::TimeSpan(0, 0, 0, 50)},
                         {.Index = 1},
                         {.Index = 2}};
    LoadWallet(saved);
    DbUserCurrency& wallet = DbUserCurrency::Wallet();
    // These calls start the countdowns as a load does, while no hub exists yet. The last reward
    // time is set to now before the passion countdown starts.
    wallet.SetBookshelves(now_);
    wallet.SetLastPassionRewarded(now_);
    wallet.SetPassion(now_);
    EXPECT_FALSE(Manager::Exists()) << "a shelf that starts counting during the load does not make the hub";

    engine_.LoadScene("Field");
    Manager::Init();
    EXPECT_EQ(Manager::Background()->Count(), 2u) << "the wallet and its counting shelf";
    DbUserBookshelf& loaded = *wallet.BookShelves.Value()[0]->Value();
    DbUserBookshelf& started = *wallet.BookShelves.Value()[1]->Value();
    // Starts a shelf after the hub was made, so it has to register itself instead of being
    // collected by Init().
    started.Use(CurrencyType::SealedBook1, now_);
    EXPECT_EQ(Manager::Background()->Count(), 3u) << "a shelf started on the field joins at once";

    // The times left are noted just before leaving, so the checks compare differences and do not
    // depend on the exact starting values.
    const int passion = wallet.PassionLeftTime;
    const int loadedLeft = loaded.LeftTime;
    const int startedLeft = started.LeftTime;
    // The time away comes from the engine and not from now_, which stays the same throughout the
    // test. The frame that follows is the one that handles the return.
    engine_.SimulateBackground(101);
    engine_.RunFrame();
    // One more second: the countdowns' own second also ends in the frame of the return.
    EXPECT_EQ(wallet.PassionLeftTime, passion - 102);
    EXPECT_EQ(loaded.LeftTime, loadedLeft - 102);
    EXPECT_EQ(started.LeftTime, startedLeft - 102);

    // Together with the 102 seconds already counted, this is longer than the 3600 given to the
    // book in SetUp, so both books run out.
    engine_.SimulateBackground(3600);
    engine_.RunFrame();
    Seconds(1);
    EXPECT_EQ(loaded.LeftTime + started.LeftTime, 0);
    // The wallet remains registered, while a shelf that has finished must remove itself; otherwise
    // the count would still be 3.
    EXPECT_EQ(Manager::Background()->Count(), 1u) << "opened on the field, the shelves leave";
}

}  // namespace
