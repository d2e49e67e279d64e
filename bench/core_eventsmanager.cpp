// A rule that writes many fields in one frame: 1,000 writes to the 50 fields of one live row,
// watched by 20 screens, each over every field and the row itself. Every screen must refresh
// once, on the next frame, whatever the number of writes.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "core/EventsManager.h"
#include "data/DbField.h"
#include "data/DbUserModelBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

constexpr int kFields = 50;
constexpr int kScreens = 20;
constexpr int kWrites = 1000;

class Row : public Data::DbUserModelBase {
public:
    Row() {
        for (auto& field : fields) field = std::make_unique<Data::DbField<int>>(0, 0, this);
    }
    std::array<std::unique_ptr<Data::DbField<int>>, kFields> fields;
};

class Screen : public engine::Component {};

void BM_ThousandWritesWatchedByTwentyScreens(benchmark::State& state) {
    engine::Engine engine;
    Row row;
    int refreshes = 0;
    std::vector<std::unique_ptr<Utils::EventsManager>> watchers;
    for (int s = 0; s < kScreens; ++s) {
        Utils::EventsManager::Config config;
        config.handler = [&refreshes] { ++refreshes; };
        for (auto& field : row.fields) config.updatedField.emplace_back(field.get());
        config.updatedEntity = {&row};
        auto* owner = engine::GameObject::Create("Screen")->AddComponent<Screen>();
        watchers.push_back(std::make_unique<Utils::EventsManager>(owner, std::move(config)));
    }

    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) row.fields[static_cast<std::size_t>(i % kFields)]->SetValue(i);
        engine.RunFrame();
    }
    if (refreshes != kScreens * static_cast<int>(state.iterations())) state.SkipWithError("not one refresh per screen");
    state.SetItemsProcessed(state.iterations() * kWrites);
}

BENCHMARK(BM_ThousandWritesWatchedByTwentyScreens);

}  // namespace
