// The stage contract as each kind of stage row answers it, wave draws, monster picks, the scaling
// of dungeon levels by ladder stages and the training levels.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TableRowsSupport.h"
#include "core/LocalString.h"
#include "data/DbDungeonLevels.h"
#include "data/DbMonster.h"
#include "data/DbPromotionDungeon.h"
#include "data/DbStageLevel.h"
#include "data/DbTrainingGroundLevel.h"
#include "engine/Random.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;
using DataTest::LoadRows;
using DataTest::ScriptedRandom;
using Managers::Base::BGMType;
using platform::BigInteger;

// The name id is derived from the row id, so monster 1 has the name 400001, which the boss name
// test looks up.
DbMonster Monster(int id, const std::string& resource) {
    DbMonster monster;
    monster.Id = id;
    monster.Resource = resource;
    monster.NameId = 400000 + id;
    return monster;
}

// A stage row with waves of 3 to 4 (5 excluded) and big waves of 8 to 9, on monsters 1 and 2.
template <class Row>
Row Ranged(int id, Data::StageType type) {
    // The maximum is excluded, so 3 and 5 allow waves of 3 or 4 only. Fields not set here keep the
    // row type's own defaults.
    Row row;
    row.Id = id;
    row.StageType = type;
    row.MinSpawnCount = 3;
    row.MaxSpawnCount = 5;
    row.MaxMonsterCount = 12;
    row.SpawnCoolTime = 4;
    row.GoalCount = 30;
    // These three values are read in two ways. The ladder, promotion and pet tables take them as
    // they are, while the scaled tables take them as ten-thousandths of a ladder stage's values,
    // so 20000 means twice the stage's attack.
    row.MonsterAttack = 20000;
    row.MonsterHp = 30000;
    row.Power = 40000;
    // Monster 2 comes first although its id is higher, so a boss lookup that went by id instead of
    // list position would answer Slime and fail.
    row.Monsters = {2, 1};
    row.Background = "3";
    return row;
}

// Stage is the id of the ladder row whose values are multiplied, so that row has to be loaded
// before this one.
template <class Row>
Row Scaled(int id, int stage) {
    Row row = Ranged<Row>(id, Data::StageType::Normal);
    row.Stage = stage;
    return row;
}

// Growth rows have one fixed SpawnCount in place of a minimum and a maximum, which is why they
// cannot share Ranged. They scale by a ladder stage too, here always stage 1.
template <class Row>
Row Growth(int id, Data::StageType type) {
    Row row;
    row.Id = id;
    row.StageType = type;
    row.Stage = 1;
    row.SpawnCount = 6;
    row.MaxMonsterCount = 6;
    row.SpawnCoolTime = -1;
    row.GoalCount = 6;
    row.MonsterAttack = 20000;
    row.MonsterHp = 30000;
    row.Power = 40000;
    row.Monsters = {2};
    row.Background = "4";
    return row;
}

