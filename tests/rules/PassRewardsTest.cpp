// The level pass ladder: progress following the level row, tier claims in order only, premium
// claims for holders, claim-all totals up to the viewed pass, and the position within a pass.
#include "ShopFixture.h"
#include "data/DbSelector.h"

namespace ShopTest {
namespace {

using enum CurrencyType;
using Data::PassType;

// Pairs table rows with the claimed markers in the wallet's pass record. From the totals below, a
// free row pays 10 Dia and a premium row 100 Gold.
class PassRewardsTest : public ShopFixture {
public:
    // Dereferences the lookup at once, so the id must exist in the level pass table.
    static const Data::IDbPass& Row(std::int32_t id) { return *Data::DbSelector::GetPass(PassType::LevelPass, id); }
    // Tells a payout by the claimed marker moving, since the claim call itself is not asked for a
    // result. Free and premium have their own markers, so the one matching isFree must be
    // compared.
    static bool Claim(std::int32_t id, bool isFree) {
        Data::DbUserPass& pass = *Wallet().GetPassInfo(PassType::LevelPass);
        const std::int32_t before = isFree ? pass.LastFreeRewarded : pass.LastPremiumRewarded;
        Wallet().GetReward(PassType::LevelPass, Row(id), id, isFree);
        return (isFree ? pass.LastFreeRewarded : pass.LastPremiumRewarded) != before;
    }
};

// The level is written before Init, so the first check shows Init taking over the current level,
// and the second shows later changes arriving without another call.
TEST_F(PassRewardsTest, ProgressFollowsTheLevelOnceInitialised) {
    Data::DbUserPass& pass = AddLevelPass(0);
    LevelRow().Level.SetValue(3);
    Wallet().Init();
    EXPECT_EQ(pass.Progress, 3);
    LevelRow().Level.SetValue(4);
    EXPECT_EQ(pass.Progress, 4);
    // Level pass 1's next free tier (row 0) is reached; pass 2's first row is not next.
    EXPECT_TRUE(pass.CanGetNormal[0]->Value());
    EXPECT_FALSE(pass.CanGetNormal[1]->Value());
}

// A row pays only when it directly follows the last one claimed on its own track. The two tracks
// are independent: premium row 2 pays although free row 2 was never claimed.
TEST_F(PassRewardsTest, TiersAreClaimedInOrderOnly) {
    AddLevelPass(5);
    struct Step {
        std::int32_t id;
        bool isFree;
        bool pays;
    };
    // Premium needs the pass held; level pass 1 is, level pass 2 is not.
    Hold(LevelPass1);
    // The steps build on each other, so their order matters. Free goes 1 no, 0 yes, 0 again no, 2
    // no, 1 yes; premium goes 1 no, 0 yes, 1 yes, 2 yes, and 3 no because that row belongs to the
    // second pass.
    for (const Step step : {Step{1, true, false}, Step{0, true, true}, Step{0, true, false}, Step{2, true, false},
                            Step{1, true, true}, Step{1, false, false}, Step{0, false, true}, Step{1, false, true},
                            Step{2, false, true}, Step{3, false, false}}) {
        EXPECT_EQ(Claim(step.id, step.isFree), step.pays) << "tier " << step.id << (step.isFree ? " free" : " premium");
    }
    // Two free rows give 2 x 10 Dia, and three premium rows give 3 x 100 Gold.
    EXPECT_EQ(Money(Dia), BigInteger(20));
    EXPECT_EQ(WalletRow().DiaGain, BigInteger(20));
    EXPECT_EQ(Money(Gold), BigInteger(300));
}

TEST_F(PassRewardsTest, ATierNotReachedOrOfAnotherRowPaysNothing) {
    AddLevelPass(1);
    EXPECT_FALSE(Claim(1, true) || Claim(0, false));
    // The row and the id disagree here: row 1 is passed with id 0. Nothing may be paid, so the
    // marker stays at -1, which means no row claimed yet.
    Wallet().GetReward(PassType::LevelPass, Row(1), 0, true);
    EXPECT_EQ(Wallet().GetPassInfo(PassType::LevelPass)->LastFreeRewarded, -1);
    ASSERT_TRUE(Claim(0, true));
    // Row 1 is now next in order, but progress 1 reaches row 0 only.
    EXPECT_FALSE(Claim(1, true));
}

// Progress 99 lies beyond every row, so the viewed pass alone sets the limit. The first pass ends
// at row 2 and the second at row 4.
TEST_F(PassRewardsTest, ClaimAllTakesTheReachedTiersUpToTheViewedPassWithSummedLines) {
    Data::DbUserPass& pass = AddLevelPass(99);
    Hold(LevelPass1);
    Hold(LevelPass2);
    Wallet().GetAllPassRewards(PassType::LevelPass, LevelPass1);
    EXPECT_EQ(pass.LastFreeRewarded, 2);
    EXPECT_EQ(pass.LastPremiumRewarded, 2);
    // One toast carries the whole claim. Six rewards are merged into two lines by currency, 3 x 10
    // Dia and 3 x 100 Gold.
    ASSERT_EQ(screens_.rewardToasts.size(), 1u);
    const auto& [title, lines] = screens_.rewardToasts.front();
    EXPECT_EQ(title, 210243);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::tuple(lines[0].currencyType, lines[0].count), std::tuple(Dia, std::int64_t{30}));
    EXPECT_EQ(std::tuple(lines[1].currencyType, lines[1].count), std::tuple(Gold, std::int64_t{300}));
    EXPECT_EQ(Money(Dia), BigInteger(30));

