/*
 * Checks the monster table's queries against hand-placed fakes, with no engine or field running.
 * Put stores a fake and adds it to the table, a query runs with the callback from Record, and the
 * test compares the ids collected in seen_, so both the choice of monsters and the order of the
 * calls are checked. The d in the notes is the squared distance from the hero, and ranges are
 * squared before they are compared with it. The band and field geometry tests at the end of their
 * groups call static functions and need no table.
 */
#include "field/MonsterTable.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "field/FieldGeometry.h"

namespace Managers::Game {
namespace {

using Data::TargetBaseType;
using engine::Vector3;

// The constructor sets id, place and boss flag; dead stays writable so that a test can kill a
// monster even from inside a query's callback.
struct FakeMonster final : Fight::IMonster {
    FakeMonster(int id, Vector3 at, bool boss = false) : id_(id), at_(at), boss_(boss) {}
    int Id() const override { return id_; }
    Vector3 Position() const override { return at_; }
    bool IsBoss() const override { return boss_; }
    bool IsDead() const override { return dead; }
    int id_;
    Vector3 at_;
    bool boss_;
    bool dead = false;
};

constexpr Vector3 kHero{10, -3, 0};

// Fixed monsters around the hero at (10, -3): ids in storage order.
class MonsterTableTest : public ::testing::Test {
protected:
    FakeMonster& Put(int id, Vector3 at, bool boss = false) {
        FakeMonster& monster = monsters_.emplace_back(id, at, boss);
        table_.Add(monster);
        return monster;
    }
    // The ids toDo saw, in order.
    MonsterTable::ToDo Record() {
        // Each callback appends to the same seen_, so a test clears it between queries that it
        // wants to check apart.
        return [this](Fight::IMonster& monster) { seen_.push_back(monster.Id()); };
    }