class StageTables : public ::testing::Test {
protected:
    // The order matters: the scaled levels read ladder stage 1 while they load, so the ladder has
    // to be in place first. Loaded the other way round, they would fail for want of that stage.
    void SetUp() override {
        // Monster 32 is not in any list built here. The training level, whose row names no
        // monster, is expected to answer with its resource.
        LoadRows(assets_, std::vector{Monster(1, "Slime"), Monster(2, "Bat"), Monster(32, "Dummy")});
        DbStageLevel ladder = Ranged<DbStageLevel>(1, Data::StageType::Normal);
        // The big wave bounds differ from the ordinary 3 and 5, so a getter that ignores its flag
        // gives a visibly wrong number.
        ladder.BWMinSpawnCount = 8;
        ladder.BWMaxSpawnCount = 10;
        ladder.BWSpawnCoolTime = 1;
        // Small round values replace the large ones from Ranged, so that the products are easy to
        // check: 100 times 20000 over 10000 gives an attack of 200.
        ladder.MonsterAttack = 100;
        ladder.MonsterHp = 1000;
        ladder.Power = 5000;
        // The copy is taken after the overrides, so the boss row shares all the ladder values and
        // differs only in id and type.
        DbStageLevel boss = ladder;
        boss.Id = 2;
        boss.StageType = Data::StageType::Boss;
        LoadRows(assets_, std::vector{ladder, boss});
        LoadRows(assets_, std::vector{Ranged<DbPromotionDungeon>(1, Data::StageType::Boss)});
        LoadRows(assets_, std::vector{Scaled<DbAwakeningDungeonLevel>(1, 1)});
        LoadRows(assets_, std::vector{Scaled<DbSkillGrowthDungeonLevel>(1, 1)});
        LoadRows(assets_, std::vector{Scaled<DbUnlimitedGroundLevel>(1, 1)});
        LoadRows(assets_, std::vector{Scaled<DbGuildDungeonLevel>(1, 1)});
        LoadRows(assets_, std::vector{Ranged<DbPetDungeonLevel>(1, Data::StageType::Normal)});
        LoadRows(assets_, std::vector{Growth<DbWeaponGrowthDungeonLevel>(1, Data::StageType::Normal)});
        // The accessory level is loaded with type Normal, yet the contract test expects it to
        // answer true to IsBoss. Its answer therefore does not follow from its StageType, unlike
        // what the ladder rows might suggest.
        LoadRows(assets_, std::vector{Growth<DbAccessoryGrowthDungeonLevel>(1, Data::StageType::Normal)});
        DbTrainingGroundLevel training;
        training.Id = 1;
        training.Damage = 100;
        LoadRows(assets_, std::vector{training});
    }

    // A member, so that the folder outlives SetUp and is there for the whole test.
    DataTest::AssetFolder assets_;
};

// One row of expected answers, with a field for each getter of the contract. A new getter needs a
// field here, a value in every case and a check in the loop.
struct Answers {
    std::string kind;
    // Points at a row owned by its loaded table. It is null when the row was not found, which the
    // loop tests before it uses the pointer.
    const IDbStage* stage;
    bool isBoss;
    int goal;
    Data::StageType type;
    BigInteger attack;
    BigInteger hp;
    std::optional<BigInteger> power;  // none: asking throws
    int coolTime;
    // Kinds without a big wave repeat their ordinary value here and in bigWaveMinSpawn, because
    // they ignore the flag and do not fail on it.
    int bigWaveCoolTime;
    int maxMonsters;
    int minSpawn;
    int bigWaveMinSpawn;
    std::string bossResource;
    std::string background;
    BGMType music;
};