    // Continues from row 3, so only rows 3 and 4 are added: Gold goes from 300 to 500.
    Wallet().GetAllPassRewards(PassType::LevelPass, LevelPass2);
    EXPECT_EQ(pass.LastFreeRewarded, 4);
    EXPECT_EQ(Money(Gold), BigInteger(500));
    EXPECT_EQ(save_.reasons, (std::vector<std::string>{"PASS_REWARD", "PASS_REWARD"}));
}

// Progress 4 reaches rows 0 to 3, so the free track pays 4 x 10 Dia. The premium track stops after
// row 2, because row 3 needs the second pass.
TEST_F(PassRewardsTest, ClaimAllStopsAtTheProgressAndAtAPremiumPassNotHeld) {
    Data::DbUserPass& pass = AddLevelPass(4);
    Hold(LevelPass1);
    Wallet().GetAllPassRewards(PassType::LevelPass, LevelPass2);
    EXPECT_EQ(pass.LastFreeRewarded, 3);
    EXPECT_EQ(pass.LastPremiumRewarded, 2);
    EXPECT_EQ(Money(Dia), BigInteger(40));
    EXPECT_EQ(Money(Gold), BigInteger(300));
}

TEST_F(PassRewardsTest, ClaimAllWithNothingToClaimStillSavesAndSaysSo) {
    AddLevelPass(0);
    Wallet().GetAllPassRewards(PassType::LevelPass, LevelPass1);
    EXPECT_EQ(screens_.toasts, std::vector{200006});
    EXPECT_TRUE(screens_.rewardToasts.empty());
    EXPECT_EQ(save_.reasons, std::vector<std::string>{"PASS_REWARD"});
}

TEST_F(PassRewardsTest, TheFreeIndexPlacesTheLastClaimWithinTheViewedPass) {
    Data::DbUserPass& pass = AddLevelPass(99);
    EXPECT_EQ(Wallet().GetFreePassIndex(PassType::LevelPass, LevelPass1), 0);
    ASSERT_TRUE(Claim(0, true) && Claim(1, true));
    EXPECT_EQ(Wallet().GetFreePassIndex(PassType::LevelPass, LevelPass1), 1);
    EXPECT_EQ(Wallet().GetFreePassIndex(PassType::LevelPass, LevelPass2), 0);
    // Written straight into the record, so no reward is paid. Row 3 is the first row of the second
    // pass: position 0 there, while the first pass, now left behind, answers 256 instead of a
    // position.
    pass.LastFreeRewarded = 3;
    EXPECT_EQ(Wallet().GetFreePassIndex(PassType::LevelPass, LevelPass1), 256);
    EXPECT_EQ(Wallet().GetFreePassIndex(PassType::LevelPass, LevelPass2), 0);
}

// No pass record is added, so each call has to cope with a missing one, and claim-all must not
// even request a save.
TEST_F(PassRewardsTest, WithoutARecordNothingMoves) {
    Wallet().AddSoulPassProgress();
    Wallet().SetLevelPassProgress();
    Wallet().GetAllPassRewards(PassType::LevelPass, LevelPass1);
    EXPECT_EQ(Wallet().GetPassInfo(PassType::SoulPass), nullptr);
    EXPECT_TRUE(save_.reasons.empty());
}

}  // namespace
}  // namespace ShopTest
