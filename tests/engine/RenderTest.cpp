/*
 * Draws small scenes with the software renderer and checks single pixels, then checks PNG files,
 * camera coordinates and the handling of SDL events. A render test builds cameras, sprites or
 * canvas panels in scene_, calls Draw, which renders the world into target_, and reads the
 * returned surface through PixelAt, whose y counts from the bottom. The PNG tests build files with
 * zlib or SDL_image and compare what the engine's reader makes of them, byte by byte. The input
 * test feeds made-up events to SdlInput and reads the results from ui::Input and the engine.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/FileIO.h"
#include "engine/Log.h"
#include "engine/GameObject.h"
#include "engine/TestFolder.h"
#include "engine/UiTestScene.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/PngSize.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlInput.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Input.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using test::UiTestScene;

// The defaulted comparison and the stream operator let EXPECT_EQ compare whole pixels and print
// them as (r, g, b, a) on a mismatch.
struct Rgba {
    int r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// The pixel at x and y from the bottom.
Rgba PixelAt(SDL_Surface* image, int x, int y) {
    // SDL stores the top row first, so y is turned over: with 100 rows, y 0 reads row 99. Rows are
    // pitch bytes apart, which may be more than the width needs, and a pixel is taken to be 4
    // bytes, so only 32-bit surfaces may be passed.
    const auto* p = static_cast<const Uint8*>(image->pixels) + (image->h - 1 - y) * image->pitch + x * 4;
    Uint8 r, g, b, a;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), image->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

const Rgba kBlack{0, 0, 0, 255};
const Rgba kRed{255, 0, 0, 255};
const Rgba kBlue{0, 0, 255, 255};

// A 100 x 100 screen drawn by the software renderer, with a white 10 x 10 sprite whose pixels
// are screen pixels under a camera that shows one unit per pixel.
class SoftwareRenderTest : public ::testing::Test {
protected:
    SoftwareRenderTest() : scene_(100, 100), target_(100, 100) {
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 255, 255, 255, 255));
        // The atlas takes over the surface, so nothing here frees it.
        atlas_ = std::make_unique<Atlas>("Test", image);
        Sprite sprite;
        sprite.atlas = atlas_.get();
        sprite.name = "White";
        sprite.width = sprite.height = 10;
        sprite.pixelsPerUnit = 1;
        atlas_->Add(sprite);
    }

    Camera* MakeCamera() {
        auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        // Half the height of the view: 50 gives 100 units over 100 pixels. The world's origin is
        // therefore at pixel (50, 50), and a sprite at x 4 has its middle at pixel 54.
        camera->orthographicSize = 50;
        camera->backgroundColor = Color::Black();
        return camera;
    }

    SpriteRenderer* MakeSprite(const char* name, Vector3 at, Color color, int order = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform().localPosition = at;
        auto* sprite = object->AddComponent<SpriteRenderer>();
        // "White" multiplied by the colour gives the colour itself, so a test can predict the
        // exact pixel.
        sprite->sprite = atlas_->GetSprite("White");
        sprite->color = color;
        sprite->sortingOrder = order;
        return sprite;
    }

    SDL_Surface* Draw() {
        RenderSystem::DrawFrame(scene_.engine().world(), target_.painter());
        // Callers read this surface but never free it, as it stays with target_.
        return target_.Pixels();
    }

    // A bar filled from the left over the screen's bottom 100 x 20 pixels.
    ui::Image* FilledBar(const char* name, float fill) {
        GameObject* canvas = scene_.Canvas("Canvas", 0);
        // The panel's rectangle is in screen pixels from the lower left, so a fill of 0.25 ends at
        // pixel 25.
        auto* bar = UiTestScene::Panel(name, canvas, {0, 0, 100, 20})->GetComponent<ui::Image>();
        bar->type = ui::ImageType::Filled;
        bar->SetFillAmount(fill);
        return bar;
    }

    UiTestScene scene_;
    SoftwareTarget target_;
    std::unique_ptr<Atlas> atlas_;
};

TEST_F(SoftwareRenderTest, SpritesDrawTintedInSortingOrderNotSceneOrder) {
    MakeCamera();
    // Made first, so drawing in scene order would put it underneath. Its 10 pixels cover x 45 to
    // 54 and those of "Back" 49 to 58, so they share pixel 50 while 58 belongs to "Back" alone.
    MakeSprite("Front", {0, 0, 0}, {1, 0, 0, 1}, 5);
    MakeSprite("Back", {4, 0, 0}, {0, 0, 1, 1}, 1);
    SDL_Surface* image = Draw();
    EXPECT_EQ(PixelAt(image, 50, 50), kRed);      // both cover it; the higher order is on top
    EXPECT_EQ(PixelAt(image, 58, 50), kBlue);     // only the back one reaches here
    EXPECT_EQ(PixelAt(image, 20, 20), kBlack);    // the camera's background
    EXPECT_EQ(target_.painter().drawCount(), 2);
}

TEST_F(SoftwareRenderTest, CamerasSkipLayersOutsideTheirMaskAndObjectsOutsideTheirView) {
    Layers::Define(8, "Effect");
    Camera* camera = MakeCamera();
    // Takes one layer's bit out of the mask and leaves the other layers visible.
    camera->cullingMask &= ~Layers::GetMask({"Effect"});
    // Sits in the middle of the view, so only the mask can hide it.
    MakeSprite("Effect", {0, 0, 0}, {1, 0, 0, 1})->gameObject().layer = Layers::NameToLayer("Effect");
    // Its layer is allowed, but the view spans -50 to 50, so only its place can rule it out.
    MakeSprite("Far", {500, 0, 0}, {0, 0, 1, 1});
    EXPECT_EQ(PixelAt(Draw(), 50, 50), kBlack);
    // Both are dropped before they reach the painter, not drawn and found invisible.
    EXPECT_EQ(target_.painter().drawCount(), 0);
}

TEST_F(SoftwareRenderTest, GreyMaterialDrawsInGrey) {
    MakeCamera();
    MakeSprite("Grey", {0, 0, 0}, {1, 0.5f, 0, 1})->material = Material::Load("Materials/UI_GrayScale");
    const Rgba pixel = PixelAt(Draw(), 50, 50);
    // Equal channels are a grey; the check against black below rules out a sprite that was not
    // drawn at all.
    EXPECT_EQ(pixel.r, pixel.g);
    EXPECT_EQ(pixel.g, pixel.b);
    EXPECT_NE(pixel, kBlack);
    EXPECT_NE(Material::Load("Materials/UI_GrayScale")->name.find("Gray"), std::string::npos);
}

TEST_F(SoftwareRenderTest, ScreenMaterialLightensWhatLiesBelow) {
    MakeCamera();
    MakeSprite("Below", {0, 0, 0}, {0, 0, 1, 1}, 0);
    MakeSprite("Glow", {0, 0, 0}, {1, 0, 0, 1}, 1)->material = Material::Load("Materials/Sprites-Screen");
    const Rgba pixel = PixelAt(Draw(), 50, 50);
    // Red comes from the upper sprite and blue from the lower one. Screen blending never darkens a
    // channel, so both end at 255.
    EXPECT_EQ(pixel.r, 255);
    EXPECT_EQ(pixel.b, 255);  // kept, where plain drawing would cover it
}

TEST_F(SoftwareRenderTest, MasksClipAndGroupsFade) {
    // No camera is made here: a canvas draws without one, over black.
    GameObject* canvas = scene_.Canvas("Canvas", 0);
    GameObject* masked = UiTestScene::Panel("Masked", canvas, {0, 0, 50, 50});
    // The panel still clips its children but is not drawn itself, so the red can only come from
    // "Overflow".
    masked->AddComponent<ui::Mask>()->showMaskGraphic = false;
    UiTestScene::Panel("Overflow", masked, {0, 0, 100, 100})->GetComponent<ui::Image>()->color = {1, 0, 0, 1};
    GameObject* faded = UiTestScene::Panel("Faded", canvas, {60, 60, 40, 40});
    faded->AddComponent<ui::CanvasGroup>()->alpha = 0;
    SDL_Surface* image = Draw();
    EXPECT_EQ(PixelAt(image, 25, 25), kRed);
    // Inside "Overflow", which is 100 wide, but past the mask's edge at 50.
    EXPECT_EQ(PixelAt(image, 55, 25), kBlack);
    // The middle of the faded panel: a group alpha of 0 hides it completely.
    EXPECT_EQ(PixelAt(image, 80, 80), kBlack);
}

TEST_F(SoftwareRenderTest, FilledImagesDrawTheirFraction) {
    ui::Image* bar = FilledBar("IMG_Exp", 0.25f);
    bar->color = {0, 0, 1, 1};
    SDL_Surface* image = Draw();
    // A quarter of 100 pixels fills x 0 to 24, so 20 is lit and 30 is not.
    EXPECT_EQ(PixelAt(image, 20, 10), kBlue);
    EXPECT_EQ(PixelAt(image, 30, 10), kBlack);
    // Filled from the other end, the same quarter covers x 75 to 99.
    bar->fillOrigin = ui::FillOrigin::End;
    image = Draw();
    EXPECT_EQ(PixelAt(image, 80, 10), kBlue);
    EXPECT_EQ(PixelAt(image, 70, 10), kBlack);
}

// Sprites side by side in one image: each draws its own pixels, whole, in grey or in part.
TEST_F(SoftwareRenderTest, EachSpriteDrawsFromItsOwnPlaceInTheAtlas) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 40, 10, 32, SDL_PIXELFORMAT_RGBA32);
    const auto paint = [&](int x, int width, Rgba c) {
        const SDL_Rect area{x, 0, width, 10};
        SDL_FillRect(pixels, &area, SDL_MapRGBA(pixels->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                                                static_cast<Uint8>(c.b), static_cast<Uint8>(c.a)));
    };
    paint(0, 10, kRed);
    paint(10, 10, {0, 255, 0, 255});
    paint(20, 10, kBlue);
    paint(30, 5, kRed);  // "Halves": red on the left, blue on the right
    paint(35, 5, kBlue);
    Atlas strip("Strip", pixels);
    // The sprites differ only in x, so a wrong source rectangle shows as a neighbour's colour.
    for (const auto& [name, x] : {std::pair{"Red", 0}, {"Green", 10}, {"Blue", 20}, {"Halves", 30}}) {
        Sprite sprite;
        sprite.atlas = &strip;
        sprite.name = name;
        sprite.x = x;
        sprite.width = sprite.height = 10;
        sprite.pixelsPerUnit = 1;
        strip.Add(sprite);
    }
    MakeCamera();
    struct Case {
        const char* sprite;
        const char* material;
        Rgba expected;
    };
    // The expected greys agree with the usual luma weights, cut to whole numbers: green 0.587 x
    // 255 = 149.7 gives 149, red 0.299 x 255 = 76.2 gives 76. As the two differ, the grey path
    // must also read from the right place in the atlas.
    for (const Case& c : {Case{"Green", nullptr, {0, 255, 0, 255}}, Case{"Blue", nullptr, kBlue},
                          Case{"Green", "Materials/UI_GrayScale", {149, 149, 149, 255}},
                          Case{"Red", "Materials/UI_GrayScale", {76, 76, 76, 255}}}) {
        SpriteRenderer* drawn = MakeSprite(c.sprite, {0, 0, 0}, Color::White());
        drawn->sprite = strip.GetSprite(c.sprite);
        if (c.material) drawn->material = Material::Load(c.material);
        EXPECT_EQ(PixelAt(Draw(), 50, 50), c.expected) << c.sprite << (c.material ? " in grey" : "");
        // The cases all draw at the same spot and in the same order, so the sprite just checked
        // has to go before the next one is made.
        GameObject::Destroy(&drawn->gameObject());
    }

    ui::Image* bar = FilledBar("IMG_Halves", 0.5f);
    bar->sprite = strip.GetSprite("Halves");
    // Filled from the right, so the bar's x 50 to 99 show the sprite's right half. Pixel 75 lies
    // three quarters along: 7.5 of 10 pixels into "Halves", strip x 37, which is blue. Three
    // quarters of the whole 40-pixel strip would be x 30, which is red.
    bar->fillOrigin = ui::FillOrigin::End;
    SDL_Surface* image = Draw();
    EXPECT_EQ(PixelAt(image, 25, 10), kBlack);
    EXPECT_EQ(PixelAt(image, 75, 10), kBlue) << "the sprite's right half, not the atlas's";
}

// Two pages of one size, red and blue, with a sprite in the same place on each.
TEST_F(SoftwareRenderTest, EachSpriteDrawsFromItsOwnPage) {
    std::vector<Atlas::PageSource> pages;
    for (const Rgba& c : {kRed, kBlue}) {
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, static_cast<Uint8>(c.r), 0, static_cast<Uint8>(c.b), 255));
        // The surface goes in already decoded, together with its size, and belongs to the atlas
        // from then on.
        pages.push_back({{}, {10, 10}, page});
    }
    Atlas paged("Paged", std::move(pages));
    for (int page = 0; page < 2; ++page) {
        Sprite sprite;
        sprite.atlas = &paged;
        sprite.name = "Page" + std::to_string(page);
        // Place and size are the same on both pages, so the page number alone decides the colour.
        sprite.page = page;
        sprite.width = sprite.height = 10;
        sprite.pixelsPerUnit = 1;
        paged.Add(sprite);
    }
    MakeCamera();
    MakeSprite("Second", {0, 0, 0}, Color::White())->sprite = paged.GetSprite("Page1");
    GameObject* canvas = scene_.Canvas("Canvas", 0);
    // A world sprite and a canvas image use different pages in one frame, so the painter has to
    // change textures between them.
    UiTestScene::Panel("First", canvas, {0, 0, 20, 20})->GetComponent<ui::Image>()->sprite = paged.GetSprite("Page0");
    SDL_Surface* image = Draw();
    EXPECT_EQ(PixelAt(image, 50, 50), kBlue);
    EXPECT_EQ(PixelAt(image, 10, 10), kRed);
}

// Three page files, red, green and blue; the frame draws from the first and the last only.
TEST_F(SoftwareRenderTest, AFrameDecodesThePagesItDrawsBeforeDrawingAndNoOthers) {
    test::TestFolder folder;
    std::string pages, sprites;
    const Rgba colours[] = {kRed, {0, 255, 0, 255}, kBlue};
    for (int page = 0; page < 3; ++page) {
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
        const Rgba& c = colours[page];
        SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                                                 static_cast<Uint8>(c.b), 255));
        const std::string file = "Paged_" + std::to_string(page) + ".png";
        // IMG_SavePNG does not make folders, so this has to come before the first page is saved.
        if (page == 0) std::filesystem::create_directories(folder / "Atlases");
        ASSERT_EQ(IMG_SavePNG(image, (folder / "Atlases" / file).c_str()), 0);
        SDL_FreeSurface(image);
        pages += (page ? ", \"" : "\"") + file + "\"";
        // Builds the list by hand; the middle entry reads {"name": "P1", "page": 1, "w": 10, "h":
        // 10}.
        sprites += (page ? ", " : "") + std::string(R"({"name": "P)") + std::to_string(page) + R"(", "page": )" +
                   std::to_string(page) + R"(, "w": 10, "h": 10})";
    }
    folder.Write("Atlases/Paged.json", R"({"pages": [)" + pages + R"(], "sprites": [)" + sprites + "]}");
    const Assets assets(folder.path());
    const auto paged = Atlas::Load(assets, "Paged");
    ASSERT_NE(paged, nullptr);
    MakeCamera();
    // With the scale below a sprite is 10 pixels / 100 x 100 = 10 units wide, so P0 is centred on
    // pixel 30 and P2 on 70. P1 is left out on purpose.
    for (const auto& [name, x] : {std::pair{"P0", -20.f}, {"P2", 20.f}}) {
        SpriteRenderer* drawn = MakeSprite(name, {x, 0, 0}, Color::White());
        drawn->sprite = paged->GetSprite(name);
        drawn->transform().localScale = {100, 100, 1};  // a page's sprites are 100 pixels a unit
    }
    // Works through the frame's stages by hand instead of calling Draw, so that the test can look,
    // and delete files, between decoding and drawing.
    const DrawList list = DrawList::Build(scene_.engine().world());
    list.DecodePages(target_.painter());
    // The page list must be off the painter again before the real drawing starts.
    EXPECT_EQ(target_.painter().pageList(), nullptr);
    EXPECT_EQ(PixelAt(target_.Pixels(), 30, 50), kBlack) << "listing the pages draws nothing";
    // Decoded already, so the files are no longer needed; the page not drawn never was.
    std::filesystem::remove_all(folder / "Atlases");
    EXPECT_NE(paged->image(0), nullptr);
    EXPECT_NE(paged->image(2), nullptr);
    LogCapture log;
    // Page 1 has to be read from its file now, and the file is gone. A null image shows that
    // DecodePages had left this page alone.
    EXPECT_EQ(paged->image(1), nullptr);
    list.Draw(target_.painter());
    EXPECT_EQ(PixelAt(target_.Pixels(), 30, 50), kRed);
    EXPECT_EQ(PixelAt(target_.Pixels(), 70, 50), kBlue);
}

// The painter keys its textures on the image's address: an image freed and another made at the
// same address would draw the old one's texture, unless the painter holds the images it drew.
TEST_F(SoftwareRenderTest, ThePainterHoldsTheImagesItMadeTexturesFrom) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 0, 0, 255, 255));
    MakeCamera();
    {
        // The atlas takes over pixels, and the closing brace ends it while target_ lives on.
        Atlas gone("Gone", pixels);
        Sprite sprite;
        sprite.atlas = &gone;
        sprite.name = "Blue";
        sprite.width = sprite.height = 10;
        sprite.pixelsPerUnit = 1;
        gone.Add(sprite);
        SpriteRenderer* drawn = MakeSprite("Blue", {0, 0, 0}, Color::White());
        drawn->sprite = gone.GetSprite("Blue");
        EXPECT_EQ(PixelAt(Draw(), 50, 50), kBlue);
        GameObject::Destroy(&drawn->gameObject());
        // Draws once more without the sprite, so the painter has to keep the image through a frame
        // that does not use it.
        Draw();
    }
    // Read after its atlas freed it: a use after free, were it not still held.
    EXPECT_EQ(pixels->refcount, 1);
    EXPECT_EQ(pixels->w, 10);
}

TEST_F(SoftwareRenderTest, AShineSweepsItsBandAcrossTheRectRestsAndStopsWhenDisabled) {
    GameObject* canvas = scene_.Canvas("Canvas", 0);
    auto* shine = UiTestScene::Box("B_Reward", canvas, {0, 0, 100, 20})->AddComponent<ui::ShineEffect>();
    shine->color = {1, 0, 0, 1};
    // One second of sweep, then one of rest; the width is a share of the rect, 0.2 x 100 = 20
    // pixels.
    shine->duration = 1;
    shine->pause = 1;
    shine->width = 0.2f;
    // Gives the middle of the band: -10 at location 0, 50 at 0.5 and 110 at 1, so at both ends the
    // band lies just outside the rect.
    const auto bandAt = [&] {
        // The 20-pixel band enters left of the rect and leaves right of it.
        return static_cast<int>(-10 + shine->location() * 120);
    };
    while (shine->location() < 0.5f) scene_.engine().RunFrame();
    // The loop stops at the first frame past the half-way point, so the band is near x 50 and well
    // away from both edges checked below.
    SDL_Surface* image = Draw();
    EXPECT_EQ(PixelAt(image, bandAt(), 10), kRed);
    EXPECT_EQ(PixelAt(image, 5, 10), kBlack);
    EXPECT_EQ(PixelAt(image, 95, 10), kBlack);
    EXPECT_EQ(PixelAt(image, bandAt(), 30), kBlack) << "the band keeps to the rect";
    // Taken before the shine is disabled, so that the check looks where the band was and not where
    // location() puts it afterwards.
    const int lit = bandAt();
    shine->SetEnabled(false);
    EXPECT_EQ(PixelAt(Draw(), lit, 10), kBlack);
    // Enabled again, the sweep starts over from the left edge.
    shine->SetEnabled(true);
    EXPECT_EQ(shine->location(), 0.f);
    while (shine->location() >= 0) scene_.engine().RunFrame();
    // A negative location stands for the rest between two sweeps, and the loop above ran until it
    // began.
    image = Draw();
    // Steps of 5 pixels cannot miss a band 20 pixels wide.
    for (int x = 0; x < 100; x += 5) EXPECT_EQ(PixelAt(image, x, 10), kBlack) << "resting at " << x;
}

TEST_F(SoftwareRenderTest, TheLastFrameSavesAsAPng) {
    MakeCamera();
    MakeSprite("Red", {0, 0, 0}, {1, 0, 0, 1});
    // Half transparent, and over the corner of "Red" as well as the black background, so the file
    // has to keep blended values and not only 0 and 255. It ends at x 46 and leaves (50, 50) pure
    // red.
    MakeSprite("Faint", {-8, 4, 0}, {0.2f, 0.6f, 1, 0.5f}, 1);
    SDL_Surface* drawn = Draw();
    test::TestFolder folder;
    std::string error;
    ASSERT_TRUE(target_.SavePng(folder / "shot.png", error)) << error;
    SDL_Surface* loaded = IMG_Load((folder / "shot.png").string().c_str());
    ASSERT_NE(loaded, nullptr);
    // IMG_Load picks the surface's format from the file, while PixelAt needs 4 bytes a pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, 100);
    EXPECT_EQ(rgba->h, 100);
    EXPECT_EQ(PixelAt(rgba, 50, 50), kRed);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) ASSERT_EQ(PixelAt(rgba, x, y), PixelAt(drawn, x, y)) << "at " << x << ", " << y;
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    // SavePng does not make folders: it returns false and gives the reason in error.
    EXPECT_FALSE(target_.SavePng(folder / "no such folder" / "shot.png", error));
    EXPECT_FALSE(error.empty());
}

// Stands in for the font renderer: remembers what it was asked to draw.
struct RecordingTextRenderer : ui::TextRenderer {
    std::vector<std::string> drawn;
    void Draw(DrawContext&, const ui::Text& text) override { drawn.push_back(text.text); }
    // A fixed size that the built-in measuring does not give for this text, so it is clear which
    // renderer answered.
    Vector2 Measure(const ui::Text&, float) override { return {42, 24}; }
};

TEST_F(SoftwareRenderTest, TextsDrawThroughTheInstalledTextRenderer) {
    GameObject* canvas = scene_.Canvas("Canvas", 0);
    auto* label = UiTestScene::Box("T_Title", canvas, {0, 40, 100, 20})->AddComponent<ui::Text>();
    label->text = "<color=#FF0000>Idle</color> Hero";
    label->fontSize = 16;
    EXPECT_NE(PixelAt(Draw(), 10, 50), kBlack);  // the placeholder bar

    RecordingTextRenderer recorder;
    ui::TextRenderer::Install(&recorder);
    Draw();
    // The renderer gets the text as it was set, colour tags included; reading the tags is its own
    // work.
    EXPECT_EQ(recorder.drawn, (std::vector<std::string>{label->text}));
    EXPECT_EQ(label->PreferredSize(), (Vector2{42, 24}));
    // Install keeps a pointer to the local recorder, so it must be taken out before the test ends.
    // Null brings back the built-in placeholder.
    ui::TextRenderer::Install(nullptr);
    EXPECT_NE(label->PreferredSize(), (Vector2{42, 24}));
}

// A screen-sized image is compressed in bands side by side; the file must read back whole.
TEST(PngFileTest, AScreenSizedImageReadsBackPixelForPixel) {
    constexpr int kWidth = 540, kHeight = 1169;
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(image, nullptr);
    // Flat regions, gradients and noise, so every band has matches and literals.
    std::uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<std::uint8_t*>(image->pixels) + y * image->pitch;
        for (int x = 0; x < kWidth * 4; ++x) {
            // The multiplication wraps at 32 bits, which is well defined for unsigned numbers. The
            // same start gives the same image on each run.
            noise = noise * 1103515245u + 12345u;
            // Rows 0 to 299 are flat, 300 to 699 a gradient and the rest noise. The noise takes
            // the top byte, since the low bits of such a generator repeat after a few steps.
            row[x] = y < 300 ? 40 : y < 700 ? static_cast<std::uint8_t>(x + y) : static_cast<std::uint8_t>(noise >> 24);
        }
    }
    test::TestFolder folder;
    std::string error;
    ASSERT_TRUE(WritePng(image, folder / "big.png", error)) << error;
    SDL_Surface* loaded = ReadImageRgba(folder / "big.png", error);
    ASSERT_NE(loaded, nullptr) << error;
    ASSERT_EQ(loaded->w, kWidth);
    ASSERT_EQ(loaded->h, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const auto* want = reinterpret_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
        const auto* got = reinterpret_cast<const std::uint8_t*>(loaded->pixels) + y * loaded->pitch;
        // Compares the 2160 bytes of pixels in a row and not the padding after them, as the two
        // surfaces may differ in pitch.
        ASSERT_TRUE(std::equal(want, want + kWidth * 4, got)) << "row " << y;
    }
    SDL_FreeSurface(loaded);
    SDL_FreeSurface(image);
}

namespace png {

// PNG stores numbers with the highest byte first: 0x01020304 is written as 01 02 03 04.
void Put32(std::vector<std::uint8_t>& to, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& file, const char* type, const std::vector<std::uint8_t>& data) {
    Put32(file, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so the start is noted after
    // the length is written. The length counts the data alone: for an empty IEND it is 0, and the
    // checksum covers just the four letters.
    const std::size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    Put32(file, static_cast<std::uint32_t>(crc32(0, file.data() + start, static_cast<uInt>(file.size() - start))));
}

// Picks the neighbour closest to a + b - c. Ties go to a, then b, in the order PNG lays down, or a
// decoder would undo the row differently. For a 30, b 0 and c 10 the estimate is 20 with distances
// 10, 20 and 10, so a wins.
int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// An RGBA PNG whose row y is behind filter y % 5, so every filter is undone somewhere; the
// IDAT is split in two, as an encoder may.
std::vector<std::uint8_t> EveryFilter(const SDL_Surface& image) {
    const int rowBytes = image.w * 4;
    std::vector<std::uint8_t> rows;
    for (int y = 0; y < image.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(image.pixels) + y * image.pitch;
        // Neighbours left of the image or above it count as 0. With dy -1 the index goes back one
        // pitch to the row above; it reads the image's own bytes, not the filtered ones.
        const auto at = [&](int dy, int x) -> int {
            return y + dy < 0 || x < 0 ? 0 : row[dy * image.pitch + x];
        };
        const int filter = y % 5;
        // Each packed row starts with the number of its filter, so it is one byte longer than its
        // pixels.
        rows.push_back(static_cast<std::uint8_t>(filter));
        for (int x = 0; x < rowBytes; ++x) {
            // The byte to the left is the same channel of the pixel before, 4 bytes back.
            const int left = at(0, x - 4), above = at(-1, x), upperLeft = at(-1, x - 4);
            const int predicted = filter == 1   ? left
                                  : filter == 2 ? above
                                  : filter == 3 ? (left + above) / 2
                                  : filter == 4 ? Paeth(left, above, upperLeft)
                                                : 0;
            // The difference wraps at 256: 5 with a prediction of 10 is stored as 251, and a
            // decoder's 251 + 10 wraps back to 5.
            rows.push_back(static_cast<std::uint8_t>(row[x] - predicted));
        }
    }
    // compressBound gives room for the worst case; compress then sets packedSize to what it used,
    // and the rest is cut off.
    std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(rows.size())));
    uLongf packedSize = packed.size();
    compress(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()));
    packed.resize(packedSize);
    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(image.w));
    Put32(header, static_cast<std::uint32_t>(image.h));
    // IHDR is the width, the height and five more bytes that say how the pixels are stored, which
    // come from this table.
    header.insert(header.end(), std::begin(kPngRgba8), std::end(kPngRgba8));
    std::vector<std::uint8_t> file(std::begin(kPngSignature), std::end(kPngSignature));
    PutChunk(file, "IHDR", header);
    // The cut falls in the middle of one zlib stream, so a reader has to join the two chunks
    // before it can unpack them.
    const auto half = packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2);
    PutChunk(file, "IDAT", {packed.begin(), half});
    PutChunk(file, "IDAT", {half, packed.end()});
    PutChunk(file, "IEND", {});
    return file;
}

}  // namespace png

// Makes the same image on each run for a given size and format. The caller frees the result.
SDL_Surface* NoiseImage(int width, int height, std::uint32_t format) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    std::uint32_t noise = 99;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(image->pixels) + y * image->pitch;
        for (int x = 0; x < width * 4; ++x) {
            noise = noise * 1103515245u + 12345u;
            // Few levels on the left, so the filters' ties come up; smooth on the right.
            row[x] = x < width * 2 ? static_cast<std::uint8_t>((noise >> 24) % 4 * 40) : static_cast<std::uint8_t>(x * 3 + y);
        }
    }
    if (format == SDL_PIXELFORMAT_RGBA32) return image;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(image, format, 0);
    // The conversion made a surface of its own, so the first one is done with.
    SDL_FreeSurface(image);
    return converted;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    // A null surface counts as different, so an image that failed to load fails the check instead
    // of crashing it.
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    // Both sides go to one format first, so the comparison is about colours and not about how a
    // loader laid them out.
    SDL_Surface* left = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* right = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
    bool same = true;
    for (int y = 0; y < a->h && same; ++y) {
        const auto* l = static_cast<const std::uint8_t*>(left->pixels) + y * left->pitch;
        const auto* r = static_cast<const std::uint8_t*>(right->pixels) + y * right->pitch;
        same = std::equal(l, l + a->w * 4, r);
    }
    SDL_FreeSurface(left);
    SDL_FreeSurface(right);
    return same;
}

// Every filter of an RGBA PNG is undone as SDL_image undoes it, and an image of another kind
// still reads through SDL_image.
TEST(PngFileTest, EveryFilterAndOtherKindsReadAsSdlImageReadsThem) {
    test::TestFolder folder;
    // 23 rows put each of the five filters to use at least four times.
    SDL_Surface* rgba = NoiseImage(37, 23, SDL_PIXELFORMAT_RGBA32);
    const std::vector<std::uint8_t> filtered = png::EveryFilter(*rgba);
    std::string error;
    ASSERT_TRUE(files::WriteSynced(folder / "filters.png", {reinterpret_cast<const char*>(filtered.data()), filtered.size()}, error));
    SDL_Surface* rgb = NoiseImage(37, 23, SDL_PIXELFORMAT_RGB24);
    ASSERT_EQ(IMG_SavePNG(rgb, (folder / "rgb.png").c_str()), 0);

    const struct {
        const char* file;
        SDL_Surface* pixels;
    } cases[] = {{"filters.png", rgba}, {"rgb.png", rgb}};
    for (const auto& c : cases) {
        SDL_Surface* ours = ReadImageRgba(folder / c.file, error);
        SDL_Surface* reference = IMG_Load((folder / c.file).c_str());
        EXPECT_TRUE(SamePixels(ours, reference)) << c.file;
        // Agreeing with SDL_image is not enough, as both could read a badly built file alike; the
        // pixels that went in must come out too.
        EXPECT_TRUE(SamePixels(ours, c.pixels)) << c.file;
        SDL_FreeSurface(ours);
        SDL_FreeSurface(reference);
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(rgb);
}

// A damaged image is refused with a reason, not shown half decoded.
TEST(PngFileTest, ADamagedImageIsRefused) {
    test::TestFolder folder;
    SDL_Surface* image = NoiseImage(16, 16, SDL_PIXELFORMAT_RGBA32);
    std::vector<std::uint8_t> file = png::EveryFilter(*image);
    SDL_FreeSurface(image);
    // The middle byte lies in the data of the first IDAT, near its end. The signature, the size
    // and the chunk lengths still read well, so only a check on the data itself can find the
    // damage.
    file[file.size() / 2] ^= 0x5A;
    std::string error;
    ASSERT_TRUE(files::WriteSynced(folder / "bad.png", {reinterpret_cast<const char*>(file.data()), file.size()}, error));
    // Emptied so that the text checked below can only come from ReadImageRgba.
    error.clear();
    EXPECT_EQ(ReadImageRgba(folder / "bad.png", error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(CameraTest, ScreenAndWorldPointsRoundTrip) {
    UiTestScene scene(200, 100);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->transform().localPosition = {3, 4, 0};
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->isMainCamera = true;
    // A second camera, made later and not marked, must not take over as the main one.
    GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_EQ(camera->ScreenToWorldPoint({100, 50, 0}), (Vector3{3, 4, 0}));
    // Size 5 makes the view 10 units high, so 100 pixels give 10 pixels a unit and 200 pixels give
    // 20 units across. The upper right corner lies 10 and 5 units from the camera at (3, 4): (13,
    // 9).
    EXPECT_EQ(camera->ScreenToWorldPoint({200, 100, 0}), (Vector3{13, 9, 0}));
    EXPECT_EQ(camera->WorldToScreenPoint({-7, -1, 0}), (Vector3{0, 0, 0}));
    // The rect is the lower left corner followed by width and height: 3 - 10, 4 - 5, 20 and 10.
    EXPECT_EQ(camera->ViewRect(), (Rect{-7, -1, 20, 10}));
}

// Keeps the pause calls in the order they came, so a doubled or swapped call shows as well as a
// lost one.
struct PauseProbe : Component {
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

TEST(SdlInputTest, SdlEventsBecomePointersKeysPausesAndQuit) {
    UiTestScene scene(100, 200);
    auto* probe = GameObject::Create("Probe")->AddComponent<PauseProbe>();
    SdlInput input;
    const Vector2 window{100, 200};
    auto send = [&](SDL_Event e) { input.Dispatch(e, scene.engine(), scene.events(), window); };

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 20;
    send(press);
    SDL_Event copied{};  // the mouse copy of a touch moves nothing
    copied.type = SDL_MOUSEMOTION;
    // SDL marks the mouse events it makes out of touches with this id. If the event were followed,
    // the mouse position below would have x 90 and not 10.
    copied.motion.which = SDL_TOUCH_MOUSEID;
    copied.motion.x = 90;
    send(copied);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    send(escape);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL's finger ids can be any number; the engine numbers touches itself, and the first one
    // becomes 0.
    finger.tfinger.fingerId = 987654321;
    // SDL gives touches as fractions of the window, counted from the top: x is 0.5 x 100 = 50 and
    // y is 200 - 0.25 x 200 = 150.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    send(finger);
    scene.engine().RunFrame();
    // Mouse events come in pixels from the top, so 20 in a window 200 high is 180 from the bottom.
    EXPECT_EQ(ui::Input::mousePosition(), (Vector2{10, 180}));
    EXPECT_TRUE(ui::Input::GetKeyDown(ui::KeyCode::Escape));
    ASSERT_EQ(ui::Input::touchCount(), 1);
    EXPECT_EQ(ui::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(ui::Input::GetTouch(0).position, (Vector2{50, 150}));

    SDL_Event windowEvent{};
    windowEvent.type = SDL_WINDOWEVENT;
    windowEvent.window.event = SDL_WINDOWEVENT_MINIMIZED;
    send(windowEvent);
    windowEvent.window.event = SDL_WINDOWEVENT_RESTORED;
    send(windowEvent);
    // No frame has run since the window events, so the component must hear of the pause during
    // Dispatch itself; a minimized app may not get another frame.
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    // The event only records the request in the engine.
    EXPECT_TRUE(scene.engine().quitRequested());
}

}  // namespace
}  // namespace engine
