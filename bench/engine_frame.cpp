#include <benchmark/benchmark.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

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

// A HUD that does not change: a canvas with a few columns of laid-out rows.
void BuildHud() {
    engine::GameObject* canvas = engine::GameObject::Create("HUD");
    canvas->AddComponent<engine::ui::Canvas>();
    for (int column = 0; column < 4; ++column) {
        engine::GameObject* group = engine::GameObject::Create("Column", canvas);
        engine::ui::RectTransform::Of(*group).SetSizeDelta({200, 800});
        group->AddComponent<engine::ui::VerticalLayoutGroup>()->spacing = 4;
        for (int row = 0; row < 8; ++row) {
            engine::ui::RectTransform::Of(*engine::GameObject::Create("Row", group)).SetSizeDelta({180, 60});
        }
    }
}

// The field's steady frame: 500 monsters moving under a HUD that stays as it is. Range 0 runs
// the updates alone; range 1 adds the render phase with its layout pass and no drawing target,
// as a headless run has, so the difference is the engine's own work beyond the updates.
void BM_SteadyFieldFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::Screen::SetSize(540, 1169);
    std::optional<engine::RenderSystem> renderer;
    if (state.range(0) == 1) renderer.emplace(engine);
    engine::GameObject* root = engine::GameObject::Create("@Monster_Root");
    for (int i = 0; i < 500; ++i) engine::GameObject::Create("monster", root)->AddComponent<Mover>();
    BuildHud();
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
}
BENCHMARK(BM_SteadyFieldFrame)->ArgName("renderPhase")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
