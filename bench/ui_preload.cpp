// One of each screen and item the start-up builds ahead into its pools, from the build's
// templates: made under an inactive shelf (so nothing wakes), then torn down.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/EffectComponents.h"
#include "core/ResourceLoadChecker.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/template/TemplateLibrary.h"
#include "ui/Screens.h"

namespace {

void BM_InstantiatePreloadedTemplates(benchmark::State& state) {
    engine::Assets::SetRoot(IDLE_ASSET_DIR);
    engine::Engine engine;
    // The shared registry and catalog, as the game fills them.
    UIs::RegisterScreens(engine::ComponentRegistry::Shared(), engine::ScreenCatalog::Shared());
    Features::RegisterEffectComponents(engine::ComponentRegistry::Shared());
    engine::TemplateLibrary library;
    std::vector<std::shared_ptr<const engine::Template>> templates;
    for (const std::string& path : UIs::Utils::ResourceLoadChecker().TemplatePaths()) {
        if (auto loaded = library.Load(path); loaded && loaded->readable) templates.push_back(loaded);
    }
    engine::GameObject* shelf = engine::GameObject::Create("Shelf");
    shelf->SetActive(false);
    // Builds every template once; counts the objects made when asked.
    const auto buildAll = [&](int* objects) {
        std::vector<engine::TemplateFault> faults;
        for (const auto& source : templates) {
            engine::GameObject* instance = library.Instantiate(*source, shelf, faults);
            if (objects) instance->Visit([objects](engine::GameObject&) { return ++*objects > 0; }, true);
            engine::GameObject::Destroy(instance);
        }
        engine.RunFrame();
    };
    int objects = 0;
    buildAll(&objects);
    for (auto _ : state) buildAll(nullptr);
    state.counters["templates"] = static_cast<double>(templates.size());
    state.counters["objects"] = objects;
}
BENCHMARK(BM_InstantiatePreloadedTemplates)->Unit(benchmark::kMillisecond);

}  // namespace
