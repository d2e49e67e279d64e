// Drawing and UI-building hot paths: a frame of 2,000 sprites through the software renderer, the
// decoding of the atlas pages that a run's first drawn frame waits for, and 120 list rows made
// from one row template.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/ResourceManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/template/TemplateParser.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1169;

// Four 64 x 64 sprites of different colours, as monsters and effects of a busy field.
std::unique_ptr<engine::Atlas> MakeAtlas() {
    // Wide enough for the four 64-pixel tiles side by side: tile 3 starts at x = 192 and ends at
    // the last column, 255.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 256, 64, 32, SDL_PIXELFORMAT_RGBA32);
    auto atlas = std::make_unique<engine::Atlas>("Bench", image);
    // RGBA32 fixes the order of the bytes in memory, so on a little-endian machine these words
    // read as alpha, blue, green, red: 0xFF3050E0 is an opaque colour with red E0, green 50 and
    // blue 30. The last one has alpha 80, about half, so a quarter of the sprites are translucent.
    const Uint32 colours[] = {0xFF3050E0, 0xFF30E050, 0xFFE05030, 0x80FFFFFF};
    for (int i = 0; i < 4; ++i) {
        const SDL_Rect area{i * 64, 0, 64, 64};
        SDL_FillRect(image, &area, colours[i]);
        engine::Sprite sprite;
        // A plain pointer back to the atlas. Returning the unique_ptr moves ownership but not the
        // heap object, so the pointer still holds for the caller.
        sprite.atlas = atlas.get();
        sprite.name = "Sprite" + std::to_string(i);
        sprite.x = i * 64;
        sprite.width = sprite.height = 64;
        atlas->Add(sprite);
    }
    return atlas;
}

void BM_SoftwareFrameOf2000Sprites(benchmark::State& state) {
    engine::Engine engine;
    engine::Screen::SetSize(kWidth, kHeight);
    engine::SoftwareTarget target(kWidth, kHeight);
    const auto atlas = MakeAtlas();
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;
    // The fixed seed gives the same scene on every run with the same standard library. All draws
    // share one generator, so an extra draw anywhere in the loop shifts every later position.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-5, 5), y(-10, 10), turn(0, 360);
    for (int i = 0; i < 2000; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Unit");
        object->transform().localPosition = {x(random), y(random), 0};
        // Only multiples of four are turned, 500 of the 2,000. The same remainder picks the sprite
        // below, so all the turned objects show Sprite0.
        if (i % 4 == 0) object->transform().localEulerAngles.z = turn(random);
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = atlas->GetSprite("Sprite" + std::to_string(i % 4));
        // Seven layers against four sprites: as 4 and 7 share no factor, each layer mixes all four
        // sprites instead of holding just one.
        sprite->sortingOrder = i % 7;
    }
    for (auto _ : state) {
        // Draws the world directly without RunFrame, so no component update is in the measured
        // time.
        engine::RenderSystem::DrawFrame(engine.world(), target.painter());
        benchmark::DoNotOptimize(target.Pixels());
    }
    // A plain counter is reported as set, not divided by time or iterations.
    state.counters["quads"] = target.painter().drawCount();
}
BENCHMARK(BM_SoftwareFrameOf2000Sprites)->Unit(benchmark::kMillisecond);

