/*
 * Sets up a playable field for tests. The constructor points the manager hooks at the fixture's
 * objects, writes the templates that units are built from, starts the managers and enters the hero
 * and the field in the roster. A test derives from the class, starts a run, puts monsters down
 * with SpawnOne and moves time on with Seconds, then reads the outcome from the field, the fake
 * hero or the fake rules. The hooks and the roster hold pointers into the fixture, so they are
 * tied to the life of one test.
 */
#pragma once

#include "FightFakes.h"
#include "core/HubFixture.h"
#include "core/Manager.h"
#include "core/ManagerHooks.h"
#include "core/ResourceManager.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animated.h"
#include "field/FieldManager.h"
#include "field/FieldSpawning.h"
#include "field/Monster.h"
#include "field/SkillManager.h"
#include "field/TargetSelectors.h"

namespace Fight::Testing {

// A running field with one monster kind ("Monster_Test": walks, attacks with a hit at 0.4 s of
// 0.8 s, dies in 0.9 s), the fake rules and a hero standing at heroAt.
class FightFixture : public Managers::test::HubFixture {
protected:
    static constexpr engine::Vector3 kHeroAt{10, -3, 0};

    // withScreens: the hub also gets the game's UI, input and time managers, for screens on the field.
    explicit FightFixture(bool withScreens = false) {
        if (withScreens) hub_.PlugScreenManagers();
        Hooks().updates = [](engine::GameObject& managers) {
            return managers.GetOrAddComponent<Managers::Base::UpdateManager>();
        };
        // The lambda reads the member when it is called, so a test can flip powerSave after
        // construction.
        Hooks().isPowerSave = [this] { return powerSave; };
        Hooks().skill = [this] {
            return Managers::MakeOwnedManager<Managers::Game::SkillManager>(engine_.scheduler());
        };
        // The hub's field is this one, as the hero finds it.
        Hooks().field = [this] {
            // The deleter does nothing because field is a member of the fixture; a real delete
            // would destroy it a second time.
            return Managers::OwnedManager<Managers::Game::FieldManager>(&field, [](Managers::Game::FieldManager*) {});
        };
        WriteTemplate("Prefabs/Characters/Monster_Test", R"("poolable": true, "children": [
            {"name": "Body", "clips": [
                {"name": "Walk", "length": 0.6, "loop": true},
                {"name": "Attack", "length": 0.8, "events": [{"time": 0.4, "function": "OnAttackHit"},
                                                            {"time": 0.8, "function": "OnAttackDone"}]},
                {"name": "Attack2", "length": 0.8, "events": [{"time": 0.4, "function": "OnAttackHit"},
                                                             {"time": 0.8, "function": "OnAttackDone"}]},
                {"name": "Die", "length": 0.9, "events": [{"time": 0.9, "function": "WhenDieAnimationDone"}]}]},
            {"name": "TargetingPosition"}, {"name": "DamagePosition"},
            {"name": "HpBar", "children": [{"name": "Hp"}]}])");
        WriteTemplate("Prefabs/Particles/MonsterHitEffect", R"("poolable": true)");
        WriteTemplate("Prefabs/Backgrounds/Chapter1");
        engine::Animated::Install(engine_);
        // Comes after the hooks and templates, so that whatever Init builds already finds them.
        Managers::Manager::Init();
        Units::Monster::RegisterEvents();
        row.Resource = "Monster_Test";
        row.AttackRange = 1;
        rules.stage.monsters = {&row};
        hero.at = kHeroAt;
        Logics::Roster() = {.hero = &hero, .field = &field};
        field.Init();
    }
    // This body runs before the members are destroyed, so the roster drops its pointers while hero
    // and field still exist.
    ~FightFixture() override { Logics::Roster() = {}; }

    void StartRun() { field.SpawnGame(true, false, false); }
    void Seconds(double seconds, float frame = 0.05f) {
        // Rounds to whole frames. 0.05f is slightly above 0.05, so 0.5 s divides to just under 10
        // frames; without the added 0.5 the cast would cut that to 9.
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5); ++i) engine_.Step(frame);
    }
    // One monster of the stage, put in the table as spawning does.
    Units::Monster& SpawnOne(engine::Vector3 at, bool boss = false) {
        engine::GameObject* root =
            Managers::Manager::Resource()->Instantiate("Characters/Monster_Test", 5, field.MonsterParent());
        // Child 0 is Body, the node with the clips. GetOrAdd, because a body reused from the pool
        // may already carry its Monster.
        auto* monster = root->GetChild(0)->GetOrAddComponent<Units::Monster>();
        monster->Init(nextId++, row, boss);
        field.Monsters().Add(*monster);
        monster->Spawn(at.x, at.y);
        return *monster;
    }

    bool powerSave = false;
    // Counts up for the life of the fixture, so monsters from SpawnOne never share an id, even
    // when they reuse a pooled body.
    int nextId = 1;
    FakeUnitRules rules;
    FakeFieldParts parts;
    // One fake fills all three places. Members are built in the order written, so parts and
    // installed must stay above field and spawning, which take them.
    Managers::Game::FieldParts installed{&parts, &parts, &parts};
    Managers::Game::FieldManager field{engine_.scheduler(), &engine_.tweens(), installed};
    Managers::Game::FieldSpawning spawning{field, installed};
    FakeHero hero;
    Data::DbMonster row;
};

}  // namespace Fight::Testing