    // A deque keeps references to its elements valid while it grows at the end. In a vector, a
    // later Put could move the monsters away from under the table and the references that Put
    // returned. Standing above table_, the monsters also outlive it.
    std::deque<FakeMonster> monsters_;
    MonsterTable table_;
    std::vector<int> seen_;
};

TEST_F(MonsterTableTest, EmptyTableAnswersNothingAndCallsNothing) {
    EXPECT_EQ(table_.GetFirst(), nullptr);
    EXPECT_FALSE(table_.HaveMonster());
    EXPECT_EQ(table_.GetNearestMonster(kHero, 0.1f, 1e9f), nullptr);
    // A negative range means no limit, so it is the empty table that makes these answers false,
    // not a short reach.
    EXPECT_FALSE(table_.HaveMonsterInRange(kHero, -1));
    EXPECT_FALSE(table_.HaveMonsterInStraight(kHero, -1, 1));
    // With nobody in the table the result is the zero vector, not the hero's position that was
    // passed in.
    EXPECT_EQ(table_.ForEachMonstersInRange(kHero, -1, TargetBaseType::Player, -1, Record()), Vector3{});
    EXPECT_EQ(table_.ForEachMonstersInRange(-1, Vector3{3, -1, 0}, 2, Record()), Vector3{});
    EXPECT_EQ(table_.ForEachMonstersInStraight(kHero, -1, 1, {}, Record()), Vector3{});
    EXPECT_EQ(table_.ForEachNearestMonsters(kHero, 3, Record()), Vector3{});
    table_.ForEachMonstersInNormalAttackRange(kHero, true, 100, 0, Record());
    EXPECT_TRUE(seen_.empty());
}

TEST_F(MonsterTableTest, StorageOrderReusesTheLastVacatedSlotAndRestartsWhenCleared) {
    Put(1, {11, -3, 0});
    Put(2, {12, -3, 0});
    Put(3, {13, -3, 0});
    Put(4, {14, -3, 0});
    ASSERT_TRUE(table_.Remove(2));
    ASSERT_TRUE(table_.Remove(4));
    // Removing an id that is already gone must also leave the free slots alone: a slot freed twice
    // would be handed to two monsters.
    EXPECT_FALSE(table_.Remove(4));
    Put(5, {15, -3, 0});  // takes 4's slot, vacated last
    Put(6, {16, -3, 0});  // takes 2's slot
    Put(7, {17, -3, 0});  // a new slot at the end
    // The slots now hold 1, 6, 3, 5 and 7 from front to back, and the query walks them in that
    // order, not in the order of the Put calls.
    table_.ForEachMonstersInRange(kHero, -1, TargetBaseType::Player, -1, Record());
    EXPECT_EQ(seen_, (std::vector<int>{1, 6, 3, 5, 7}));
    EXPECT_EQ(table_.Count(), 5);

    table_.Clear();
    Put(8, {11, -3, 0});
    EXPECT_EQ(table_.GetFirst()->Id(), 8);
    EXPECT_EQ(table_.Count(), 1);
}

// A dying monster keeps its place in the table, so GetFirst still returns it while the other
// queries pass over it. It stands at d = 0.25, within the ranges used here, so only its being dead
// can leave it out.
TEST_F(MonsterTableTest, DyingMonsterCountsOnlyForGetFirst) {
    Put(1, {10.5f, -3, 0}).dead = true;
    EXPECT_EQ(table_.GetFirst()->Id(), 1);
    EXPECT_FALSE(table_.HaveMonster());
    EXPECT_EQ(table_.GetNearestMonster(kHero, 0.1f, 1e9f), nullptr);
    EXPECT_FALSE(table_.HaveMonsterInRange(kHero, -1));
    EXPECT_FALSE(table_.HaveMonsterInStraight(kHero, -1, 10));
    table_.ForEachMonstersInRange(kHero, -1, TargetBaseType::Player, -1, Record());
    // A positive count goes round the targets again until it is used up, so with nobody alive the
    // call must still come to an end.
    table_.ForEachMonstersInRange(kHero, -1, TargetBaseType::Player, 3, Record());
    table_.ForEachMonstersInStraight(kHero, -1, 10, {11, -3, 0}, Record());
    table_.ForEachMonstersInNormalAttackRange(kHero, true, 100, 0, Record());
    EXPECT_EQ(table_.ForEachNearestMonsters(kHero, 2, Record()), Vector3{});
    EXPECT_TRUE(seen_.empty());
}

TEST_F(MonsterTableTest, NearestTakesTheFirstWithinThresholdElseTheNearestWithinMaxRange) {
    Put(1, {14, -3, 0});    // d = 16
    Put(2, {12, -3, 0});    // d = 4
    Put(3, {10.9f, -3, 0}); // d = 0.81
    Put(4, {10.2f, -3, 0}); // d = 0.04
    Put(5, {12, -3, 0});    // d = 4, a tie with 2
    struct Case {
        float sqrThreshold, sqrMaxFindRange;
        int expected;  // -1: none
    };
    // Storage order decides the second case: with a threshold of 1.0, 1 at 16 and 2 at 4 are too
    // far, and 3 at 0.81 is taken although 4 at 0.04 is nearer. In the fifth case even 4 is
    // outside the maximum of 0.03, so there is no result.
    const Case cases[] = {
        {0.1f, 1e9f, 4},  // the nearest
        {1.0f, 1e9f, 3},  // the first met within reach, not the nearest
        {20.f, 1e9f, 1},  // the very first is within the threshold
        {0.1f, 0.5f, 4},
        {0.01f, 0.03f, -1},  // nothing inside the maximum range
        {0.1f, 16.f, 4},
    };
    for (const Case& c : cases) {
        const Fight::IMonster* found = table_.GetNearestMonster(kHero, c.sqrThreshold, c.sqrMaxFindRange);
        EXPECT_EQ(found ? found->Id() : -1, c.expected) << c.sqrThreshold << " " << c.sqrMaxFindRange;
    }
    // Without 4 and 3 the distances left are 16, 4 and 4. No one is within 0.1, so the nearest
    // wins, and an equal distance does not replace the one already held.
    EXPECT_EQ(table_.GetNearestMonsterExcept(kHero, 0.1f, {4, 3})->Id(), 2);  // tie: the one met first
    EXPECT_EQ(table_.GetNearestMonsterExcept(kHero, 0.1f, {1, 2, 3, 4, 5}), nullptr);
}

TEST_F(MonsterTableTest, RangeQueriesWidenTheBossOnlyWhenUnlimited) {
    // Range 1: an ordinary monster needs d < 1, a widened boss d < 3.25.
    Put(1, {11.5f, -3, 0}, true);  // boss at d = 2.25
    Put(2, {12.0f, -3, 0});        // d = 4
    // The check gives a boss no extra reach: 2.25 is over 1, but under 1.6 squared, which is 2.56.
    EXPECT_FALSE(table_.HaveMonsterInRange(kHero, 1));
    EXPECT_TRUE(table_.HaveMonsterInRange(kHero, 1.6f));
    // Any negative range lifts the limit. If it were simply squared, -0.5 would become 0.25 and
    // find nobody.
    EXPECT_TRUE(table_.HaveMonsterInRange(kHero, -0.5f));

    // A count of -1 strikes each monster once and widens the boss: 2.25 is under 1 x 3.25. Monster
    // 2 at 4 is ordinary and stays out.
    table_.ForEachMonstersInRange(kHero, 1, TargetBaseType::Player, -1, Record());
    EXPECT_EQ(seen_, (std::vector<int>{1}));
    seen_.clear();
    // With a count limit the boss is measured like the others, 2.25 against 1, so there is nobody
    // to strike.
    table_.ForEachMonstersInRange(kHero, 1, TargetBaseType::Player, 2, Record());
    EXPECT_TRUE(seen_.empty());
    table_.ForEachMonstersInRange(kHero, -1, TargetBaseType::Player, -1, Record());
    EXPECT_EQ(seen_, (std::vector<int>{1, 2}));
}

TEST_F(MonsterTableTest, CountLimitedRangeRepeatsInTurnAndSkipsTheKilled) {
    FakeMonster& a = Put(1, {10.5f, -3, 0});
    Put(2, {9.5f, -3, 0});
    Put(3, {20, -3, 0});  // out of range 2
    EXPECT_EQ(table_.ForEachMonstersInRange(kHero, 2, TargetBaseType::Player, 5, Record()), kHero);
    EXPECT_EQ(seen_, (std::vector<int>{1, 2, 1, 2, 1}));

    seen_.clear();
    // The four turns go to 1, 2, 1 and 2. By the third turn 1 is dead, and its turn is used up
    // without a call, which leaves 1, 2, 2 and not a fourth strike on 2.
    table_.ForEachMonstersInRange(kHero, 2, TargetBaseType::Player, 4, [&](Fight::IMonster& monster) {
        seen_.push_back(monster.Id());
        a.dead = true;  // the first strike kills it
    });
    EXPECT_EQ(seen_, (std::vector<int>{1, 2, 2}));

    seen_.clear();
    a.dead = false;
    table_.ForEachMonstersInRange(kHero, -1, TargetBaseType::Player, 2, Record());
    EXPECT_EQ(seen_, (std::vector<int>{1, 2}));  // stops at the count, in storage order
}

TEST_F(MonsterTableTest, RangeBaseIsTheNearestTargetOrTheGivenPoint) {
    Put(1, {20, -4, 0});
    Put(2, {21, -4, 0});
    Put(3, {11, -3, 0});
    struct Case {
        TargetBaseType base;
        Vector3 expected;
    };
    // Only the Target base looks for a monster: 3 at d = 1 is nearer than 1 at 101 and 2 at 122.
    // The other two bases give back the point passed in.
    for (const Case& c : {Case{TargetBaseType::Target, {11, -3, 0}}, Case{TargetBaseType::Player, kHero},
                          Case{TargetBaseType::Effect, kHero}}) {
        EXPECT_EQ(table_.GetTargetBasePosition(kHero, c.base), c.expected) << Utils::EnumToString(c.base);
    }
    // This overload measures from the given point. 1 and 2 are each half a unit from it, while 3,
    // the nearest to the hero, is far outside 1.5.
    EXPECT_EQ(table_.ForEachMonstersInRange(1.5f, Vector3{20.5f, -4, 0}, -1, Record()), (Vector3{20.5f, -4, 0}));
    EXPECT_EQ(seen_, (std::vector<int>{1, 2}));
    table_.Clear();
    // Without a target the base falls back to the hero's position.
    EXPECT_EQ(table_.GetTargetBasePosition(kHero, TargetBaseType::Target), kHero);
}

// The band starts at m, runs through the reference point and on without end, and reaches half the
// width to either side. Upright lines have their own cases because they have no difference in x,
// by which a slope would be divided.
TEST(MonsterTableBand, MembershipAcrossDirectionsIncludingUprightAndLevelLines) {
    struct Case {
        Vector3 towards, p;
        float width;
        bool inside;
    };
    const Vector3 m{10, -3, 0};
    // In the second diagonal case (11, -3.5) lies about 0.35 from the line, over the half width of
    // 0.25, so it is outside although it is ahead of the hero.
    const Case cases[] = {
        {{14, -3, 0}, {12, -3.4f, 0}, 1, true},    // level line, within half width
        {{14, -3, 0}, {12, -3.6f, 0}, 1, false},   // outside half width
        {{14, -3, 0}, {8, -3, 0}, 1, false},       // behind the hero
        {{10, -1, 0}, {10.3f, -2, 0}, 1, true},    // upright line upwards
        {{10, -1, 0}, {10.3f, -4, 0}, 1, false},   // upright, behind
        {{10, -1, 0}, {11, -2, 0}, 1, false},      // upright, too far aside
        {{12, -5, 0}, {11, -4, 0}, 0.5f, true},    // diagonal down-right, on the line
        {{12, -5, 0}, {11, -3.5f, 0}, 0.5f, false},
        {{12, -5, 0}, {13, -6, 0}, 0.5f, true},    // beyond the reference still counts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonsterTable::InBand(m, c.towards, c.p, c.width), c.inside)
            << c.towards.x << "," << c.towards.y << " p " << c.p.x << "," << c.p.y;
    }
}

TEST_F(MonsterTableTest, StraightQueriesAimAtTheNearestAndWidenTheBossOnlyWhenStriking) {
    Put(1, {12, -3, 0});             // nearest: the band runs to the right
    Put(2, {13.7f, -3.2f, 0}, true); // boss in band at d ≈ 13.7
    Put(3, {14, -5, 0});             // out of band
    Put(4, {8, -3, 0});              // behind
    // Range 3: ordinary d < 9, boss d < 29.25.
    table_.ForEachMonstersInStraight(kHero, 3, 1, {}, Record());
    EXPECT_EQ(seen_, (std::vector<int>{1, 2}));
    seen_.clear();
    // A given aim replaces the nearest monster and comes back as the result. The band now runs
    // left, where 4 is the only monster ahead.
    EXPECT_EQ(table_.ForEachMonstersInStraight(kHero, -1, 1, {6, -3, 0}, Record()), (Vector3{6, -3, 0}));
    EXPECT_EQ(seen_, (std::vector<int>{4}));

    table_.Clear();
    Put(5, {10, -1, 0});
    Put(2, {13.7f, -3.2f, 0}, true);
    // The band now points upwards at 5 (out of range 1); the boss is out of band.
    EXPECT_FALSE(table_.HaveMonsterInStraight(kHero, 1, 1));
    EXPECT_TRUE(table_.HaveMonsterInStraight(kHero, 2.1f, 1));
    EXPECT_TRUE(table_.HaveMonsterInStraight(kHero, -1, 1));
}

TEST_F(MonsterTableTest, StraightBossWideningAppliesToStrikesNotToTheCheck) {
    Put(1, {11, -3, 0}, true);  // boss at d = 1
    // Range 0.9: d = 1 > 0.81, within 0.81 x 3.25.
    EXPECT_FALSE(table_.HaveMonsterInStraight(kHero, 0.9f, 1));
    // A strike can land where the check has just answered no, so neither can stand in for the
    // other.
    table_.ForEachMonstersInStraight(kHero, 0.9f, 1, {}, Record());
    EXPECT_EQ(seen_, (std::vector<int>{1}));
}

TEST_F(MonsterTableTest, NormalHitTakesTheFirstEligibleInStorageOrderUpToTheLimit) {
    Put(1, {11.4f, -3, 0});  // right, d = 1.96
    Put(2, {9, -3, 0});      // left, d = 1
    Put(3, {10.5f, -3, 0});  // right, d = 0.25
    Put(4, {10.1f, -3, 0});  // right, d = 0.01
    Put(5, {10.2f, -3, 0});  // right
    Put(6, {10, -3, 0});     // same x: the left side
    struct Case {
        bool xLarge;
        float sqrRange;
        int maxCount;
        std::vector<int> expected;
    };
    // A maxCount of 0 or less sets no limit. A squared range of 0.2 drops 3 at 0.25 and keeps 4 at
    // 0.01 and 5 at 0.04. On the left 6 counts at d = 0, because a monster with the hero's own x
    // belongs to that side.
    const Case cases[] = {
        {true, 2.25f, 3, {1, 3, 4}},  // the first three, not the three nearest
        {true, 2.25f, 0, {1, 3, 4, 5}},
        {true, 1.96f, -2, {1, 3, 4, 5}},  // at the squared range counts
        {true, 0.2f, 3, {4, 5}},
        {false, 2.25f, 3, {2, 6}},
    };
    for (const Case& c : cases) {
        seen_.clear();
        table_.ForEachMonstersInNormalAttackRange(kHero, c.xLarge, c.sqrRange, c.maxCount, Record());
        EXPECT_EQ(seen_, c.expected) << c.xLarge << " " << c.sqrRange << " " << c.maxCount;
    }
}

TEST_F(MonsterTableTest, NearestPicksCycleFromTheNearestAgain) {
    Put(1, {13, -3, 0});
    Put(2, {11, -3, 0});
    // 2 at d = 1 comes before 1 at d = 9, and the five strikes go round the two in that order. The
    // result is the position of the nearest.
    EXPECT_EQ(table_.ForEachNearestMonsters(kHero, 5, Record()), (Vector3{11, -3, 0}));
    EXPECT_EQ(seen_, (std::vector<int>{2, 1, 2, 1, 2}));

    seen_.clear();
    FakeMonster& far = Put(3, {15, -3, 0});
    // The picks 2, 1 and 3 are settled before the first strike. When 3 is killed during it, the
    // third turn falls away; it does not go back to 2.
    table_.ForEachNearestMonsters(kHero, 3, [&](Fight::IMonster& monster) {
        seen_.push_back(monster.Id());
        far.dead = true;  // picked third, dead by then
    });
    EXPECT_EQ(seen_, (std::vector<int>{2, 1}));
}

TEST(FieldGeometryTest, InnerDiffKeepsTheMoveInsideTheField) {
    struct Case {
        Vector3 position, diff, expected;
    };
    // A move that would cross an edge is cut to what is left before it. From x = 24 a step of 2
    // becomes 0.29, ending at 24.29; from y = -5 a step of -2 becomes -0.34, ending at -5.34. The
    // left and top edges are at 0, and z passes through unchanged.
    const Case cases[] = {
        {{1, -1, 0}, {-3, 0, 0}, {-1, 0, 0}},
        {{24, -5, 0}, {2, -2, 0.5f}, {0.29f, -0.34f, 0.5f}},
        {{5, -2, 0}, {1, 1, 0}, {1, 1, 0}},
        {{5, -0.5f, 0}, {0, 1, 0}, {0, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        // The move comes first and the position second, the reverse of the table above. Both are
        // Vector3, so swapped arguments would still compile.
        const Vector3 inner = FieldGeometry::GetInnerDiff(c.diff, c.position);
        EXPECT_NEAR(inner.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(inner.y, c.expected.y, 1e-5f);
        EXPECT_EQ(inner.z, c.expected.z);
    }
}

}  // namespace
}  // namespace Managers::Game
