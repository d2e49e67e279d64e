// One kill on the last stage of the shipped ladder: gold with the SVIP bonus, both growth-stone
// rolls and the experience, each raising its change event to a listener as the red-dot badges
// would. Item drops and the badge rules themselves are not built yet. Goal: at least 100,000
// kill payouts per second in Release.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "data/TableLoad.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "rules/WalletParts.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserLevel.h"
#include "userdata/LiveRow.h"

namespace {

using Controller::CurrencyController;
using Controller::LevelController;
using Data::CurrencyType;

// Every earning stat far above neutral; quests and reward lines are dropped.
class LadderParts final : public Controller::IFinalStats, public Controller::IQuests, public Controller::IRewardDisplay {
public:
    std::int64_t GetStat(Data::StatType) const override { return 1'000'000'000'000; }
    void Apply(Data::StatType) override {}
    void DoQuests(Data::QuestType, std::int32_t) override {}
    void SetQuest(Data::QuestType, std::int64_t) override {}
    void Log(CurrencyType, const platform::BigInteger&, std::int32_t) override {}
    void Toast(std::int32_t, CurrencyType, std::int64_t, std::int32_t) override {}
};

struct World {
    World() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        Data::LoadDesignTables();
        Data::DbUserLevel().Set(std::nullopt);
        Data::DbUserCurrency().Set(std::nullopt);
        Controller::WalletParts::Installed() = {.stats = &parts, .quests = &parts, .rewards = &parts};
        auto& level = Data::LiveRow<Data::DbUserLevel>("DbUserLevel");
        level.Stage.SetValue(400);
        level.TotalVIPPoint.SetValue(1e6f);
        CurrencyController::I().GetReward(CurrencyType::SVipBenefit, std::int64_t{1}, 0);
        engine::Random::SetShared(&random);
    }

    engine::Engine engine;
    engine::Random random{7};
    LadderParts parts;
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_LadderKillPayout(benchmark::State& state) {
    TheWorld();
    auto& wallet = CurrencyController::I();
    auto& level = Data::LiveRow<Data::DbUserLevel>("DbUserLevel");
    std::int64_t heard = 0;
    auto gold = wallet.GetMoneyModel(CurrencyType::Gold).ValueChanged.Subscribe([&](auto&, auto&) { ++heard; });
    auto weapon = wallet.GetStoneModel(CurrencyType::WeaponGrowthStone).ValueChanged.Subscribe([&](auto&, auto&) { ++heard; });
    auto accessory =
        wallet.GetStoneModel(CurrencyType::AccessoryGrowthStone).ValueChanged.Subscribe([&](auto&, auto&) { ++heard; });
    auto exp = level.Exp.ValueChanged.Subscribe([&](auto&, auto&) { ++heard; });
    for (auto _ : state) {
        wallet.GetMonsterKillReward();
        benchmark::DoNotOptimize(LevelController::I().GetMonsterKillReward());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["events"] = benchmark::Counter(static_cast<double>(heard), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LadderKillPayout)->Unit(benchmark::kMicrosecond);

}  // namespace
