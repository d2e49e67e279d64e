// DoQuests runs on every kill, tick and reward. Goal: under 5 µs per event in Release, over the
// shipped quest rows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "data/TableLoad.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "rules/QuestController.h"
#include "userdata/DbUserMainQuest.h"
#include "userdata/DbUserQuest.h"

namespace {

using Data::QuestType;

// Neighbours that take every report and ask nothing back.
class QuietNeighbours final : public Controller::IQuestNeighbours {
public:
    void GetReward(Data::CurrencyType, std::int64_t) override {}
    void GetRewards(const std::vector<Data::DbReward>&) override {}
    void SetDiaLog(std::int64_t) override {}
    void ForwardEvent(QuestType, std::int32_t) override {}
    void ForwardState(QuestType, std::int32_t) override {}
    void CheckCurQuest() override {}
    void ShowToast(std::int32_t) override {}
    std::int32_t CurrentState(QuestType) const override { return 0; }
    platform::DateTime QuestResetDate() const override { return {}; }
    void SetQuestResetDate(platform::DateTime) override {}
    void SetDayDiff(int) override {}
};

// The shipped design tables and a new player's quests, once; the main quest counts kills.
struct World {
    World() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        Data::LoadDesignTables();
        Data::DbUserQuest().Set(std::nullopt);
        Data::DbUserMainQuest().Set(std::nullopt);
        Controller::QuestController::neighbours = &neighbours;
        Data::DbUserMainQuest& main = Controller::QuestController::Data();
        main.IsOnGuide.SetValue(false);
        main.QuestId.SetValue(Data::DbMainQuest::kFirstId);
    }

    QuietNeighbours neighbours;
};

World& TheWorld() {
    static World world;
    return world;
}

// A kill: three list rows (daily, weekly, repeat) and the main quest count it.
void BM_DoQuestsKill(benchmark::State& state) {
    TheWorld();
    for (auto _ : state) Controller::QuestController::I().DoQuests(QuestType::MonsterKillCount, 1);
}
BENCHMARK(BM_DoQuestsKill);

// A kind no quest counts: the pass over the rows and the forwards only.
void BM_DoQuestsUnused(benchmark::State& state) {
    TheWorld();
    for (auto _ : state) Controller::QuestController::I().DoQuests(QuestType::CharacterDeath, 1);
}
BENCHMARK(BM_DoQuestsUnused);

}  // namespace

BENCHMARK_MAIN();