TEST_F(StageTables, EachKindOfStageAnswersTheContract) {
    using T = Data::StageType;
    // Scaled levels hold 2, 3 and 4 times the ladder stage's 100, 1000 and 5000.
    const std::vector<Answers> cases = {
        {"ladder", DbStageLevel::Get(1), false, 30, T::Normal, 100, 1000, 5000, 4, 1, 12, 3, 8, "Bat", "3",
         BGMType::Field},
        {"ladder boss", DbStageLevel::Get(2), true, 30, T::Boss, 100, 1000, 5000, 4, 1, 12, 3, 8, "Bat", "3",
         BGMType::Field},
        {"promotion", DbPromotionDungeon::Get(1), true, 30, T::Boss, 20000, 30000, 40000, 4, 4, 12, 3, 3, "Bat", "3",
         BGMType::Field},
        {"awakening", DbAwakeningDungeonLevel::Get(1), false, 30, T::Normal, 200, 3000, 20000, 4, 4, 12, 3, 3, "Bat",
         "3", BGMType::Dungeon1},
        {"skill growth", DbSkillGrowthDungeonLevel::Get(1), false, 30, T::Normal, 200, 3000, 20000, 4, 4, 12, 3, 3,
         "Bat", "3", BGMType::Dungeon1},
        {"unlimited", DbUnlimitedGroundLevel::Get(1), false, 30, T::Normal, 200, 3000, 20000, 4, 4, 12, 3, 3, "Bat",
         "3", BGMType::Dungeon1},
        {"guild raid", DbGuildDungeonLevel::Get(1), false, 30, T::Normal, 200, 3000, 20000, 4, 4, 12, 3, 3, "Bat", "3",
         BGMType::Dungeon1},
        {"pet", DbPetDungeonLevel::Get(1), false, 30, T::Normal, 20000, 30000, 40000, 4, 4, 12, 3, 3, "Bat", "3",
         BGMType::Dungeon2},
        {"weapon growth", DbWeaponGrowthDungeonLevel::Get(1), false, 6, T::Normal, 200, 3000, 20000, -1, -1, 6, 6, 6,
         "Bat", "4", BGMType::Dungeon3},
        {"accessory growth", DbAccessoryGrowthDungeonLevel::Get(1), true, 6, T::Normal, 200, 3000, 20000, -1, -1, 6, 6,
         6, "Bat", "4", BGMType::Dungeon3},
        {"training", DbTrainingGroundLevel::Get(1), false, 0, T::Training, 0, 0, std::nullopt, -1, -1, 1, 1, 1, "Dummy",
         "_dungeonTraining", BGMType::Dungeon1},
    };
    for (const Answers& c : cases) {
        SCOPED_TRACE(c.kind);
        // Asserts instead of expecting, since the next line dereferences the pointer.
        ASSERT_NE(c.stage, nullptr);
        const IDbStage& stage = *c.stage;
        EXPECT_EQ(stage.IsBoss(), c.isBoss);
        EXPECT_EQ(stage.GetStageGoalCount(), c.goal);
        EXPECT_EQ(stage.GetStageType(), c.type);
        EXPECT_EQ(stage.GetMonsterAttack(), c.attack);
        EXPECT_EQ(stage.GetMonsterHp(), c.hp);
        // The training level has no power, and asking for it is an error and not a zero. The
        // message names the class, so this branch fits that one kind only.
        if (c.power) {
            EXPECT_EQ(stage.GetPower(), *c.power);
        } else {
            EXPECT_EQ(ErrorOf([&] { stage.GetPower(); }), "GetPower of DbTrainingGroundLevel is not implemented");
        }
        // Both values of the flag are asked of every kind, which shows at once where it makes a
        // difference: on the ladder alone, with 4 against 1.
        EXPECT_EQ(stage.GetSpawnCoolTime(false), c.coolTime);
        EXPECT_EQ(stage.GetSpawnCoolTime(true), c.bigWaveCoolTime);
        EXPECT_EQ(stage.GetMaxMonsterCount(), c.maxMonsters);
        EXPECT_EQ(stage.GetMinSpawnCount(false), c.minSpawn);
        EXPECT_EQ(stage.GetMinSpawnCount(true), c.bigWaveMinSpawn);
        EXPECT_EQ(stage.GetBossResource(), c.bossResource);  // the first monster of the list
        EXPECT_EQ(stage.GetBackground(), c.background);
        EXPECT_EQ(stage.GetBGM(), c.music);
    }
}

struct WaveDraw {
    std::string kind;
    const IDbStage* stage;
    bool isBigWave;
    // An empty list means that the size is fixed and the random source must not be touched at all.
    std::vector<std::pair<int, int>> asked;  // the bounds drawn from, the maximum excluded
};

