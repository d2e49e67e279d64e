// One frame in which every equipped skill fires on 200 live monsters, with the reaches of the
// shipped table's strongest skills: twenty strikes around the hero, a targeted attack sending ten
// copies, a strip nine long and a damage over time of fifteen strikes around the nearest, each
// with its effect taken from its pool, placed and started, the strikes, damage numbers and HP
// bars, then the frame's update. Templates in a folder of the benchmark's own.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "FieldBenchRig.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "data/DbSkill.h"
#include "engine/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "field/FieldGeometry.h"
#include "field/Monster.h"
#include "field/SkillEffects.h"
#include "field/SkillFakes.h"
#include "field/SkillManager.h"

namespace {

using Managers::Game::FieldGeometry;
using Managers::Game::SkillManager;
using platform::BigInteger;

// A burst that strikes as it starts and ends itself when its particles are gone.
constexpr const char* kEffect = R"({"name": "Effect_Bench", "poolable": true, "components": [
    {"type": "SkillEffect"},
    {"type": "ParticleSystem", "duration": 0.3, "burst": 12, "emissionRate": 0, "startLifetime": 0.3,
     "playOnAwake": false, "stopAction": "Callback"},
    {"type": "ParticleStopActionHandler", "stopAction": "StopSkillItSelf"}]})";

// Hits of a fixed amount, nothing written down.
struct BenchSkillRules final : ::Fight::ISkillRules, ::Fight::ISkillBar {
    Utils::SeamInstall<const ::Fight::ISkillRules> rules{::Fight::SkillRules(), *this};
    Utils::SeamInstall<::Fight::ISkillBar> bar{::Fight::SkillBar(), *this};
    bool IsCritical() const override { return false; }
    BigInteger SkillAttack(bool, std::int32_t factor, std::int32_t) const override { return BigInteger(factor); }
    std::int32_t Bonus(std::int32_t) const override { return 0; }
    void ASkillUseDone() override {}
};

Data::DbSkill Skill(int id, const char* target, const char* toDo, Data::HitTimingType timing,
                    Data::EffectPositionType position) {
    Data::DbSkill skill;
    skill.Id = id;
    skill.PrevId = skill.NextId = -1;
    skill.SkillTarget = target;
    skill.ToDo = {toDo};
    skill.HitTiming = timing;
    skill.EffectPosition = position;
    skill.EffectPrefab = "Effect_Bench";
    skill.Delay = 0.5f;
    skill.Animation = "Skill";
    return skill;
}

struct SkillFight : FieldBench::FieldRig {
    ::Fight::Testing::Log log;
    std::unique_ptr<::Fight::Testing::FakeCaster> caster;
    BenchSkillRules skillRules;
    bool powerSave = false;

    SkillFight() : FieldRig("field-skills") {
        std::ofstream(folder / "Prefabs/Particles/Effect_Bench.json") << kEffect;
        SkillEffects::SkillEffect::RegisterEvents();
        SkillEffects::RegisterSkillEffects(engine::ComponentRegistry::Shared());
        // The reaches of the shipped table's strongest skills.
        LoadSkills({Skill(1, "Range:Player:6:20", "Attack:1500", Data::HitTimingType::Immediate,
                          Data::EffectPositionType::Player),
                    Skill(2, "Number:10:10", "TargetAttack:1200", Data::HitTimingType::Immediate,
                          Data::EffectPositionType::Target),
                    Skill(3, "Straight:10:9:2", "Attack:1800", Data::HitTimingType::InAnimation,
                          Data::EffectPositionType::Mix),
                    Skill(4, "Range:Target:8:4:15", "DotAttack:200:0.05:0.1", Data::HitTimingType::Immediate,
                          Data::EffectPositionType::Target)});
        hub.isPowerSave = [this] { return powerSave; };
        hub.skill = [this] { return Managers::MakeOwnedManager<SkillManager>(engine.scheduler()); };
        caster = std::make_unique<::Fight::Testing::FakeCaster>(log);
        caster->root->transform().SetPosition(FieldGeometry::kHome);
        parts.heroAt = FieldGeometry::kHome;
        Start();
    }
    void LoadSkills(const std::vector<Data::DbSkill>& rows) { FieldBench::LoadRows(folder, rows); }
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject* root =
                Managers::Manager::Resource()->Instantiate("Characters/Monster_Bench", count, field->MonsterParent());
            auto* monster = root->GetChild(0)->GetOrAddComponent<::Fight::Units::Monster>();
            monster->Init(i + 1, row, false);
            field->Monsters().Add(*monster);
            // Rows across the field, all stunned so that they stay where they are.
            monster->Spawn(1 + static_cast<float>(i % 20) * 1.15f, -0.5f - static_cast<float>(i / 20) * 0.45f);
            monster->Stun(1e9f);
        }
    }
};

// range(1) 1: in power-saving mode, where no particle is made (effects, hit sparks), so that the
// particles' share shows.
void BM_EverySkillFrame(benchmark::State& state) {
    SkillFight fight;
    fight.powerSave = state.range(1) != 0;
    fight.Fill(static_cast<int>(state.range(0)));
    SkillManager& skills = *Managers::Manager::Skill();
    for (auto _ : state) {
        // The delay of the one before would hold the next: every slot fires in this frame.
        for (int id = 1; id <= 4; ++id) {
            skills.ClearAll();
            benchmark::DoNotOptimize(skills.UseSkill(id));
        }
        fight.caster->HitFrame();
        fight.engine.Step(1.f / 60);
        // Two seconds for the effects, damage numbers and damage over time to end, untimed, so
        // that each measured frame starts from a field at rest.
        state.PauseTiming();
        for (int frame = 0; frame < 120; ++frame) fight.engine.Step(1.f / 60);
        fight.log.clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EverySkillFrame)->Args({200, 0})->Args({200, 1})->Unit(benchmark::kMicrosecond);

// The same field's frame with no skill, once the skills have filled their pools: what the frame
// costs the engine whatever fires.
void BM_FrameAtRest(benchmark::State& state) {
    SkillFight fight;
    fight.Fill(static_cast<int>(state.range(0)));
    SkillManager& skills = *Managers::Manager::Skill();
    for (int id = 1; id <= 4; ++id) {
        skills.ClearAll();
        skills.UseSkill(id);
    }
    fight.caster->HitFrame();
    for (int frame = 0; frame < 120; ++frame) fight.engine.Step(1.f / 60);
    for (auto _ : state) fight.engine.Step(1.f / 60);
}
BENCHMARK(BM_FrameAtRest)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
