/*
 * Sets up a running field in which skills can be used without a real hero. The fake hero and the
 * fake rules write to one shared log, as does the recording effect, so a test can read the order
 * of events across all three. A test describes a skill as a row, loads it as the skill table and
 * uses it through the hub's skill manager.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FightFixture.h"
#include "SkillFakes.h"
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

// A skill row as the table tool would write it.
struct SkillRow {
    int id = 1;
    std::string target = "Range:Player:5:-1";
    std::vector<std::string> toDo = {"Attack:100"};
    Data::HitTimingType timing = Data::HitTimingType::Immediate;
    Data::EffectPositionType position = Data::EffectPositionType::Player;
    // Matches the template the fixture writes, so a default row shows the recording effect.
    std::string prefab = "Rec";
    Data::GradeType grade = Data::GradeType::Normal;
    float delay = 1;
    int coolTime = 0;
};

// A running field with the hub's skill manager, a recording effect template "Rec", the fake hero
// at kHeroAt and fake skill rules.
class SkillFixture : public FightFixture {
protected:
    explicit SkillFixture(bool withScreens = false) : FightFixture(withScreens) {
        RecordingEffect::log = &log;
        engine::ComponentRegistry::Shared().Register<RecordingEffect>("RecordingEffect");
        WriteTemplate("Prefabs/Particles/Rec", R"("poolable": true, "components": [{"type": "RecordingEffect"}])");
        caster.root->transform().SetPosition(kHeroAt);
        parts.heroAt = kHeroAt;
        // Last, so the run starts with the effect template written and the hero already in place.
        StartRun();
    }
    // The pointer is static and would outlive the log it points to.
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
            skill.CoolTime = row.coolTime;
            skill.Animation = "Skill";
            skills.push_back(skill);
        }
        UserDataTest::LoadTable(skills);
    }
    Managers::Game::SkillManager& Skills() { return *Managers::Manager::Skill(); }
    // Loads a table made of this row alone, then passes on the manager's two results.
    std::pair<bool, bool> Use(const SkillRow& row) {
        LoadSkills({row});
        return Skills().UseSkill(row.id);
    }
    // Null if the skill has no effect or one of another type.
    RecordingEffect* Effect(int skillId) { return dynamic_cast<RecordingEffect*>(Skills().EffectOf(skillId)); }

    // Declared before the two fakes, which keep a reference to it: members are built in this order
    // and destroyed in reverse.
    Log log;
    FakeCaster caster{log};
    FakeSkillRules skillRules{log};
};

}  // namespace Fight::Testing
