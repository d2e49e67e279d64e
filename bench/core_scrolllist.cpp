// A recycling list of 10,000 rows in a 500 x 500 viewport (rows of 500 x 100, spacing 15),
// scrolled by one viewport length per frame, from end to end and back. Each frame recycles
// about four rows; no row may be made after set-up.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/DynamicScroll.h"
#include "core/DynamicScrollObject.h"
#include "core/DynamicScrollRect.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kRows = 10000;
constexpr float kView = 500;
// Row height plus spacing, 100 + 15; it must agree with the sizeDelta in the row template below,
// or the end of the scroll is miscounted.
constexpr float kStep = 115;

class Row : public Features::DynamicScrollObject<int> {};

// The asset folder of the run: the row template and the damage-number template the hub loads.
class Assets {
public:
    // mkdtemp fills in the X's in place, so pattern holds the real folder name afterwards; on
    // failure root_ stays empty, which ok() reports. The template library is shared, so it is
    // cleared after each change of root, here and in the destructor.
    Assets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "idle-hero-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) root_ = pattern;
        Write("Prefabs/Fonts/DamageText.json", R"({"name": "DamageText", "poolable": true})");
        Write("Prefabs/UI/SubItem/UI_BenchRow.json",
              R"({"name": "UI_BenchRow", "poolable": true, "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1],
                  "pivot": [0, 1], "sizeDelta": [500, 100]}, "components": [{"type": "Image"}]})");
        engine::Assets::SetRoot(root_);
        engine::TemplateLibrary::Shared().Clear();
    }
    ~Assets() {
        engine::Assets::SetRoot({});
        engine::TemplateLibrary::Shared().Clear();
        // With an error_code, a failed removal is not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    bool ok() const { return !root_.empty(); }

private:
    void Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = root_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::filesystem::path root_;
};

Features::DynamicScrollRect* MakeView() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* view = engine::GameObject::Create("ScrollView", canvas);
    auto& rect = engine::ui::RectTransform::Of(*view);
    rect.SetSizeDelta({kView, kView});
    engine::GameObject* viewport = engine::GameObject::Create("Viewport", view);
    // Stretched over its parent, the viewport takes the view's 500 x 500.
    engine::ui::RectTransform::Of(*viewport).Stretch();
    engine::GameObject::Create("Content", viewport);
    auto* scroll = view->AddComponent<Features::DynamicScrollRect>();
    scroll->horizontal = false;
    return scroll;
}

void BM_ScrollTenThousandRowsOneScreenPerFrame(benchmark::State& state) {
    // Declared before the engine and the list, so it is destroyed after them and the folder
    // outlasts both.
    Assets assets;
    if (!assets.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::Engine engine;
    engine::Screen::SetSize(1000, 1000);
    Features::DynamicScroll<int, Row> list;
    std::vector<int> items(kRows);
    for (int i = 0; i < kRows; ++i) items[static_cast<std::size_t>(i)] = i;
    Features::DynamicScrollRect* view = MakeView();
    list.Initiate(view, items, -1, "Prefabs/UI/SubItem/UI_BenchRow");
    // This frame runs untimed and before the pool is counted, so rows made during set-up belong to
    // the baseline.
    engine.RunFrame();
    const std::size_t rows = list.objectPool.size();
    // 100 + 9999 * 115 - 500 + 15 = 1149500, the length of all rows less one viewport. At 500 a
    // frame, that is 2299 steps each way.
    const float end = 100 + (kRows - 1) * kStep - kView + 15;

    float y = 0;
    float direction = 1;
    for (auto _ : state) {
        y += direction * kView;
        // Clamps at either end and turns round. The first step already gives 500, so starting at 0
        // does not trip the lower test.
        if (y >= end || y <= 0) {
            y = y >= end ? end : 0;
            direction = -direction;
        }
        view->content->SetAnchoredPosition({0, y});
        engine.RunFrame();
    }
    // Compared once, after the timed loop: a different pool size fails the run instead of
    // reporting a figure.
    if (list.objectPool.size() != rows) state.SkipWithError("rows were made while scrolling");
    state.SetItemsProcessed(state.iterations());
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_ScrollTenThousandRowsOneScreenPerFrame);

}  // namespace
