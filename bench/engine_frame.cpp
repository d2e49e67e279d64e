#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

struct Mover : engine::Component {
    void Update() override { transform().localPosition.x += engine::Time::deltaTime(); }
};

// One frame over many registered objects, each with one per-frame component.
void BM_FrameOverObjects(benchmark::State& state) {
    engine::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    engine::GameObject* root = engine::GameObject::Create("@Monster_Root");
    for (int i = 0; i < count; ++i) engine::GameObject::Create("monster", root)->AddComponent<Mover>();
    for (auto _ : state) engine.RunFrame();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOverObjects)->Arg(1000)->Arg(10000);

// Creating and destroying a batch of objects, freed at the end of each frame.
void BM_SpawnAndDestroy(benchmark::State& state) {
    engine::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject* o = engine::GameObject::Create("monster");
            o->AddComponent<Mover>();
            engine::GameObject::Destroy(o);
        }
        engine.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SpawnAndDestroy)->Arg(1000);

}  // namespace
