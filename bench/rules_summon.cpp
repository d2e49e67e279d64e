// A 100-item weapon summon at the top summon level by a new player, so that every item it lands
// is new: the draw, one count write per item, each item's first growth and the final stats it
// re-applies (the real stat controller over the shipped tables). Goal: under 2 ms in Release.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "data/DbLoadChecker.h"
#include "data/DbSummonLevel.h"
#include "data/TableLoad.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/StatRules.h"
#include "rules/TotalStatController.h"
#include "rules/WalletParts.h"
#include "rules/WeaponController.h"
#include "userdata/DbUserAbility.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserNecklace.h"
#include "userdata/DbUserPet.h"
#include "userdata/DbUserRelic.h"
#include "userdata/DbUserSkill.h"
#include "userdata/DbUserTitle.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/DbUserWisdom.h"
#include "userdata/ItemRules.h"
#include "userdata/QuestRules.h"
#include "userdata/StatRules.h"

namespace {

using Controller::TotalStatController;
using Data::StatType;

// Nothing bought, every lock open, no runes, no toast; quests dropped; nothing worn.
class NewPlayerRules final : public Controller::IBoughtStats,
                             public Controller::IFeatureLocks,
                             public Controller::IAbilityPresets,
                             public Controller::IPowerToast,
                             public Controller::IFinalStats,
                             public Controller::IQuests,
                             public Data::IStatRules,
                             public Data::IQuestRules,
                             public Data::IItemRules {
public:
    // The same answer for every stat type: a new player has bought nothing, so neither gold nor
    // level points add to a stat.
    std::int64_t GoldStatValue(StatType) const override { return 0; }
    std::int64_t LevelPointValue(StatType) const override { return 0; }
    bool CheckIsLocked(Data::LockType) const override { return false; }
    std::vector<Utils::WatchedField> GetUpdatedFieldForLock(Data::LockType) const override { return {}; }
    std::int32_t CurrentPreset() const override { return 0; }
    std::int32_t RuneLevel(StatType) const override { return 0; }
    void Set(const platform::BigInteger&, const platform::BigInteger&) override {}

    // The stat calls and CombatPower go on to the shared controller, so stat work asked for
    // through these interfaces during a summon really runs and is part of the measured time.
    std::int64_t GetStat(StatType type) const override { return TotalStatController::I().GetStat(type); }
    void Apply(StatType type) override { TotalStatController::I().Apply(type); }
    void DoQuests(Data::QuestType, std::int32_t) override {}
    void SetQuest(Data::QuestType, std::int64_t) override {}

    void Disapply(StatType type) override { TotalStatController::I().Disapply(type); }
    platform::BigInteger CombatPower() const override { return TotalStatController::Power.Value(); }
    // Fixed zeros, unlike CombatPower above: they answer only callers that come through the rules
    // interface and say nothing about the controller's own figures.
    platform::BigInteger Attack() const override { return 0; }
    platform::BigInteger Hp() const override { return 0; }
    // The narrower twin of the 64-bit SetQuest above. Both have empty bodies, so a quest update is
    // dropped whichever width the caller passes.
    void SetQuest(Data::QuestType, std::int32_t) override {}

    bool IsEquipped(Data::EquipmentType, std::int32_t) const override { return false; }
    bool IsNecklaceEquipped(std::int32_t) const override { return false; }
    // The equipment type is ignored and the weapon controller is asked every time. That is enough
    // while the benchmark adds weapons only; summoning another kind here would need a choice by
    // type.
    void CheckHaveAll(Data::EquipmentType) override { Controller::WeaponController::I().CheckHaveAll(); }
    void AddNecklace(std::int32_t, std::int32_t) override {}
    void CheckNecklaceUpgrade() override {}
    void WisdomAddExp(std::int64_t) override {}
    void CollectionSetCanRewarded() override {}
};

struct World {
    // The members are built before this body runs, so the addresses handed out below already point
    // at finished objects. Those pointers stay installed, so the World has to outlive every use of
    // the rules and the random generator.
    World() {
        using namespace Data;
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        // Has to come before DbSummonLevel::Count() is read further down, since the summon levels
        // are a design table.
        LoadDesignTables();
        DbUserWisdom().Set(std::nullopt);
        DbUserAccessory().Set(std::nullopt);
        DbUserWeapon().Set(std::nullopt);
        DbUserSkill().Set(std::nullopt);
        DbUserNecklace().Set(std::nullopt);
        DbUserAbility().Set(std::nullopt);
        DbUserTitle().Set(std::nullopt);
        DbUserPet().Set(std::nullopt);
        DbUserRelic().Set(std::nullopt);
        DbUserEquip().Set(std::nullopt);
        DbUserLevel().Set(std::nullopt);
        DbUserCurrency().Set(std::nullopt);
        DbUserLevel& level = *DbUserLevel::Get(0);
        // The row count serves as the top level, which holds while the levels are numbered from 1
        // without gaps: 10 rows give level 10.
        level.WeaponSummonLevel.SetValue(DbSummonLevel::Count());
        // Already best: no display rebuild, which needs the settings row.
        level.MaxPower.SetValue(platform::BigInteger::Pow(10, 300));
        // One object fills all four slots, each taking the pointer as a different base class.
        Controller::StatRules::Installed() = {&rules, &rules, &rules, &rules};
        Controller::WalletParts::Installed() = {.stats = &rules, .quests = &rules};
        Data::StatRules().Install(rules);
        Data::QuestRules().Install(rules);
        Data::ItemRules().Install(rules);
        engine::Random::SetShared(&random);
        // Called for its effect alone. Whatever the first access has to set up happens here, with
        // tables and rules in place, and not inside the first timed summon.
        TotalStatController::I();
    }

    engine::Engine engine;
    // The fixed seed repeats the same sequence of draws in every run of the program. It is not
    // reseeded between iterations, so successive summons differ from each other.
    engine::Random random{11};
    NewPlayerRules rules;
};

void BM_HundredNewWeaponSummon(benchmark::State& state) {
    // Built on the first entry and kept, because the library may call this function several times
    // while it settles the iteration count.
    static World world;
    std::int64_t landed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Data::DbLoadChecker::I().Reset();
        // Without a fresh weapon table, the second iteration would meet weapons the first one had
        // landed and would no longer measure new items.
        Data::DbUserWeapon().Set(std::nullopt);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Controller::WeaponController::I().AddRandom(100));
        state.PauseTiming();
        // Counts owned rows, not draws: if 100 draws land on 30 different weapons, this adds 30.
        // The sum runs over all iterations and the counter below divides it by their number, so
        // 1000 such summons report 30.
        Data::DbUserWeapon::ForEach([&](const Data::DbUserWeapon& row) { landed += row.Have.Value() ? 1 : 0; });
        state.ResumeTiming();
    }
    state.counters["new items"] = benchmark::Counter(static_cast<double>(landed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HundredNewWeaponSummon)->Unit(benchmark::kMicrosecond);

}  // namespace
