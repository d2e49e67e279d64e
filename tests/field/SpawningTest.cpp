/*
 * Checks monster spawning from its parts up to a running field: first the spawners that choose
 * positions, then the choice of the next id, then batches and big waves over stepped time. The
 * field tests share a fixture that fills the stage and play tables and hands the field its
 * spawning routine, so starting a run also starts the batches. They compare the number of live
 * monsters before and after a stretch of time. Tests that loop over several runs call EndRun after
 * each, since monsters left over would spoil the next count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FightFixture.h"
#include "core/EnumNames.h"
#include "data/DbPlay.h"
#include "data/DbStageBase.h"
#include "field/FieldGeometry.h"
#include "field/FieldSpawning.h"
#include "field/Spawners.h"
#include "userdata/UserDataTest.h"

namespace Managers::Game {
namespace {

using Data::FieldType;
using Data::StageType;
using engine::Vector3;
using Fight::Logics::Spawners::CenterSpawner;
using Fight::Logics::Spawners::NormalSpawner;
using Fight::Logics::Spawners::SideSpawner;
using Fight::Logics::Spawners::SpawnerType;
constexpr float kX = FieldGeometry::kBoundaryX;
constexpr float kY = FieldGeometry::kBoundaryY;

// The area extends down from the origin: x runs from 0 to kX, while y runs from 0 to the negative
// kY.
bool InArea(Vector3 p) { return p.x >= 0 && p.x <= kX && p.y <= 0 && p.y >= kY && p.z == 0; }

// The sector of the cursor's snake a point lies in: 0-2 upper left to right, 3-5 lower right to left.
int SectorOf(Vector3 p) {
    // InArea allows x equal to kX, which would give column 3; the minimum keeps it in the last
    // column.
    const int column = std::min(2, static_cast<int>(p.x / (kX / 3)));
    // The lower row counts backwards: column 0 gives 5 and column 2 gives 3.
    return p.y >= kY / 2 ? column : 5 - column;
}

TEST(Spawners, NormalBatchesWalkTheSixSectorsInASnakeAndKeepTheirCursor) {
    NormalSpawner spawner(kX, kY);
    std::vector<int> sectors;
    // Eight batches are one full walk of six sectors and two more, which shows both the wrap to 0
    // and that the spawner keeps its cursor between calls.
    for (int batch = 0; batch < 8; ++batch) {
        const std::vector<Vector3> positions = spawner.GetRandomPos(6);
        ASSERT_EQ(positions.size(), 6u);
        for (Vector3 p : positions) EXPECT_TRUE(InArea(p)) << p.x << ", " << p.y;
        sectors.push_back(SectorOf(positions.front()));
    }
    EXPECT_EQ(sectors, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1}));
}

TEST(Spawners, SideBatchesAlternateBetweenTheFourthAndTheSecondFifth) {
    SideSpawner spawner(kX, kY);
    std::vector<int> fifths;
    for (int batch = 0; batch < 4; ++batch)
        fifths.push_back(static_cast<int>(spawner.GetRandomPos(3).front().x / (kX / 5)));
    // Fifths are counted from 0, so 3 is the fourth and 1 the second.
    EXPECT_EQ(fifths, (std::vector<int>{3, 1, 3, 1}));
}

TEST(Spawners, TheCentreGivesOnePointWhateverTheCount) {
    CenterSpawner spawner(kX, kY);
    const std::vector<Vector3> positions = spawner.GetRandomPos(7);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_NEAR(positions[0].x, 15.145f, 1e-4);
    EXPECT_NEAR(positions[0].y, -2.67f, 1e-4);
}

TEST(Spawners, ABatchInAFullAreaSettlesForWhatFits) {
    // 500 monsters do not fit in an area of 1 by 1. The call must still return, and as the number
    // that fits depends on random points, only its bounds are checked.
    NormalSpawner tiny(1.f, -1.f);
    const std::vector<Vector3> positions = tiny.GetRandomPos(500);
    EXPECT_GE(positions.size(), 1u);
    EXPECT_LT(positions.size(), 500u);
}

TEST(Spawners, TheKindFollowsTheFieldAndTheCentreFlag) {
    struct Case {
        FieldType field;
        bool isCenter;
        SpawnerType type;
    };
    const Case cases[] = {
        {FieldType::Stage, false, SpawnerType::Normal},
        {FieldType::Stage, true, SpawnerType::Center},
        {FieldType::Pet, false, SpawnerType::Side},
        {FieldType::Pet, true, SpawnerType::Center},
        {FieldType::Promotion, false, SpawnerType::Normal},
        {FieldType::RaidDungeon, true, SpawnerType::Center},
        // A raid stage without the flag has no kind of its own; it gets the centre, not nothing.
        {FieldType::RaidDungeon, false, SpawnerType::Center},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fight::Logics::Spawners::SpawnerTypeFor(c.field, c.isCenter), c.type)
            << Utils::EnumToString(c.field) << " " << c.isCenter;
    }
}

// A live, ordinary monster of which only the id matters, enough to fill a MonsterTable.
struct IdOnly final : Fight::IMonster {
    explicit IdOnly(int id) : id_(id) {}
    int Id() const override { return id_; }
    Vector3 Position() const override { return {}; }
    bool IsBoss() const override { return false; }
    bool IsDead() const override { return false; }
    int id_;
};

TEST(SpawnIds, WrapPastTheMaximumAndSkipIdsStillAlive) {
    IdOnly zero(0), one(1), seven(7);
    MonsterTable table;
    table.Add(zero);
    table.Add(one);
    table.Add(seven);
    struct Case {
        int last;
        int next;
    };
    // 3 gives 4, which is free. 6 gives 7, which is taken, so 8. 9999 gives 10000, still a valid
    // id. After 10000 the count starts again at 0; 0 and 1 are taken, so 2.
    for (const Case c : {Case{3, 4}, Case{6, 8}, Case{9999, 10000}, Case{10000, 2}}) {
        EXPECT_EQ(FieldSpawning::NextId(c.last, table), c.next) << c.last;
    }
    EXPECT_EQ(FieldSpawning::NextId(10000, MonsterTable{}), 0);
}

class SpawningTest : public Fight::Testing::FightFixture {
protected:
    SpawningTest() {
        std::vector<Data::DbStageBase> bases;
        // One row for each stage type, so a lookup finds its row whichever type a test sets. Boss
        // alone spawns at the centre.
        for (const auto& member : Utils::EnumMembers<StageType>()) {
            Data::DbStageBase row;
            row.Id = member.value;
            row.TimeLimit = -1;
            row.IsCenterSpawn = member.value == StageType::Boss;
            bases.push_back(row);
        }
        UserDataTest::LoadTable<Data::DbStageBase>(bases);
        // The big wave is due 5 s into a run and lasts 10 s; the waits in the big-wave test are
        // built on these two numbers.
        UserDataTest::LoadTable<Data::DbPlay>(
            {Play(Data::PlayType::BigWaveStartTime, 5), Play(Data::PlayType::BigWaveDuration, 10)});
        parts.spawning = [this](FieldType field) { return spawning.Spawning(field); };
    }
    static Data::DbPlay Play(Data::PlayType type, float value) {
        Data::DbPlay row;
        row.Id = type;
        row.Value = value;
        return row;
    }
    int Live() const { return const_cast<FieldManager&>(field).Monsters().Count(); }
    // Ends the run and lets the field reset, so that the next run starts clean.
    void EndRun() {
        field.GameOver(Utils::GameOverType::StageMove, 1000, FieldType::Stage);
        Seconds(1.5);
    }
};

TEST_F(SpawningTest, TheMaximumIsASoftCap) {
    rules.stage.maxCount = 20;
    rules.stage.minCount = 5;
    rules.stage.spawnCount = 8;
    // Without an interval no batch comes by itself after the start, so the explicit SpawnMonsters
    // call is the only other source of monsters.
    rules.stage.coolTime = -1;
    struct Case {
        int live;
        int after;
    };
    // With 15 alive, 5 places are free, as many as the minimum, and the whole batch of 8 comes:
    // 23, above the maximum of 20. With 16 alive only 4 are free and nothing comes. The maximum
    // decides whether a batch starts, not how large it is.
    for (const Case c : {Case{16, 16}, Case{15, 23}}) {
        StartRun();  // the run's start spawns one batch at once
        // Starts from what the run's first batch already placed and tops it up to the wanted
        // number.
        for (int i = Live(); i < c.live; ++i) SpawnOne({2, -3, 0});
        spawning.SpawnMonsters();
        EXPECT_EQ(Live(), c.after) << c.live << " alive";
        EndRun();
    }
}

TEST_F(SpawningTest, BatchesComeOnTheStageIntervalAndOnceWhenThereIsNone) {
    rules.stage.maxCount = 1000;
    struct Case {
        int coolTime;
        int batchesIn10s;
    };
    // With an interval of 3 s the batches come at 0, 3, 6 and 9 s, four within 10 s. With -1 just
    // the one at the start comes.
    for (const Case c : {Case{3, 4}, Case{-1, 1}}) {
        rules.stage.coolTime = c.coolTime;
        StartRun();
        Seconds(10);
        EXPECT_EQ(Live(), c.batchesIn10s * rules.stage.spawnCount) << c.coolTime;
        EXPECT_EQ(parts.counts.back(), Live()) << "each whole batch reports the count";
        EndRun();
    }
}

TEST_F(SpawningTest, ABigWaveComesOnlyOnAFirstAttemptAtANewNonBossLadderStage) {
    rules.stage.maxCount = 1000;
    // Longer than a whole run of this test, so ordinary batches stay out of the counts and any
    // gain after the start belongs to the wave.
    rules.stage.coolTime = 100;
    struct Case {
        const char* what;
        FieldType field;
        StageType type;
        int bestCleared;
        bool wave;
    };
    const Case cases[] = {
        {"new stage", FieldType::Stage, StageType::Normal, -1, true},
        {"cleared before", FieldType::Stage, StageType::Normal, 0, false},
        {"boss stage", FieldType::Stage, StageType::Boss, -1, false},
        {"dungeon", FieldType::Awakening, StageType::Normal, -1, false},
    };
    for (const Case& c : cases) {
        parts.type = c.type;
        rules.stage.type = c.type;
        // -1 means that no stage has been cleared; 0 means that stage 0 has, which makes the run
        // on it a repeat.
        parts.maxStage = c.bestCleared;
        parts.toasts.clear();
        if (c.field == FieldType::Stage) {
            StartRun();
        } else {
            field.EnterDungeon(c.field, 0);  // the dungeon's run starts by itself after the fade
            Seconds(3.5);
            ASSERT_FALSE(field.IsGameOver()) << c.what;
        }
        const int first = Live();
        Seconds(5.1);
        EXPECT_EQ(parts.toasts == std::vector<int>{FieldManager::kBigWaveToast}, c.wave) << c.what;
        // The toast comes ahead of the wave: at 5.1 s it has been shown, but the wave has not
        // begun.
        EXPECT_FALSE(field.IsBigWave()) << c.what;
        Seconds(2);
        EXPECT_EQ(field.IsBigWave(), c.wave) << c.what;
        // The wave's batch comes at once with the big-wave size.
        EXPECT_EQ(Live() - first, c.wave ? rules.stage.bigSpawnCount : 0) << c.what;
        // The wave began between 5.1 and 7.1 s, so its 10 s are over by 17.1 s; this wait ends at
        // 17.6 s.
        Seconds(10.5);
        EXPECT_FALSE(field.IsBigWave()) << c.what << ": the wave ends after its duration";
        EndRun();
    }
}

TEST_F(SpawningTest, AGameOverStopsTheSpawningAndAnEmptyFieldGivesNoTarget) {
    rules.stage.coolTime = 1;
    rules.stage.maxCount = 1000;
    StartRun();
    Seconds(0.5);
    field.GameOver(Utils::GameOverType::StageMove, 1000, FieldType::Stage);
    // The objects under the parent and the table of live monsters are cleared separately; Live
    // counts the table.
    FieldSpawning::ClearMonsters(*field.MonsterParent());
    field.Monsters().Clear();
    // Three intervals of 1 s, in which a routine still running would have spawned again.
    Seconds(3);
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(Fight::Logics::FightSelector::GetTargetSelector(FieldType::Stage, false).GetTarget(), nullptr);
    Fight::Testing::FakeHero book;
    Fight::Logics::Roster().bible = &book;
    EXPECT_EQ(Fight::Logics::FightSelector::GetTargetSelector(FieldType::Pet, false).GetTarget(), &book)
        << "with nothing to fight the hero goes back to guard the book";
}

}  // namespace
}  // namespace Managers::Game
