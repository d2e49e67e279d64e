// Experience and level-ups, the level-point balance, summon levels and their rewards, the book
// unit's level and the VIP grade with its benefit rows.
#include <limits>

#include "WalletFixture.h"
#include "data/DbBibleLevel.h"

namespace WalletTest {
namespace {

using enum CurrencyType;
using Data::SummonType;

// The tests set live rows, call the controller and compare the rows with what the fixture's
// recorders for quests, stats, rewards and saves have collected. Points reads the wallet's
// level-point balance, which is how a level-up's payment becomes visible.
class LevelGrowthTest : public WalletFixture {
public:
    static std::int32_t Points() { return CurrencyController::I().GetEtcModel(LevelPoint).Value(); }
};

// Reaching level 2 takes 10 experience. At 9 the direct LevelUp call has to refuse by itself,
// without relying on CanLevelUp; at 10 it spends the whole amount. The quest lists at the end hold
// one entry apiece, so the refused call must not have reported anything either.
TEST_F(LevelGrowthTest, ExperienceEqualToTheNeedLevelsUpToZero) {
    LevelRow().Exp.SetValue(BigInteger(9));
    EXPECT_FALSE(Levels().CanLevelUp());
    Levels().LevelUp();
    EXPECT_EQ(LevelRow().Level.Value(), 1);
    EXPECT_FLOAT_EQ(Levels().ExpPerNeed(), 0.9f);
    LevelRow().Exp.SetValue(BigInteger(10));
    ASSERT_TRUE(Levels().CanLevelUp());
    Levels().LevelUp();
    EXPECT_EQ(LevelRow().Level.Value(), 2);
    EXPECT_EQ(LevelRow().Exp.Value(), 0);
    EXPECT_EQ(Points(), 1);
    using Set = std::pair<QuestType, std::int64_t>;
    // The check quest is given the level reached, 2, while the level-up quest counts one step.
    EXPECT_EQ(quests_.set, (std::vector<Set>{{QuestType::CheckLevelUp, 2}}));
    EXPECT_EQ(quests_.done, (std::vector<std::pair<QuestType, std::int32_t>>{{QuestType::LevelUp, 1}}));
}

// Each level-up takes the need of the level it reaches and pays that level's reward.
TEST_F(LevelGrowthTest, SeveralLevelUpsInARow) {
    // Level 2 takes 10 of the 65, levels 3 and 4 take 50 together, and 5 is left over.
    LevelRow().Exp.SetValue(BigInteger(65));
    std::vector<std::int32_t> levels;
    while (Levels().CanLevelUp()) {
        Levels().LevelUp();
        levels.push_back(LevelRow().Level.Value());
    }
    EXPECT_EQ(levels, (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(LevelRow().Exp.Value(), 5);
    EXPECT_EQ(Points(), 1 + 2 + 3);
    // Level 4 is the last row.
    Levels().LevelUp();
    EXPECT_EQ(LevelRow().Level.Value(), 4);
    // With no further level to reach, the ratio reads full although only 5 experience is left.
    EXPECT_FLOAT_EQ(Levels().ExpPerNeed(), 1.f);
}

TEST_F(LevelGrowthTest, KillExperienceWithTheSVipBonus) {
    LevelRow().Stage.SetValue(3);
    stats_.values = {{StatType::StageExpEarn, 120}, {StatType::AbilityExpEarn, 110}};
    // Despite its name the getter also pays: a call adds its result to the row's Exp and logs it,
    // so calling it twice leaves the sum of both results.
    EXPECT_EQ(Levels().GetMonsterKillReward(), 396);  // 300 x 1.2 x 1.1
    // The goal of 500 must be exceeded, so 501 is the first whole number that gives grade 2.
    SetVipPoints(501);                                // grade 2: Exp 10 %
    Hold(SVipBenefit);
    // The bonus is a further factor on the stat result, not added to a stat: 396 x 1.1 = 435.6,
    // cut to 435. Adding the 10 % to the ability stat would give 300 x 1.2 x 1.2 = 432.
    EXPECT_EQ(Levels().GetMonsterKillReward(), 435);
    EXPECT_EQ(LevelRow().Exp.Value(), 396 + 435);
    using Logged = std::tuple<CurrencyType, BigInteger, std::int32_t>;
    EXPECT_EQ(rewards_.logged, (std::vector<Logged>{{Exp, 396, -1}, {Exp, 435, -1}}));
}

TEST_F(LevelGrowthTest, LevelPointBalance) {
    LevelRow().Level.SetValue(12);
    Wallet().GetReward(LevelPoint, std::int64_t{4}, 0);
    auto& points = Data::LiveRow<Data::DbUserLevelPoint>("DbUserLevelPoint");
    points.AttackLevel.SetValue(3);
    points.SoulHpBonusLevel.SetValue(2);
    points.SkillDamageRateLevel.SetValue(50);  // no stat uses it
    // The 50 levels of the unused stat must stay out of the total. The result is 8 for 3 + 2
    // levels, so the points used are not simply the number of levels.
    EXPECT_EQ(Levels().GetTotalLevelPointUse(), 8);
    EXPECT_EQ(Levels().GetLevelPointDiff(), 3);
}

// Weapon needs 10, 20, 30, ... by the row of the level reached.
TEST_F(LevelGrowthTest, SummonExperienceForThreeLevelsInOneCall) {
    // The counters tell one final write from a write per level. Observers must not see levels 2
    // and 3 on the way to 4, which would show here as three level writes.
    int levelWrites = 0;
    int expWrites = 0;
    auto a = LevelRow().WeaponSummonLevel.ValueChanged.Subscribe([&](auto&, auto&) { ++levelWrites; });
    auto b = LevelRow().WeaponSummonExp.ValueChanged.Subscribe([&](auto&, auto&) { ++expWrites; });
    // Starting at level 1, the steps to levels 2, 3 and 4 cost 20, 30 and 40, and the last 7 stay
    // as progress.
    Levels().AddSummonExp(SummonType::Weapon, 20 + 30 + 40 + 7);
    EXPECT_EQ(Levels().GetSummonLevel(SummonType::Weapon), 4);
    EXPECT_EQ(Levels().GetSummonExp(SummonType::Weapon), 7);
    EXPECT_EQ(levelWrites, 1);
    EXPECT_EQ(expWrites, 1);
    EXPECT_TRUE(Levels().CanGetSummonReward(SummonType::Weapon));
    EXPECT_TRUE(Levels().CanAnyGetSummonReward());
}

TEST_F(LevelGrowthTest, SummonTracksEndWhereTheLastRowSays) {
    // The weapon track's row 6 needs 0, so level 6 is never reached.
    Levels().AddSummonExp(SummonType::Weapon, 1'000'000);
    // A need of 0 ends the track. Taken as an ordinary price it would be free, and the surplus of
    // the million could pay for it without end.
    EXPECT_EQ(Levels().GetSummonLevel(SummonType::Weapon), 5);
    // The necklace track's last row keeps needing 7, past the row count.
    Levels().AddSummonExp(SummonType::Necklace, 7 * 9 + 1);
    // Nine steps at 7 use 63 of the 64, which leads from level 1 to 10 and leaves 1.
    EXPECT_EQ(Levels().GetSummonLevel(SummonType::Necklace), 10);
    EXPECT_EQ(Levels().GetSummonExp(SummonType::Necklace), 1);
    // The level used for table lookups is capped at the track's last row, 6, while the stored
    // level goes on to 10.
    EXPECT_EQ(Levels().GetSummonLevelForMeta(SummonType::Necklace), 6);
    Levels().AddSummonExp(SummonType::Relic, 100);
    // Adding experience to a kind without a track is quietly ignored, but reading its experience
    // throws. Necklaces do have a level and experience, yet no reward counter, so asking for that
    // throws too.
    EXPECT_EQ(Levels().GetSummonLevel(SummonType::Relic), 1);
    EXPECT_THROW(Levels().GetSummonExp(SummonType::Relic), std::invalid_argument);
    EXPECT_THROW(Levels().GetSummonReward(SummonType::Necklace), std::invalid_argument);
}

// The counter holds the last row claimed, so a claim pays row claimed + 1 and moves the counter up
// by one. A line lists currency, amount and id.
TEST_F(LevelGrowthTest, SummonLevelRewards) {
    struct Case {
        SummonType type;
        std::int32_t claimed;
        Data::DbReward line;
    };
    // Row 2 (claimed 1) has skill id 0, so skill growth stones; row 3 has skill 303.
    for (const Case& c : {Case{SummonType::Weapon, 1, {Weapon, 2, 102}}, Case{SummonType::Accessory, 1, {Accessory, 4, 202}},
                          Case{SummonType::Skill, 1, {SkillGrowthStone, 6, 0}}, Case{SummonType::Skill, 2, {Skill, 9, 303}}}) {
        SCOPED_TRACE(Utils::EnumToString(c.type) + " " + std::to_string(c.claimed));
        // Starting afresh keeps the toasts and items of the previous case from adding to the
        // counts of one checked below.
        Fresh();
        LevelRow().WeaponSummonReward.SetValue(c.claimed);
        LevelRow().AccessorySummonReward.SetValue(c.claimed);
        LevelRow().SkillSummonReward.SetValue(c.claimed);
        Levels().GetSummonLevelReward(c.type);
        EXPECT_EQ(Levels().GetSummonReward(c.type), c.claimed + 1);
        ASSERT_EQ(rewards_.toasts.size(), 1u);
        EXPECT_EQ(rewards_.toasts[0], std::make_pair(LevelController::kSummonRewardTextId, c.line));
        // Growth stones are a currency and land in the wallet; the other lines go to the item
        // recorder.
        if (c.line.currencyType == SkillGrowthStone) {
            EXPECT_EQ(Stones(SkillGrowthStone), 6);
        } else {
            EXPECT_EQ(items_.added.size(), 1u);
        }
    }
    EXPECT_THROW(Levels().GetSummonLevelReward(SummonType::Necklace), Controller::NotDefinedSummonException);
}

TEST_F(LevelGrowthTest, BookUnitLevelUp) {
    Levels().BibleLevelUp();
    EXPECT_EQ(LevelRow().BibleLevel.Value(), 1);
    // The new level takes effect by reapplying both stats, in this order.
    EXPECT_EQ(stats_.applied, (std::vector<StatType>{StatType::Attack, StatType::Hp}));
    using Set = std::pair<QuestType, std::int64_t>;
    EXPECT_EQ(quests_.set, (std::vector<Set>{{QuestType::CheckBibleLevel, 1}}));
    EXPECT_EQ(save_.reasons, (std::vector<std::string>{"BIBLE_LEVEL_UP"}));
}

// Goals 100, 500, ..., 38500 of grades 1 to 10: a goal must be exceeded to pass it.
TEST_F(LevelGrowthTest, VipGradeAtAndAroundEveryBoundary) {
    SetVipPoints(0);
    EXPECT_EQ(Levels().GetCurrentVipGrade(), 0);
    // The index of a goal is also the grade held up to and including it. For 100 at index 0, 99.5
    // and 100 give grade 0 and 100.5 gives 1. Steps of a half are exact in float at these sizes,
    // so the boundary isn't blurred by rounding.
    for (std::size_t i = 0; i < kVipGoals.size(); ++i) {
        const auto goal = static_cast<float>(kVipGoals[i]);
        const auto grade = static_cast<std::int32_t>(i);
        SCOPED_TRACE(kVipGoals[i]);
        SetVipPoints(goal - 0.5f);
        EXPECT_EQ(Levels().GetCurrentVipGrade(), grade);
        SetVipPoints(goal);
        EXPECT_EQ(Levels().GetCurrentVipGrade(), grade);
        SetVipPoints(goal + 0.5f);
        EXPECT_EQ(Levels().GetCurrentVipGrade(), grade + 1);
    }
}

// A grade table starting at grade 0 would give -1 at its first goal.
TEST_F(LevelGrowthTest, VipGradeNeverBelowZero) {
    std::vector<Data::DbVIPGrade> grades(2);
    grades[0].Id = 0, grades[0].Grade = 0, grades[0].GoalPoint = 0;
    grades[1].Id = 1, grades[1].Grade = 1, grades[1].GoalPoint = 50;
    UserDataTest::LoadTable(grades);
    for (const float points : {0.f, 0.5f, 50.f, 51.f}) {
        SCOPED_TRACE(points);
        SetVipPoints(points);
        // The grade is one less than that of the first row whose goal isn't exceeded. At 0 points
        // that is row 0, and -1 is raised to 0; at 0.5 and 50 it is row 1, giving 0. At 51 no goal
        // remains, so the answer is the top grade 10, whatever the table's last row says.
        EXPECT_EQ(Levels().GetCurrentVipGrade(), points > 50 ? 10 : 0);
    }
}

// The benefit tables hold grades 1 to 5: every grade from 0 to 10 finds the nearest row.
TEST_F(LevelGrowthTest, EveryReachableGradeFindsItsBenefitRows) {
    for (std::int32_t grade = 0; grade <= LevelController::kMaxVipGrade; ++grade) {
        SCOPED_TRACE(grade);
        // Grade 0 takes row 1 and grades 6 to 10 take row 5.
        const std::int32_t nearest = std::clamp(grade, 1, 5);
        EXPECT_EQ(LevelController::SVipRow(grade).Grade, nearest);
        EXPECT_EQ(LevelController::VVipRow(grade).Grade, nearest);
    }
    EXPECT_TRUE(LevelController::CheckVipBenefitRows().empty());
    // The VVIP table stays loaded, so the check names one table. Without a single row there is no
    // nearest one, and the lookup throws.
    UserDataTest::LoadTable(std::vector<Data::DbSVIP>{});
    EXPECT_EQ(LevelController::CheckVipBenefitRows(),
              (std::vector<std::string>{"DbSVIP has no rows for the VIP grades"}));
    EXPECT_THROW(LevelController::SVipRow(3), Controller::MissingDesignRowException);
}

// Below the first goal with the SVIP benefit held: grade 0 takes the first row's bonus.
TEST_F(LevelGrowthTest, SVipAtGradeZero) {
    Hold(SVipBenefit);
    SetVipPoints(50);
    // The result is the amount with its bonus, not the bonus alone: 100 plus 10 %.
    EXPECT_EQ(Wallet().SVipAddGold(BigInteger(100)), 110);
}

}  // namespace
}  // namespace WalletTest

namespace WalletTest {
namespace {

// Stands in for the equipped pets with one settable percentage, already summed over the pets.
class PetBonus final : public Controller::IEquippedPets {
public:
    std::int64_t GetPetHpBonus() const override { return bonus; }
    std::int64_t bonus = 0;
};

// Two equipped pets with book-unit HP bonuses of 10 and 20: the row's Hp x 130 / 100.
TEST_F(LevelGrowthTest, BookUnitHpWithThePetBonuses) {
    std::vector<Data::DbBibleLevel> rows(2);
    rows[0].Id = 0, rows[0].Hp = 0;
    rows[1].Id = 1, rows[1].Hp = 1001;
    UserDataTest::LoadTable(rows);
    PetBonus pets;
    pets.bonus = 10 + 20;
    // The installed pointer refers to a local, so the GetBibleHp calls must run while pets is in
    // scope.
    Controller::WalletParts::Installed().pets = &pets;
    LevelRow().BibleLevel.SetValue(1);
    // 1001 x 130 / 100 is 1301.3, cut to 1301.
    EXPECT_EQ(Levels().GetBibleHp(), 1301);
    // Multiplying the largest value by 130 would overflow, so the result has to stop at the limit
    // of the type instead of wrapping.
    rows[1].Hp = std::numeric_limits<std::int64_t>::max();
    UserDataTest::LoadTable(rows);
    EXPECT_EQ(Levels().GetBibleHp(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(LevelGrowthTest, GrowthStonesOfAnEquipmentKind) {
    Wallet().GetReward(CurrencyType::SkillGrowthStone, std::int64_t{8}, 0);
    EXPECT_EQ(Wallet().GetEquipGrowthStoneCount(Data::EquipmentType::Skill), 8);
    // Comparing addresses shows that both overloads lead to one model object, so a balance changed
    // through either is seen through the other.
    EXPECT_EQ(&Wallet().GetStoneModel(Data::EquipmentType::Weapon), &Wallet().GetStoneModel(CurrencyType::WeaponGrowthStone));
    EXPECT_EQ(Wallet().GetAllBookModels().size(), 1u);
}

}  // namespace
}  // namespace WalletTest
