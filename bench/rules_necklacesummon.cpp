// A 100-draw necklace summon for a new player: every necklace drawn is new, so each first copy
// re-applies the necklace health bonus through the final stats.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "data/TableLoad.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "rules/NecklaceController.h"
#include "rules/StatRules.h"
#include "rules/TotalStatController.h"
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
#include "userdata/QuestRules.h"
#include "userdata/StatRules.h"

namespace {

using Controller::TotalStatController;
using Data::StatType;

// A new player's bought levels and locks; the first preset; no toast.
class NewPlayerRules final : public Controller::IBoughtStats,
                             public Controller::IFeatureLocks,
                             public Controller::IAbilityPresets,
                             public Controller::IPowerToast {
public:
    std::int64_t GoldStatValue(StatType) const override { return 0; }
    std::int64_t LevelPointValue(StatType) const override { return 0; }
    bool CheckIsLocked(Data::LockType) const override { return false; }
    // Nothing is ever locked here, so there is no field whose change could open a lock.
    std::vector<Utils::WatchedField> GetUpdatedFieldForLock(Data::LockType) const override { return {}; }
    std::int32_t CurrentPreset() const override { return 0; }
    std::int32_t RuneLevel(StatType) const override { return 0; }
    void Set(const platform::BigInteger&, const platform::BigInteger&) override {}
};

// The rows' stat calls go to the final stats under measure.
class FinalStats final : public Data::IStatRules {
public:
    // Keeps a reference only, so the controller must outlive this object. World sees to that by
    // declaring stats before finalStats, which destroys them in the opposite order.
    explicit FinalStats(TotalStatController& stats) : stats_(stats) {}
    void Apply(StatType type) override { stats_.Apply(type); }
    void Disapply(StatType type) override { stats_.Disapply(type); }
    // Read from a static member of TotalStatController, unlike Attack and Hp, which ask the
    // instance held here.
    platform::BigInteger CombatPower() const override { return TotalStatController::Power.Value(); }
    platform::BigInteger Attack() const override { return stats_.GetAttack(false, false, 0); }
    platform::BigInteger Hp() const override { return stats_.Hp(); }

private:
    TotalStatController& stats_;
};

// Drops every quest report, so quest work stays out of the measured time.
class NoQuests final : public Data::IQuestRules {
public:
    void DoQuests(Data::QuestType, std::int32_t) override {}
    void SetQuest(Data::QuestType, std::int32_t) override {}
};

struct World {
    // The order matters: the asset root and design tables come first, then the rows, then the
    // rules, and only then the controller that works on them. The adapter and the quest stub are
    // installed last.
    World() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        Data::LoadDesignTables();
        using namespace Data;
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
        // Already best: no display rebuild, which needs the settings row.
        DbUserLevel::Get(0)->MaxPower.SetValue(platform::BigInteger::Pow(10, 300));
        // One object fills all four slots, since NewPlayerRules implements each of the four
        // interfaces. The slots hold its address, so it has to live as long as they are used.
        Controller::StatRules::Installed() = {&rules, &rules, &rules, &rules};
        stats.emplace(scheduler);
        finalStats.emplace(*stats);
        Data::StatRules().Install(*finalStats);
        Data::QuestRules().Install(quests);
    }

    engine::Engine engine;
    engine::Scheduler scheduler;
    NewPlayerRules rules;
    NoQuests quests;
    // Optional so that construction can wait for the constructor's body, after the tables, rows
    // and rules are in place; a plain member would be built before any of them.
    std::optional<TotalStatController> stats;
    std::optional<FinalStats> finalStats;
};

void BM_HundredNewNecklaces(benchmark::State& state) {
    // The library may call this function several times while it settles on an iteration count.
    // Being static, the world and its design tables are set up only once.
    static World world;
    Controller::NecklaceController necklaces;
    for (auto _ : state) {
        state.PauseTiming();
        // Takes away the necklaces of the pass before, so that the draws count as first copies
        // again; otherwise later passes would mostly add to necklaces already owned and skip the
        // work being measured. The timer is paused because the reset is not part of a summon.
        Data::DbUserNecklace().Set(std::nullopt);
        state.ResumeTiming();
        benchmark::DoNotOptimize(necklaces.AddRandom(100));
    }
}
BENCHMARK(BM_HundredNewNecklaces)->Unit(benchmark::kMicrosecond);

}  // namespace
