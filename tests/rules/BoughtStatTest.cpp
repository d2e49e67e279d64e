// Gold stats: what CanLevelUp offers for a count and the gold held, prices and level-ups; level
// points: offers, level-ups and the reset.
#include "GoldStatTables.h"
#include "WalletFixture.h"
#include "data/DbGoldStat.h"
#include "data/DbLevelPoint.h"
#include "data/DbStat.h"
#include "data/DbStatLevels.h"
#include "rules/LevelPointController.h"
#include "rules/StatController.h"
#include "userdata/DbUserStat.h"

namespace WalletTest {
namespace {

using enum StatType;
using Controller::LevelPointController;
using Controller::StatController;

// Each test starts from the design tables loaded in SetUp and changes the live wallet and user
// rows through the two setters or the row accessors. The controllers are built inside the tests,
// so a test decides what the rows hold when its controller is made.
class BoughtStatTest : public WalletFixture {
public:
    void SetUp() override {
        WalletFixture::SetUp();
        using namespace Data;
        LoadGoldStatTables();
        DbLevelPoint attack;
        attack.Id = Attack, attack.Value = 7, attack.MaxLevel = 30;
        // Starts as a copy of attack, so a field not set on the next line keeps attack's value.
        DbLevelPoint soul = attack;
        soul.Id = SoulHpBonus, soul.Value = 3, soul.MaxLevel = 100;
        // Both rows go in with one load. Any other stat, such as DashAttackBonus, has no
        // level-point design row here.
        UserDataTest::LoadTable(std::vector{attack, soul});
    }

