// Text hot paths with a warm glyph cache: a frame of 200 short texts laid out and drawn through
// the software renderer, and the layout alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/text/FontTextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1169;
constexpr int kTexts = 200;

// What screens show: levels, counts, names in both scripts, a coloured upgrade preview.
const char* const kSamples[] = {
    "Lv. 37", "12,345", "\xEA\xB3\xB5\xEA\xB2\xA9\xEB\xA0\xA5 +5%", "Reward 12",
    "<color=#FFD53B> > 1,204</color>", "Stage 3-7", "\xEC\x83\x81\xEC\xA0\x90", "x 1.5A",
};

// The returned pointers do not own the texts, which belong to their objects; they are good only
// while those objects live.
std::vector<engine::ui::Text*> MakeTexts(engine::GameObject* canvas) {
    std::vector<engine::ui::Text*> texts;
    for (int i = 0; i < kTexts; ++i) {
        engine::GameObject* object = engine::GameObject::Create("T_Text", canvas);
        auto& rect = engine::ui::RectTransform::Of(*object);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({130, 28});
        // Four columns and fifty rows. The last text, i = 199, sits at x = 3 * 135 = 405 and y =
        // 49 * 23 = 1127; with its size of 130 x 28 it ends at 535 x 1155, still inside 540 x
        // 1169. More texts or a wider step would run off the target.
        rect.SetAnchoredPosition({static_cast<float>(i % 4) * 135, static_cast<float>(i / 4) * 23});
        auto* text = object->AddComponent<engine::ui::Text>();
        // Eight samples over 200 texts, so each appears 25 times.
        text->text = kSamples[i % std::size(kSamples)];
        text->fontSize = 20;
        text->richText = true;
        texts.push_back(text);
    }
    return texts;
}

// The engine is the first member, so it exists before the constructor body creates objects and is
// destroyed last.
class TextScene {
public:
    TextScene() : target_(kWidth, kHeight) {
        engine::Screen::SetSize(kWidth, kHeight);
        // The installed renderer is global state, so it is set before the first draw and taken out
        // again by the destructor.
        engine::ui::TextRenderer::Install(&engine::text::FontTextRenderer::Shared());
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        texts_ = MakeTexts(canvas);
        Draw();  // warms the glyph cache and the painter's textures
    }
    // This body runs before the members are destroyed, so the engine is torn down with no text
    // renderer installed.
    ~TextScene() { engine::ui::TextRenderer::Install(nullptr); }

    void Draw() { engine::RenderSystem::DrawFrame(engine_.world(), target_.painter()); }
    engine::SoftwareTarget& target() { return target_; }
    const std::vector<engine::ui::Text*>& texts() const { return texts_; }

private:
    engine::Engine engine_;
    engine::SoftwareTarget target_;
    std::vector<engine::ui::Text*> texts_;
};

void BM_SoftwareFrameOf200Texts(benchmark::State& state) {
    TextScene scene;
    for (auto _ : state) {
        scene.Draw();
        benchmark::DoNotOptimize(scene.target().Pixels());
    }
    state.counters["glyph quads"] = scene.target().painter().drawCount();
}
BENCHMARK(BM_SoftwareFrameOf200Texts)->Unit(benchmark::kMillisecond);

void BM_LayoutOf200Texts(benchmark::State& state) {
    // Building the scene draws it once, so the glyphs are already cached when the measuring
    // starts.
    TextScene scene;
    auto& renderer = engine::text::FontTextRenderer::Shared();
    for (auto _ : state) {
        // 130 is the width MakeTexts gives each rect; the two must change together for the layout
        // to match the drawn one. One iteration covers all 200 texts.
        for (const engine::ui::Text* text : scene.texts()) benchmark::DoNotOptimize(renderer.Measure(*text, 130));
    }
}
BENCHMARK(BM_LayoutOf200Texts)->Unit(benchmark::kMicrosecond);

}  // namespace