// The pages of the UI atlas one at a time, in turn, as a drawing run decodes each.
void BM_DecodeUiAtlasPage(benchmark::State& state) {
    // Opened once outside the loop, so the time holds none of its construction.
    const engine::Assets assets(IDLE_ASSET_DIR);
    int next = 0, pages = 0;
    for (auto _ : state) {
        // A new atlas each time, as an atlas decodes a page once only.
        state.PauseTiming();
        auto atlas = engine::Atlas::Load(assets, Managers::Base::ResourceManager::kUIAtlas);
        pages = atlas ? atlas->pageCount() : 0;
        state.ResumeTiming();
        // The null check has to come first: a failed load leaves pages at 0, and the remainder
        // must not be taken then. With 3 pages the iterations decode 0, 1, 2, 0 and so on, so the
        // reported time is an average over the pages.
        const bool decoded = atlas && atlas->image(next++ % pages);
        state.PauseTiming();
        // Freed while the clock is stopped, so that releasing the decoded page is not counted as
        // decoding.
        atlas.reset();
        state.ResumeTiming();
        if (!decoded) {
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            state.SkipWithError("the UI atlas cannot be read");
            break;
        }
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_DecodeUiAtlasPage)->Unit(benchmark::kMillisecond);

// Every page of the game's atlases decoded ahead, as a drawing run starts it: its first drawn
// frame waits for this unless the run lasts longer.
void BM_DecodeAllAtlasPagesAhead(benchmark::State& state) {
    const engine::Assets assets(IDLE_ASSET_DIR);
    for (auto _ : state) {
        engine::AtlasLibrary library(&assets);
        {
            // The inner braces end the life of this object inside the timed part, so any waiting
            // in its destructor is counted, and it is gone before the library is cleared.
            const engine::AtlasDecodeAhead ahead(library, {Managers::Base::ResourceManager::kUIAtlas,
                                                           Managers::Base::ResourceManager::kCharacterAtlas});
        }
        state.PauseTiming();
        // The library's own destructor runs after the clock resumes, so its contents are dropped
        // here first, untimed.
        library.Clear();
        state.ResumeTiming();
    }
}
// Wall-clock time, because the default CPU time covers the main thread alone and would leave out
// time it spends waiting for other threads.
BENCHMARK(BM_DecodeAllAtlasPagesAhead)->UseRealTime()->Unit(benchmark::kMillisecond);

// One row makes six objects: the row itself, icon, name, level, button and the button's label. An
// iteration of 120 rows therefore builds 720 objects with 840 listed components.
constexpr const char* kRow = R"({
  "poolable": true,
  "rect": { "anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [860, 150] },
  "components": [ { "type": "Image", "color": "#E9ECF5FF" } ],
  "children": [
    { "name": "IMG_Icon", "rect": { "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [110, 110] },
      "components": [ { "type": "Image" } ] },
    { "name": "T_Name", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [-390, 56] },
      "components": [ { "type": "Text", "text": "Reward", "fontSize": 40 } ] },
    { "name": "T_Level", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [-390, 44] },
      "components": [ { "type": "Text", "text": "Lv. 1", "fontSize": 32 } ] },
    { "name": "B_Claim", "rect": { "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [200, 96] },
      "components": [ { "type": "Image" }, { "type": "Button" } ],
      "children": [ { "name": "T_Claim", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                      "components": [ { "type": "Text", "text": "Claim", "raycastTarget": false } ] } ] }
  ]
})";

void BM_Instantiate120ListRows(benchmark::State& state) {
    engine::Engine engine;
    engine::TemplateLibrary library;
    // Parsed once before the loop, so only instantiation is measured, not the reading of the JSON.
    const auto row = engine::TemplateParser::Parse(kRow, "Prefabs/UI/SubItem/UI_BenchRow");
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* content = engine::GameObject::Create("Content", canvas);
    content->AddComponent<engine::ui::VerticalLayoutGroup>();
    // Collects over all iterations and is looked at only after the loop, which keeps the check out
    // of the timing.
    std::vector<engine::TemplateFault> faults;
    for (auto _ : state) {
        for (int i = 0; i < 120; ++i) library.Instantiate(*row, content, faults);
        state.PauseTiming();
        while (content->childCount() > 0) engine::GameObject::Destroy(content->GetChild(0));
        // No frame runs in this benchmark, so the destroyed rows are flushed by hand; otherwise
        // they would pile up from one iteration to the next.
        engine.world().FlushDestroyed();
        state.ResumeTiming();
    }
    if (!faults.empty()) state.SkipWithError(faults.front().Describe().c_str());
}
BENCHMARK(BM_Instantiate120ListRows)->Unit(benchmark::kMillisecond);

}  // namespace