    // Writes the balance itself, so it replaces the amount held instead of adding to it.
    static void SetGold(std::int64_t gold) { CurrencyController::I().GetMoneyModel(CurrencyType::Gold).SetValue(BigInteger(gold)); }
    static void SetPoints(std::int32_t points) { CurrencyController::I().GetEtcModel(CurrencyType::LevelPoint).SetValue(points); }
};

// Attack at level 10 of 20: level L costs 10 x L.
TEST_F(BoughtStatTest, GoldStatOffers) {
    // A count of -1 asks for as many levels as the gold pays for, and an offer of 0 means no
    // level-up.
    struct Case {
        const char* name;
        std::int32_t level;
        std::int64_t gold;
        std::int32_t count;
        bool checkGold;
        std::int32_t offered;
    };
    // The nine steps from level 10 to 19 cost 1350 together. The tenth, to level 20, costs 200
    // more, so ten levels need 1550.
    const std::int64_t nine = 110 + 120 + 130 + 140 + 150 + 160 + 170 + 180 + 190;
    for (const Case& c : {
             // A positive count is first cut to the levels left (19 of 20 with ten asked leaves
             // 1), then paid in full or not offered at all: gold for nine of ten gives 0. With -1
             // the gold decides even when checkGold is false, which is why the last case offers 0.
             Case{"at the maximum", 20, 1'000'000, 1, false, 0},
             Case{"at the maximum, as many as paid", 20, 1'000'000, -1, true, 0},
             Case{"one level left, ten asked", 19, 1'000'000, 10, true, 1},
             Case{"one level left, no gold for it", 19, 199, 10, true, 0},
             Case{"ten asked, gold for nine", 10, nine, 10, true, 0},
             Case{"ten asked, gold for nine, no check", 10, nine, 10, false, 10},
             Case{"ten asked, gold for ten", 10, nine + 200, 10, true, 10},
             Case{"as many as paid: nine", 10, nine, -1, true, 9},
             Case{"as many as paid, two to the maximum", 18, 1'000'000, -1, true, 2},
             Case{"as many as paid, no gold", 10, 0, -1, false, 0},
         }) {
        SCOPED_TRACE(c.name);
        // The level and gold of the previous case must be gone before the new ones are written,
        // and both are written before the controller is made.
        Fresh();
        Data::LiveRow<Data::DbUserStat>("DbUserStat").AttackLevel.SetValue(c.level);
        SetGold(c.gold);
        StatController stats;
        EXPECT_EQ(stats.Get(Attack).CanLevelUp(c.count, c.checkGold), c.offered);
    }
}

// The stat starts at level 1 and is worth 100 a level. Three steps buy levels 2, 3 and 4, so the
// price is 20 + 30 + 40 = 90. No gold is set here: LevelUp moves the level without asking for it,
// so the offer has to be checked first through CanLevelUp.
TEST_F(BoughtStatTest, GoldStatLevelUp) {
    StatController stats;
    StatController::StatLevel& attack = stats.Get(Attack);
    EXPECT_EQ(attack.value, 100);
    EXPECT_EQ(attack.GetNeedGoldForLevelUp(3), 20 + 30 + 40);
    attack.LevelUp(3);
    EXPECT_EQ(attack.Level().Value(), 4);
    EXPECT_EQ(attack.value, 400);
    // Three steps in one call apply the stat once, not once a step.
    EXPECT_EQ(stats_.applied, (std::vector<StatType>{Attack}));
    using Set = std::pair<QuestType, std::int64_t>;
    // This quest is given the level reached (4), while GoldStatLevelUp below is given the number
    // of steps (3).
    EXPECT_EQ(quests_.set, (std::vector<Set>{{QuestType::CheckAttackLevel, 4}}));
    EXPECT_EQ(quests_.done, (std::vector<std::pair<QuestType, std::int32_t>>{{QuestType::GoldStatLevelUp, 3}}));
    // A stat without a quest of its level counts the steps only.
    stats.Get(AttackBonus).LevelUp(2);
    EXPECT_EQ(quests_.set.size(), 1u);
    EXPECT_FLOAT_EQ(stats.Get(AttackBonus).GetStatValueMultiplied(2), 2.f);
    // A stat that has no gold level throws here. LevelPointController::ValueOf answers 0 for a
    // stat it lacks.
    EXPECT_THROW(stats.Get(StageGoldEarn), std::invalid_argument);
}

// One level costs one point. From 27 of 30 with 5 points, -1 offers min(3, 5) = 3 with or without
// the check. Ten levels for 5 points are refused whole when points are checked and offered in full
// when they are not.
TEST_F(BoughtStatTest, LevelPointOffers) {
    struct Case {
        std::int32_t level, points, count;
        bool checkPoint;
        std::int32_t offered;
    };
    for (const Case& c : {Case{27, 5, -1, false, 3}, Case{27, 5, -1, true, 3}, Case{30, 5, 1, false, 0},
                          Case{0, 5, 10, true, 0}, Case{0, 5, 10, false, 10}, Case{0, 5, 5, true, 5}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.count));
        Fresh();
        Data::LiveRow<Data::DbUserLevelPoint>("DbUserLevelPoint").AttackLevel.SetValue(c.level);
        SetPoints(c.points);
        LevelPointController points;
        EXPECT_EQ(points.Get(*Data::DbLevelPoint::Get(Attack)).CanLevelUp(c.count, c.checkPoint), c.offered);
    }
}

TEST_F(BoughtStatTest, LevelPointLevelUpAndReset) {
    // Level 40 with 15 points held leaves 25 points for bought levels, the number bought below.
    LevelRow().Level.SetValue(40);
    SetPoints(15);
    LevelPointController points;
    auto& attack = points.Get(*Data::DbLevelPoint::Get(Attack));
    attack.LevelUp(25);
    // 25 levels at 7 each.
    EXPECT_EQ(attack.value, 175);
    using Set = std::pair<QuestType, std::int64_t>;
    EXPECT_EQ(quests_.set, (std::vector<Set>{{QuestType::CheckLevelPoint, 25}}));
    ASSERT_TRUE(attack.CanReset());
    // Returns the levels given back, not the stat value of 175 they were worth.
    EXPECT_EQ(attack.Reset(), 25);
    EXPECT_EQ(attack.value, 0);
    EXPECT_EQ(attack.Level().Value(), 0);
    EXPECT_FALSE(attack.CanReset());
    // One entry comes from the level-up and one from the reset, which has to apply the stat again
    // for the value 0 to take effect.
    EXPECT_EQ(stats_.applied, (std::vector<StatType>{Attack, Attack}));
    // Stats the design table does not offer have no level.
    EXPECT_EQ(points.ValueOf(DashAttackBonus), 0);
}

// The controllers live for the process while a second login loads the design tables again: they
// work on the new rows, never on the ones the load freed.
TEST_F(BoughtStatTest, ControllersMadeBeforeATableLoadWorkOnTheNewRows) {
    LevelRow().Level.SetValue(40);
    SetPoints(100);
    SetGold(1'000'000);
    // Both controllers must exist before the loads below, or the test would not cover a row
    // replaced under them.
    StatController stats;
    LevelPointController points;
    Data::DbLevelPoint attack;
    attack.Id = Attack, attack.Value = 9, attack.MaxLevel = 4;
    UserDataTest::LoadTable(std::vector{attack});
    LoadGoldStatTables();
    // The design row is looked up after the load, since a pointer taken earlier would refer to a
    // freed row.
    auto& attackPoints = points.Get(*Data::DbLevelPoint::Get(Attack));
    EXPECT_EQ(attackPoints.meta().MaxLevel, 4);
    // With 100 points held, the first table's maximum of 30 would let all ten through. The answer
    // 4 can only come from the new row.
    EXPECT_EQ(attackPoints.CanLevelUp(10, true), 4);
    attackPoints.LevelUp(2);
    // 2 levels at the new 9 each; the earlier row would give 14.
    EXPECT_EQ(attackPoints.value, 18);
    StatController::StatLevel& attackGold = stats.Get(Attack);
    EXPECT_EQ(attackGold.GetStatType(), Attack);
    EXPECT_GT(attackGold.CanLevelUp(1, true), 0);
}

}  // namespace
}  // namespace WalletTest
