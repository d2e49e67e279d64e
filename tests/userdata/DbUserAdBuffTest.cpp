/*
 * Checks the ad buffs kept in the wallet: how a load adds missing kinds, settles saved ones by the
 * clock and clears the day's uses, and how a use starts one. NewWallet or LoadWallet has to come
 * first, because SetAdBuff then works on the entries it finds there. The fixture's two stat lists
 * show which bonuses were applied or withdrawn on the way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WalletTest.h"
#include "userdata/DbUserAdBuff.h"

namespace {

using Data::AdBuffType;
using Data::DbUserAdBuff;
using Data::DbUserCurrency;
using Data::StatType;
using platform::DateTime;
using UserDataTest::Utc;

class DbUserAdBuffTest : public WalletTest::WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        // Gold lasts 1800 seconds and hunter speed 600. The tests rely on this order: Buff(0) is
        // gold and Buff(1) is speed.
        UserDataTest::LoadTable<Data::DbAdBuff>(
            {WalletTest::AdBuffRow(AdBuffType::GoldBuff, StatType::StageGoldEarn, 1800),
             WalletTest::AdBuffRow(AdBuffType::HunterSpeedBuff, StatType::StageHunterSpeed, 600)});
    }

    // at() throws on a missing entry, so a list that is too short fails the test instead of being
    // read past its end.
    static DbUserAdBuff& Buff(std::size_t index) { return *Wallet().AdBuff.Value().at(index)->Value(); }

    // These are references to the recorder's own lists, not copies, so clearing them empties the
    // recorder between cases.
    std::vector<StatType>& applied_ = stats_.applied;
    std::vector<StatType>& withdrawn_ = stats_.withdrawn;
};

TEST_F(DbUserAdBuffTest, ANewPlayerGetsOneOffBuffPerKind) {
    NewWallet();
    Wallet().SetAdBuff(Utc(2024, 3, 1), true);
    ASSERT_EQ(Wallet().AdBuff.Count(), 2u);
    EXPECT_EQ(Buff(0).AdBuffType, AdBuffType::GoldBuff);
    EXPECT_EQ(Buff(0).BuffType, StatType::StageGoldEarn);
    EXPECT_EQ(Buff(1).AdBuffType, AdBuffType::HunterSpeedBuff);
    EXPECT_FALSE(Buff(1).IsUsing.Value());
    EXPECT_EQ(Buff(1).StartTime, DateTime::MinValue());
    EXPECT_TRUE(applied_.empty());
    EXPECT_TRUE(withdrawn_.empty()) << "a new entry changes no stat";

    // Attached only after the entries exist, so their creation is not counted and one switch gives
    // exactly one change.
    UserDataTest::WriteCounter row(Wallet().AnyValueChanged);
    Buff(0).IsUsing.SetValue(true);
    EXPECT_EQ(row.count(), 1) << "the entry is bound to the wallet";
}

TEST_F(DbUserAdBuffTest, ALoadFindsEachBuffOnOrOff) {
    struct Case {
        const char* name;
        bool using_;
        DateTime load;
        bool on;
        int left;
        std::vector<StatType> applied, withdrawn;
    };
    const DateTime start = Utc(2024, 3, 1, 10);
    // The buff starts at 10:00 and ends 1800 seconds later, at 10:30. At 10:20 1200 seconds are
    // gone and 600 are left; at 10:30 none are left but it is still on; at 10:31 it is off.
    for (const Case& c : {
             Case{"still running", true, Utc(2024, 3, 1, 10, 20), true, 600, {StatType::StageGoldEarn}, {}},
             Case{"ending right now", true, Utc(2024, 3, 1, 10, 30), true, 0, {StatType::StageGoldEarn}, {}},
             Case{"expired while closed", true, Utc(2024, 3, 1, 10, 31), false, 0, {}, {StatType::StageGoldEarn}},
             Case{"off", false, Utc(2024, 3, 1, 10, 20), false, 0, {}, {StatType::StageGoldEarn}},
         }) {
        applied_.clear();
        withdrawn_.clear();
        DbUserCurrency::Values saved;
        saved.AdBuff = {{AdBuffType::GoldBuff, StatType::StageGoldEarn, start, c.using_, 0, 2}};
        LoadWallet(saved);
        Wallet().SetAdBuff(c.load, false);
        EXPECT_EQ(Buff(0).IsUsing.Value(), c.on) << c.name;
        EXPECT_EQ(Buff(0).LeftTime, c.left) << c.name;
        // A load settles the stat either way: a buff that is on is applied, and one that is off is
        // withdrawn even if it was saved as off. The added speed entry shows up in neither list.
        EXPECT_EQ(applied_, c.applied) << c.name;
        EXPECT_EQ(withdrawn_, c.withdrawn) << c.name;
        EXPECT_EQ(Buff(0).UseCount, 2) << c.name << ": the same calendar day";
        EXPECT_EQ(Wallet().AdBuff.Count(), 2u) << c.name << ": the missing kind is added";
    }
}

TEST_F(DbUserAdBuffTest, TheFirstLoadOfANewDayClearsTheUses) {
    DbUserCurrency::Values saved;
    saved.AdBuff = {{AdBuffType::GoldBuff, StatType::StageGoldEarn, Utc(2024, 3, 1, 10), false, 0, 5}};
    LoadWallet(saved);
    // The load falls on the next day and passes true, and the 5 uses go. The cases above load on
    // the same day with false and keep their 2.
    Wallet().SetAdBuff(Utc(2024, 3, 2, 1), true);
    EXPECT_EQ(Buff(0).UseCount, 0);
}

TEST_F(DbUserAdBuffTest, UsingABuffSwitchesItOnForItsDuration) {
    NewWallet();
    Wallet().SetAdBuff(Utc(2024, 3, 1), false);
    const DateTime now = Utc(2024, 3, 1, 9);
    // New entries change no stat, so the one applied below comes from this call. The time left is
    // the full 600 seconds of the speed row.
    Buff(1).Use(now);
    EXPECT_EQ(Buff(1).StartTime, now);
    EXPECT_EQ(Buff(1).UseCount, 1);
    EXPECT_EQ(Buff(1).LeftTime, 600);
    EXPECT_TRUE(Buff(1).IsUsing.Value());
    EXPECT_EQ(applied_, (std::vector<StatType>{StatType::StageHunterSpeed}));
}

}  // namespace