TEST_F(StageTables, WaveSizesAreDrawnWithTheMaximumExcluded) {
    const std::vector<WaveDraw> cases = {
        {"ladder", DbStageLevel::Get(1), false, {{3, 5}}},
        {"ladder big wave", DbStageLevel::Get(1), true, {{8, 10}}},
        {"promotion big wave", DbPromotionDungeon::Get(1), true, {{3, 5}}},  // has no big waves
        {"awakening big wave", DbAwakeningDungeonLevel::Get(1), true, {{3, 5}}},
        {"pet", DbPetDungeonLevel::Get(1), false, {{3, 5}}},
        {"weapon growth", DbWeaponGrowthDungeonLevel::Get(1), false, {}},  // a fixed size, no draw
        {"training", DbTrainingGroundLevel::Get(1), true, {}},
    };
    for (const WaveDraw& c : cases) {
        SCOPED_TRACE(c.kind);
        // The script holds one value per expected draw, and that value is the lower bound, so it
        // lies within the range asked for. The inner condition keeps an empty list from being
        // indexed: its second operand is evaluated only when there is a first pair.
        ScriptedRandom random(std::vector<int>(c.asked.size(), c.asked.empty() ? 0 : c.asked[0].first));
        // The size itself is not looked at; the bounds recorded during the call are what the case
        // is about.
        c.stage->GetSpawnCount(c.isBigWave);
        EXPECT_EQ(random.ranges, c.asked);
    }
    // The scripted source ended with the loop body, so these draws are real ones. The set equals 3
    // and 4 only if both sizes came up and the excluded 5 never did.
    std::set<int> sizes;
    for (int i = 0; i < 500; ++i) sizes.insert(DbStageLevel::Get(1)->GetSpawnCount(false));
    EXPECT_EQ(sizes, (std::set<int>{3, 4}));
}

TEST_F(StageTables, EqualBoundsDrawTheMinimum) {
    // Works on a copy, so the row in the loaded table keeps its bounds.
    DbStageLevel row = *DbStageLevel::Get(1);
    // With 3 as both bounds and the maximum excluded, no number is left to draw. The answer still
    // has to be 3, not an error or an empty wave.
    row.MaxSpawnCount = row.MinSpawnCount;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(row.GetSpawnCount(false), 3);
    }
}

TEST_F(StageTables, MonstersAreDrawnUniformlyFromTheList) {
    const DbStageLevel& stage = *DbStageLevel::Get(1);
    // The scripted numbers are positions in the list and not monster ids. Position 1 of the list
    // 2, 1 is monster 1, the Slime, and position 0 is monster 2, the Bat.
    ScriptedRandom random({1, 0});
    EXPECT_EQ(stage.GetRandomMonster().Resource, "Slime");
    EXPECT_EQ(stage.GetRandomMonster().Resource, "Bat");
    // The upper bound is the length of the list, excluded, so every entry can be drawn and no
    // position past the end can.
    EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{0, 2}, {0, 2}}));
}

TEST_F(StageTables, AOneMonsterStageAlwaysSpawnsAndShowsThatMonster) {
    DbStageLevel stage = *DbStageLevel::Get(1);
    // The single entry replaces the list of two, so a leftover of the old list would show up as a
    // Bat within a few draws.
    stage.Monsters = {1};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(stage.GetRandomMonster().Resource, "Slime");
    }
    EXPECT_EQ(stage.GetBossResource(), "Slime");
    // The name goes from the monster's NameId through the localized texts, so both sides depend on
    // the same entry, 400001.
    EXPECT_EQ(stage.GetBossName(), Utils::LocalString::Get(400001));
}

TEST_F(StageTables, BrokenMonsterListsFailWhenRead) {
    DbStageLevel empty = *DbStageLevel::Get(1);
    // With nothing to draw from, the random pick fails on entry 0 with the same message as the
    // boss lookup.
    empty.Monsters.clear();
    EXPECT_EQ(ErrorOf([&] { empty.GetRandomMonster(); }), "Monsters has no entry 0 (it has 0)");
    EXPECT_EQ(ErrorOf([&] { empty.GetBossResource(); }), "Monsters has no entry 0 (it has 0)");
    DbStageLevel unknown = *DbStageLevel::Get(1);
    // The list itself accepts an unknown id. The error comes when a getter looks the monster up,
    // and it names the monster table, not the stage.
    unknown.Monsters = {77};
    EXPECT_EQ(ErrorOf([&] { unknown.GetBossResource(); }), "DbMonster has no row 77");
    EXPECT_EQ(ErrorOf([&] { unknown.GetBossName(); }), "DbMonster has no row 77");
}

