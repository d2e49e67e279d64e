#pragma once

// The engine and the hub with its battle field over fake rules, in a template folder of the
// benchmark's own: a monster row of the bench monster, a stage of HP no blow ends. The owner adds
// its own rows and makers, then calls Start.
#include <filesystem>
#include <string>
#include <unistd.h>

#include "FieldBenchFolder.h"
#include "core/EffectComponents.h"
#include "core/HubSlots.h"
#include "core/Manager.h"
#include "core/ManagerHooks.h"
#include "core/UpdateManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/anim/Animated.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLibrary.h"
#include "field/FieldGeometry.h"
#include "field/FieldManager.h"
#include "field/FightFakes.h"
#include "field/Monster.h"
#include "field/TargetSelectors.h"
#include "platform/bigint/BigInteger.h"

namespace FieldBench {

struct FieldRig {
    explicit FieldRig(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        WriteTemplates(folder);
        engine::Assets::SetRoot(folder);
        engine::TemplateLibrary::Shared().Clear();
        Features::RegisterEffectComponents(engine::ComponentRegistry::Shared());
        engine::Random::Shared().Seed(7);
        engine::Animated::Install(engine);
        hub.updates = [](engine::GameObject& managers) {
            return managers.GetOrAddComponent<Managers::Base::UpdateManager>();
        };
        hub.field = [this] {
            return Managers::MakeOwnedManager<Managers::Game::FieldManager>(engine.scheduler(), &engine.tweens(),
                                                                            installed);
        };
        row.Resource = "Monster_Bench";
        row.AttackRange = 1;
        rules.stage.monsters = {&row};
        rules.stage.hp = platform::BigInteger::Parse("1000000000000000000000000000000");
        hero.at = Managers::Game::FieldGeometry::kHome;
    }
    ~FieldRig() {
        ::Fight::Logics::Roster().hero = nullptr;
        std::filesystem::remove_all(folder);
    }
    FieldRig(const FieldRig&) = delete;
    FieldRig& operator=(const FieldRig&) = delete;

    // Makes the hub and starts the first run.
    void Start() {
        Managers::Manager::Init();
        ::Fight::Units::Monster::RegisterEvents();
        field = Managers::Manager::Field();
        ::Fight::Logics::Roster().hero = &hero;
        field->Init();
        field->SpawnGame(true, false, false);
    }

    CoreTest::HubSlots hub;
    std::filesystem::path folder;
    engine::Engine engine;
    ::Fight::Testing::FakeUnitRules rules;
    ::Fight::Testing::FakeFieldParts parts;
    Managers::Game::FieldParts installed{&parts, &parts, &parts};
    Managers::Game::FieldManager* field = nullptr;
    ::Fight::Testing::FakeHero hero;
    Data::DbMonster row;
};

}  // namespace FieldBench
