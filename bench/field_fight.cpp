// One whole frame of the fight with 50, 200 and 500 live monsters (their update and chase, the
// hero's target selection, a normal hit on up to ten monsters in reach with their hit effects,
// damage numbers and HP bars), and one
// big-wave batch spawned into an empty field. Templates in a folder of the benchmark's own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "FieldBenchFolder.h"
#include "core/EffectComponents.h"
#include "core/EnumNames.h"
#include "core/HubSlots.h"
#include "core/Manager.h"
#include "core/ManagerHooks.h"
#include "core/ResourceManager.h"
#include "core/UpdateManager.h"
#include "data/DbStageBase.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/Animated.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLibrary.h"
#include "field/FieldGeometry.h"
#include "field/FieldManager.h"
#include "field/FieldSpawning.h"
#include "field/FightFakes.h"
#include "field/Monster.h"
#include "field/TargetSelectors.h"

namespace {

using Managers::Game::FieldGeometry;
using Managers::Game::FieldManager;
using Managers::Game::FieldSpawning;
using platform::BigInteger;

// The engine, the hub with its field and the fake rules, over a template folder of its own.
struct Fight {
    CoreTest::HubSlots hub;
    Fight() : folder(std::filesystem::temp_directory_path() / ("field-fight-" + std::to_string(::getpid()))) {
        FieldBench::WriteTemplates(folder);
        engine::Assets::SetRoot(folder);
        LoadStageBases();
        engine::TemplateLibrary::Shared().Clear();
        Features::RegisterEffectComponents(engine::ComponentRegistry::Shared());
        engine::Random::Shared().Seed(7);
        engine::Animated::Install(engine);
        hub.updates = [](engine::GameObject& managers) {
            return managers.GetOrAddComponent<Managers::Base::UpdateManager>();
        };
        hub.field = [this] {
            return Managers::MakeOwnedManager<FieldManager>(engine.scheduler(), &engine.tweens(), installed);
        };
        Managers::Manager::Init();
        ::Fight::Units::Monster::RegisterEvents();
        field = Managers::Manager::Field();
        spawning = std::make_unique<FieldSpawning>(*field, installed);
        row.Resource = "Monster_Bench";
        row.AttackRange = 1;
        rules.stage.monsters = {&row};
        rules.stage.hp = BigInteger::Parse("1000000000000000000000000000000");
        rules.stage.maxCount = 100000;
        rules.stage.coolTime = -1;
        hero.at = FieldGeometry::kHome;
        ::Fight::Logics::Roster().hero = &hero;
        field->Init();
        field->SpawnGame(true, false, false);
    }
    ~Fight() {
        ::Fight::Logics::Roster().hero = nullptr;
        std::filesystem::remove_all(folder);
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

    std::filesystem::path folder;
    engine::Engine engine;
    ::Fight::Testing::FakeUnitRules rules;
    ::Fight::Testing::FakeFieldParts parts;
    Managers::Game::FieldParts installed{&parts, &parts, &parts};
    FieldManager* field = nullptr;
    std::unique_ptr<FieldSpawning> spawning;
    ::Fight::Testing::FakeHero hero;
    Data::DbMonster row;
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