// The expected hp is stageHp times factor over 10000, with the fraction dropped.
struct ScaleCase {
    int stageHp;
    int factor;
    BigInteger hp;
};

TEST(DungeonLevelScale, FactorsAreTenThousandthsTruncatedTowardZero) {
    // 3 times 25000 is 75000, and over 10000 that is 7.5, which becomes 7. A factor of 1 on 7
    // leaves less than one and gives 0. For -3 the quotient is -7.5 and the result -7, where
    // rounding down would give -8.
    const std::vector<ScaleCase> cases = {
        {1000, 25000, 2500}, {3, 25000, 7}, {1000, 10000, 1000},
        {1000, 15000, 1500}, {7, 1, 0},     {-3, 25000, -7},  // toward zero, not down
    };
    DataTest::AssetFolder assets;
    std::vector<DbStageLevel> stages;
    std::vector<DbAwakeningDungeonLevel> levels;
    // Level i + 1 points at ladder stage i + 1, so a single load of each table covers all the
    // cases without them sharing a stage.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        DbStageLevel stage = Ranged<DbStageLevel>(static_cast<int>(i) + 1, Data::StageType::Normal);
        stage.MonsterHp = cases[i].stageHp;
        stages.push_back(stage);
        DbAwakeningDungeonLevel level =
            Scaled<DbAwakeningDungeonLevel>(static_cast<int>(i) + 1, static_cast<int>(i) + 1);
        // Before the load this field holds the factor. Loading replaces it with the product, which
        // is what the last loop reads.
        level.MonsterHp = cases[i].factor;
        levels.push_back(level);
    }
    // The stages go first because the levels multiply by them during their own load.
    LoadRows(assets, stages);
    LoadRows(assets, levels);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].stageHp);
        EXPECT_EQ(DbAwakeningDungeonLevel::Get(static_cast<int>(i) + 1)->MonsterHp, cases[i].hp);
    }
}

// Takes the level by value, so the caller's row stays unchanged. The row must have id 1, which is
// read back at the end, and for a scaled table the ladder stage it names must already be loaded.
template <class Level>
BigInteger HpAfterLoad(const DataTest::AssetFolder& assets, Level level) {
    level.MonsterHp = 25000;
    LoadRows(assets, std::vector{level});
    return Level::Get(1)->MonsterHp;
}

TEST(DungeonLevelScale, SixTablesScaleAndThePetDungeonDoesNot) {
    DataTest::AssetFolder assets;
    DbStageLevel stage = Ranged<DbStageLevel>(1, Data::StageType::Normal);
    stage.MonsterHp = 1000;
    LoadRows(assets, std::vector{stage});
    EXPECT_EQ(HpAfterLoad(assets, Scaled<DbAwakeningDungeonLevel>(1, 1)), 2500);
    EXPECT_EQ(HpAfterLoad(assets, Scaled<DbSkillGrowthDungeonLevel>(1, 1)), 2500);
    EXPECT_EQ(HpAfterLoad(assets, Scaled<DbUnlimitedGroundLevel>(1, 1)), 2500);
    EXPECT_EQ(HpAfterLoad(assets, Scaled<DbGuildDungeonLevel>(1, 1)), 2500);
    EXPECT_EQ(HpAfterLoad(assets, Growth<DbWeaponGrowthDungeonLevel>(1, Data::StageType::Normal)), 2500);
    EXPECT_EQ(HpAfterLoad(assets, Growth<DbAccessoryGrowthDungeonLevel>(1, Data::StageType::Normal)), 2500);
    // The pet dungeon keeps 25000 as its hp: here the number is an amount, not a factor of 2.5.
    EXPECT_EQ(HpAfterLoad(assets, Ranged<DbPetDungeonLevel>(1, Data::StageType::Normal)), 25000);
}

