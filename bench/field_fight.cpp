// One whole frame of the fight with 50, 200 and 500 live monsters (their update and chase, the
// hero's target selection, a normal hit on up to ten monsters in reach with their hit effects,
// damage numbers and HP bars), and one
// big-wave batch spawned into an empty field. Templates in a folder of the benchmark's own.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/EnumNames.h"
#include "FieldBenchRig.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "data/DbStageBase.h"
#include "engine/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "field/TargetSelectors.h"
#include "field/FieldSpawning.h"
#include "field/Monster.h"

namespace {

using Managers::Game::FieldSpawning;
using platform::BigInteger;

// The field with room for every monster and no timed waves: each batch is the benchmark's.
struct Fight : FieldBench::FieldRig {
    Fight() : FieldRig("field-fight") {
        LoadStageBases();
        rules.stage.maxCount = 100000;
        rules.stage.coolTime = -1;
        Start();
        spawning = std::make_unique<FieldSpawning>(*field, installed);
    }
    // Every stage type without the centre flag, as the design table gives it.
    void LoadStageBases() {
        std::vector<Data::DbStageBase> rows;
        for (const auto& member : Utils::EnumMembers<Data::StageType>()) {
            Data::DbStageBase row;
            row.Id = member.value;
            rows.push_back(row);
        }
        FieldBench::LoadRows(folder, rows);
    }
    void Fill(int count) {
        rules.stage.spawnCount = count;
        rules.stage.minCount = 0;
        // Spread over the field in batches of ten, as the sectors place them.
        for (int made = 0; made < count; made += 10) {
            rules.stage.spawnCount = std::min(10, count - made);
            spawning->Spawning(Data::FieldType::Stage);
            spawning->SpawnMonsters();
        }
    }
    void Clear() {
        FieldSpawning::ClearMonsters(*field->MonsterParent());
        field->Monsters().Clear();
    }

    std::unique_ptr<FieldSpawning> spawning;
};

constexpr int kHitCount = 10;

void BM_FightFrame(benchmark::State& state) {
    Fight fight;
    fight.Fill(static_cast<int>(state.range(0)));
    const auto& selector = ::Fight::Logics::FightSelector::GetTargetSelector(Data::FieldType::Stage, false);
    const BigInteger blow(12345);
    for (auto _ : state) {
        fight.engine.Step(1.f / 60);
        benchmark::DoNotOptimize(selector.GetTarget());
        fight.field->Monsters().ForEachMonstersInNormalAttackRange(
            fight.hero.at, false, 2.25f, kHitCount, [&](::Fight::IMonster& monster) {
                dynamic_cast<::Fight::Units::Monster&>(monster).Attacked(blow, Define::AttackType::Normal);
            });
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FightFrame)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_BigWaveBatch(benchmark::State& state) {
    Fight fight;
    fight.rules.stage.minCount = 0;
    fight.spawning->Spawning(Data::FieldType::Stage);
    for (auto _ : state) {
        fight.rules.stage.spawnCount = fight.rules.stage.bigSpawnCount;
        fight.spawning->SpawnMonsters();
        state.PauseTiming();
        fight.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BigWaveBatch)->Unit(benchmark::kMicrosecond);

}  // namespace
