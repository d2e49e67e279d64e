#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/DynamicScroll.h"
#include "core/ScrollListFixture.h"
#include "core/ScrollViewComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace Features::test {
namespace {

using engine::GameObject;
using engine::Vector2;

const engine::Color kEven{1, 0, 0, 1};
const engine::Color kOdd{0, 0, 1, 1};
const engine::Color kCell{0, 1, 0, 1};
const engine::Color kGap{0.25f, 0.25f, 0.25f, 1};  // the viewport behind the rows

// A row coloured by the parity of its index, with a row of three cells in a grid scaled to it.
class GridRow : public DynamicScrollObject<int> {
public:
    void UpdateScrollObject(const int& pass, int index) override {
        GetComponent<engine::ui::Image>()->color = index % 2 == 0 ? kEven : kOdd;
        DynamicScrollObject<int>::UpdateScrollObject(pass, index);
    }
};

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

Rgb Of(engine::Color c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

// The pixel at x and y from the bottom.
Rgb PixelAt(SDL_Surface* image, int x, int y) {
    const auto* p = static_cast<const Uint8*>(image->pixels) + (image->h - 1 - y) * image->pitch + x * 4;
    Uint8 r, g, b, a;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), image->format, &r, &g, &b, &a);
    return {r, g, b};
}

// A 200 x 200 viewport at (100, 100) of a 400 x 400 screen; rows of 200 x 40 with a spacing of
// 10, each with a grid laid out for 400 x 80 (cells of 80 x 60 every 120) scaled to the row.
class RecyclingListRenderTest : public ScrollListFixture {
protected:
    static constexpr int kScreen = 400;
    static constexpr float kTop = 300;  // the viewport's top on the screen
    static constexpr float kStep = 50;

    RecyclingListRenderTest() : target_(kScreen, kScreen) {
        engine::Screen::SetSize(kScreen, kScreen);
        RegisterScrollViewComponents(engine::ComponentRegistry::Shared());
        WriteTemplate(kRowPath, R"("poolable": true,
            "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [200, 40]},
            "components": [{"type": "Image"}],
            "children": [{"name": "G_Cells", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              "components": [{"type": "GridLayoutGroup", "cellSize": [80, 60], "spacing": [40, 0]},
                             {"type": "DynamicGridLand", "baseSize": [400, 80]}],
              "children": [{"name": "Cell0", "components": [{"type": "Image", "color": "#00FF00FF"}]},
                           {"name": "Cell1", "components": [{"type": "Image", "color": "#00FF00FF"}]},
                           {"name": "Cell2", "components": [{"type": "Image", "color": "#00FF00FF"}]}]}])");
        view_ = MakeView({200, 200});
        view_->viewport->gameObject().GetComponent<engine::ui::Image>()->color = kGap;
        list_.spacing = 10;
        list_.Initiate(view_, Items(50), -1, kRowPath);
        engine_.RunFrame();
    }

    // What should be drawn at a screen row inside the viewport, left of the cells or on them.
    Rgb Expected(int y, bool onCell) const {
        const float fromTop = kTop - (static_cast<float>(y) + 0.5f) + view_->content->anchoredPosition().y;
        const int index = static_cast<int>(std::floor(fromTop / kStep));
        const float within = fromTop - static_cast<float>(index) * kStep;
        if (within >= 40) return Of(kGap);
        if (onCell && within < 30) return Of(kCell);
        return Of(index % 2 == 0 ? kEven : kOdd);
    }

    engine::SoftwareTarget target_;
    DynamicScroll<int, GridRow> list_;
    DynamicScrollRect* view_;
};

TEST_F(RecyclingListRenderTest, AScrolledListOfGridRowsDrawsOnlyInsideItsViewport) {
    list_.MoveToIndex(20, 0.5f);
    engine_.RunFrames(40);
    ASSERT_NEAR(view_->content->anchoredPosition().y, kStep * 20 - 100 + 20, 0.01f);

    engine::RenderSystem::DrawFrame(engine_.world(), target_.painter());
    SDL_Surface* image = target_.Pixels();

    // Right of the cells, on the first cell (scaled to 40 x 30 at the row's left), on the third
    // (60 on from the second).
    for (const auto& [x, onCell] : {std::pair{285, false}, std::pair{120, true}, std::pair{240, true}}) {
        for (int y = 101; y < 299; ++y) {
            const Rgb expected = Expected(y, onCell);
            // Edges may round either way.
            if (Expected(y - 1, onCell) != expected || Expected(y + 1, onCell) != expected) continue;
            ASSERT_EQ(PixelAt(image, x, y), expected) << "x " << x << ", y " << y;
        }
    }
    // Between the cells, the row's own colour.
    EXPECT_EQ(PixelAt(image, 150, static_cast<int>(kTop) - 4), Expected(static_cast<int>(kTop) - 4, false));
    // Rows kept alive above and below the viewport are clipped away.
    int outsideRows = 0;
    for (GridRow* row : list_.objectPool.GetAllWithState(true)) {
        const float top = row->RectTransform().anchoredPosition().y + view_->content->anchoredPosition().y;
        outsideRows += (top - 40 >= 0 || top <= -200) ? 1 : 0;
    }
    EXPECT_GT(outsideRows, 0);
    for (int y : {5, 60, 99, 301, 350, 395}) {
        for (int x : {105, 150, 250, 295}) ASSERT_EQ(PixelAt(image, x, y), (Rgb{0, 0, 0})) << x << ", " << y;
    }
    for (int x : {50, 99, 301, 390}) ASSERT_EQ(PixelAt(image, x, 200), (Rgb{0, 0, 0})) << x;
}

}  // namespace
}  // namespace Features::test
