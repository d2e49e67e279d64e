#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FightFixture.h"
#include "core/Manager.h"
#include "data/DbSkill.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/template/ComponentRegistry.h"
#include "field/SkillCaster.h"
#include "field/SkillEffect.h"
#include "field/SkillEffects.h"
#include "field/SkillManager.h"
#include "field/SkillRules.h"
#include "userdata/UserDataTest.h"

namespace Fight::Testing {

using Log = std::vector<std::string>;

// An effect that writes down what the skill manager asks of it.
class RecordingEffect final : public SkillEffects::SkillEffect {
public:
    inline static Log* log = nullptr;
    void Skill() override { Write("skill"); }
    void SetPosition(engine::Vector3 position) override {
        Write("place");
        SkillEffect::SetPosition(position);
    }
    void SetPosition(engine::Vector3, engine::Vector3 end) override {
        Write("place2");
        transform().SetPosition(end);
    }
    void SetPosition(engine::Transform& parent, engine::Vector3) override {
        Write("copy");
        transform().SetPosition(parent.position());
    }
    void WhenSkillEnd(bool reverseCall) override {
        Write(reverseCall ? "end" : "end-quiet");
        SkillEffect::WhenSkillEnd(reverseCall);
    }

private:
    static void Write(std::string line) {
        if (log) log->push_back(std::move(line));
    }
};

// The hero as the skills see it: a root object, a recorded log and the hit frame on demand.
struct FakeCaster final : ISkillCaster {
    Log& log;
    engine::GameObject* root = engine::GameObject::Create("HeroRoot");
    engine::GameObject* weapon = engine::GameObject::Create("Weapon", root);
    std::vector<std::function<void()>> hitActions;
    bool lookLeft = false;
    int attackBuff = 0;

    explicit FakeCaster(Log& shared) : log(shared) { SkillCaster() = this; }
    ~FakeCaster() override { SkillCaster() = nullptr; }

    engine::Vector3 Position() const override { return root->transform().position(); }
    engine::Transform& Root() const override { return root->transform(); }
    engine::Transform& WeaponEffectParent() const override { return weapon->transform(); }
    void LookAt(bool left) override { lookLeft = left; }
    void DoSkill(const std::string& animation, float) override { log.push_back("anim " + animation); }
    void SetHitAction(std::function<void()> action) override { hitActions.push_back(std::move(action)); }
    void Idle() override { log.push_back("idle"); }
    void ShowBubble(const std::string&) override { log.push_back("bubble"); }
    int CurrentAttackBuff() const override { return attackBuff; }
    // The hero's hit frame.
    void HitFrame() {
        auto actions = std::move(hitActions);
        hitActions.clear();
        for (auto& action : actions) action();
    }
};

// Skill hits of 1 damage (or what a test sets), each written down with its time and factor.
struct FakeSkillRules final : ISkillRules, ISkillBar, ICameraShake {
    Log& log;
    std::int64_t damage = 1;
    std::int32_t bonus = 0;
    mutable std::vector<double> strikeTimes;
    mutable std::vector<std::int32_t> factors;
    int barTold = 0;
    int shakes = 0;
    Utils::SeamInstall<const ISkillRules> rules{SkillRules(), *this};
    Utils::SeamInstall<ISkillBar> bar{SkillBar(), *this};
    Utils::SeamInstall<ICameraShake> shake{CameraShake(), *this};

    explicit FakeSkillRules(Log& shared) : log(shared) {}
    bool IsCritical() const override { return false; }
    platform::BigInteger SkillAttack(bool, std::int32_t factor, std::int32_t) const override {
        log.push_back("strike");
        strikeTimes.push_back(engine::Time::time());
        factors.push_back(factor);
        return platform::BigInteger(damage);
    }
    std::int32_t Bonus(std::int32_t) const override { return bonus; }
    void ASkillUseDone() override { ++barTold; }
    void Shake(float) override { ++shakes; }
};

// A skill row as the table tool would write it.
struct SkillRow {
    int id = 1;
    std::string target = "Range:Player:5:-1";
    std::vector<std::string> toDo = {"Attack:100"};
    Data::HitTimingType timing = Data::HitTimingType::Immediate;
    Data::EffectPositionType position = Data::EffectPositionType::Player;
    std::string prefab = "Rec";
    Data::GradeType grade = Data::GradeType::Normal;
    float delay = 1;
};

// A running field with the hub's skill manager, a recording effect template "Rec", the fake hero
// at kHeroAt and fake skill rules.
class SkillFixture : public FightFixture {
protected:
    SkillFixture() {
        RecordingEffect::log = &log;
        engine::ComponentRegistry::Shared().Register<RecordingEffect>("RecordingEffect");
        WriteTemplate("Prefabs/Particles/Rec", R"("poolable": true, "components": [{"type": "RecordingEffect"}])");
        caster.root->transform().SetPosition(kHeroAt);
        parts.heroAt = kHeroAt;
        StartRun();
    }
    ~SkillFixture() override { RecordingEffect::log = nullptr; }

    static void LoadSkills(const std::vector<SkillRow>& rows) {
        std::vector<Data::DbSkill> skills;
        for (const SkillRow& row : rows) {
            Data::DbSkill skill;
            skill.Id = row.id;
            skill.PrevId = skill.NextId = -1;
            skill.Awakening = 1;
            skill.SkillTarget = row.target;
            skill.ToDo = row.toDo;
            skill.HitTiming = row.timing;
            skill.EffectPosition = row.position;
            skill.EffectPrefab = row.prefab;
            skill.Grade = row.grade;
            skill.Delay = row.delay;
            skill.Animation = "Skill";
            skills.push_back(skill);
        }
        UserDataTest::LoadTable(skills);
    }
    Managers::Game::SkillManager& Skills() { return *Managers::Manager::Skill(); }
    std::pair<bool, bool> Use(const SkillRow& row) {
        LoadSkills({row});
        return Skills().UseSkill(row.id);
    }
    RecordingEffect* Effect(int skillId) { return dynamic_cast<RecordingEffect*>(Skills().EffectOf(skillId)); }

    Log log;
    FakeCaster caster{log};
    FakeSkillRules skillRules{log};
};

}  // namespace Fight::Testing
