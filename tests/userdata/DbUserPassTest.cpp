/*
 * Checks which rewards of a pass can be claimed, per tier, for the free and premium tracks.
 * SetGetCondition derives the flags from the last claimed row, the progress and the pass items in
 * the wallet, so a test loads the wallet with Holding before it derives. Until then the flags keep
 * their starting value of true. Reset clears the claims and progress, derives again and saves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WalletTest.h"
#include "userdata/DbUserPass.h"

namespace {

using Data::CurrencyType;
using Data::DbUserCurrency;
using Data::DbUserPass;
using Data::PassType;

std::vector<bool> Values(const DbUserPass::Flags& flags) {
    std::vector<bool> values;
    for (const auto& flag : flags) values.push_back(flag->Value());
    return values;
}

class DbUserPassTest : public WalletTest::WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        using ::WalletTest::LevelPassRow;
        // Tier 1 from level 0, 10 and 20; tier 2 from level 5 and 15; tiers 3 to 5 have none.
        UserDataTest::LoadTable<Data::DbLevelPass>(
            {LevelPassRow(0, CurrencyType::LevelPass1, 0), LevelPassRow(1, CurrencyType::LevelPass1, 10),
             LevelPassRow(2, CurrencyType::LevelPass1, 20), LevelPassRow(3, CurrencyType::LevelPass2, 5),
             LevelPassRow(4, CurrencyType::LevelPass2, 15)});
    }

    // A wallet that holds these pass items.
    static void Holding(std::vector<CurrencyType> held) {
        DbUserCurrency::Values saved;
        for (const CurrencyType item : held) saved.Have[item] = true;
        LoadWallet(saved);
    }
};

TEST_F(DbUserPassTest, EveryFlagReadsTrueUntilTheFirstDerivation) {
    // The arguments after the kind are the last free claim, the last premium claim, the progress
    // and the season. A last claim of -1 means none yet.
    const DbUserPass level(PassType::LevelPass, -1, -1, 0, 0);
    EXPECT_EQ(Values(level.CanGetNormal), std::vector<bool>(5, true));
    EXPECT_EQ(Values(level.CanGetPremium), std::vector<bool>(5, true));
    const DbUserPass soul(PassType::SoulPass, -1, -1, 0, 0);
    EXPECT_EQ(soul.CanGetNormal.size(), 1u);
}

TEST_F(DbUserPassTest, ANewRowCanTakeOnlyTheFirstFreeReward) {
    Holding({});
    DbUserPass pass(PassType::LevelPass, -1, -1, 0, 0);
    pass.SetGetCondition();
    // Progress 0 reaches row 0, which asks for level 0. Tier 2 starts at level 5, and the later
    // tiers have no rows.
    EXPECT_EQ(Values(pass.CanGetNormal), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(Values(pass.CanGetPremium), std::vector<bool>(5, false));
}

TEST_F(DbUserPassTest, PremiumTiersFollowThePassesHeld) {
    struct Case {
        const char* name;
        std::vector<CurrencyType> held;
        int lastPremium;
        int progress;
        std::vector<bool> premium;
    };
    using enum CurrencyType;
    // The last claim is a row id across all tiers, so after 0 comes row 1, which needs 10:
    // progress 10 opens it and 9 does not. Without tier 1 the search begins at row 3, which needs
    // 5, so 7 is enough and 3 is not. After row 2 tier 1 is used up and row 3 follows; after row 3
    // comes row 4 at 15; after row 4 nothing is left.
    for (const Case& c : {
             Case{"tier 1 held, its next reward reached", {LevelPass1}, 0, 10, {true, false, false, false, false}},
             Case{"tier 1 held, its next reward not reached", {LevelPass1}, 0, 9, {false, false, false, false, false}},
             Case{"tier 2 only: tier 2 starts at its first reward", {LevelPass2}, 0, 7, {false, true, false, false, false}},
             Case{"tier 2 only, its first reward not reached", {LevelPass2}, 0, 3, {false, false, false, false, false}},
             Case{"tier 1 claimed to its end", {LevelPass1, LevelPass2}, 2, 5, {false, true, false, false, false}},
             Case{"inside tier 2", {LevelPass1, LevelPass2}, 3, 20, {false, true, false, false, false}},
             Case{"every claim taken", {LevelPass1, LevelPass2}, 4, 99, {false, false, false, false, false}},
         }) {
        Holding(c.held);
        DbUserPass pass(PassType::LevelPass, -1, c.lastPremium, c.progress, 0);
        pass.SetGetCondition();
        EXPECT_EQ(Values(pass.CanGetPremium), c.premium) << c.name;
    }
}

TEST_F(DbUserPassTest, EachDerivationAnnouncesEveryFlag) {
    Holding({});
    DbUserPass pass(PassType::LevelPass, -1, -1, 0, 0);
    // The last tier has no rows, so its flag is false after both derivations. The second one still
    // announces it, which shows that unchanged values are written too.
    UserDataTest::WriteCounter last(pass.CanGetPremium.back()->ValueChanged);
    pass.SetGetCondition();
    pass.SetGetCondition();
    EXPECT_EQ(last.count(), 2);
}

TEST_F(DbUserPassTest, AResetStartsTheSeasonOverAndSavesOnce) {
    Holding({CurrencyType::LevelPass1});
    int saves = 0;
    saves_.onSave = [&](FORCESAVE) { ++saves; };
    DbUserPass pass(PassType::LevelPass, 1, 1, 40, 4);
    UserDataTest::WriteCounter season(pass.Season.ValueChanged);
    pass.Reset(5);
    EXPECT_EQ(pass.Progress, 0);
    EXPECT_EQ(pass.LastFreeRewarded, -1);
    EXPECT_EQ(pass.LastPremiumRewarded, -1);
    EXPECT_EQ(pass.Season.Value(), 5);
    EXPECT_EQ(season.count(), 1);
    EXPECT_EQ(saves, 1);
    // The flags are derived again as part of the reset: with no claims and progress 0, row 0 is
    // open once more for the held tier 1 pass.
    EXPECT_EQ(Values(pass.CanGetPremium), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(DbUserPassTest, APassKindWithoutTiersHasNoFlags) {
    Holding({});
    DbUserPass pass(PassType::SeasonPass, -1, -1, 0, 0);
    EXPECT_TRUE(pass.CanGetNormal.empty());
    // With no flags at all the derivation has nothing to write and must accept the empty lists.
    EXPECT_NO_THROW(pass.SetGetCondition());
}

}  // namespace