TEST(DungeonLevelScale, AMissingStageStopsTheScalingAtItsRow) {
    DataTest::AssetFolder assets;
    DbStageLevel stage = Ranged<DbStageLevel>(1, Data::StageType::Normal);
    stage.MonsterHp = 1000;
    LoadRows(assets, std::vector{stage});
    // The middle row names a stage that does not exist, between two rows that name a good one.
    // That tells apart a load that stops at the failure from one that skips the row and goes on.
    std::vector levels{Scaled<DbSkillGrowthDungeonLevel>(1, 1), Scaled<DbSkillGrowthDungeonLevel>(2, 99),
                       Scaled<DbSkillGrowthDungeonLevel>(3, 1)};
    // Writing and loading are separate steps here, as the load is expected to throw and its
    // message is the result under test.
    assets.Write(DbSkillGrowthDungeonLevel::Binding(), levels);
    EXPECT_EQ(ErrorOf([] { DbSkillGrowthDungeonLevel().Load(); }), "row 2: DbStageLevel has no stage 99");
    EXPECT_EQ(DbSkillGrowthDungeonLevel::Count(), 3);  // loaded, half scaled
    // Row 1 was scaled before the failure: 1000 times 30000 over 10000 is 3000. Row 3 was never
    // reached and still holds its raw factor of 30000.
    EXPECT_EQ(DbSkillGrowthDungeonLevel::Get(1)->MonsterHp, 3000);
    EXPECT_EQ(DbSkillGrowthDungeonLevel::Get(3)->MonsterHp, 30000);
}

// Each pair is an id and the damage that reaches that level. The lookup tests below list them in
// rising order.
std::vector<DbTrainingGroundLevel> TrainingRows(const std::vector<std::pair<int, int>>& idAndDamage) {
    std::vector<DbTrainingGroundLevel> rows;
    for (const auto& [id, damage] : idAndDamage) {
        DbTrainingGroundLevel row;
        row.Id = id;
        row.Damage = damage;
        rows.push_back(row);
    }
    return rows;
}

TEST(TrainingGround, TheLevelADamageReaches) {
    DataTest::AssetFolder assets;
    LoadRows(assets, TrainingRows({{1, 100}, {2, 200}, {3, 300}}));
    // A threshold belongs to its own level, so 100 already reaches level 1 while 99 is still level
    // 0. Damage above the last threshold stays at the last level, and a negative damage gives 0
    // like any other below the first.
    const std::vector<std::pair<int, int>> cases = {{0, 0},   {99, 0},  {100, 1}, {199, 1},  {200, 2},
                                                    {250, 2}, {299, 2}, {300, 3}, {9999, 3}, {-5, 0}};
    for (const auto& [damage, level] : cases) {
        SCOPED_TRACE(damage);
        EXPECT_EQ(DbTrainingGroundLevel::GetLevelOfDamage(damage), level);
    }
}

TEST(TrainingGround, IdsOtherThanOneToNFailPastTheLastRow) {
    DataTest::AssetFolder assets;
    // The gap between the ids shows how the level is found. For 150 the first row with a higher
    // threshold has id 5, and 5 less one gives 4, although there is no row 4. For 500 no row is
    // higher, so the row count, 2, is looked up as an id, and that fails.
    LoadRows(assets, TrainingRows({{1, 100}, {5, 200}}));
    EXPECT_EQ(DbTrainingGroundLevel::GetLevelOfDamage(150), 4);  // the id before the row passed, less one
    EXPECT_EQ(ErrorOf([] { DbTrainingGroundLevel::GetLevelOfDamage(500); }),
              "DbTrainingGroundLevel has no row 2 for its last level");
}

}  // namespace
