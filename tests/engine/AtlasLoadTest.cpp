// Atlases read their sprite list and the image's size at load; the pixels are decoded on first
// use only, so a headless run that draws nothing never decodes them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/TestFolder.h"
#include "engine/render/Atlas.h"
#include "engine/render/PngSize.h"

namespace engine {
namespace {

constexpr const char* kDescription = R"({"image": "Test.png", "sprites": [{"name": "Red", "x": 0, "y": 0, "w": 4, "h": 2}]})";

// A 6 x 3 PNG, red all over, written by SDL_image.
std::string RedPng(const test::TestFolder& folder) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 255, 0, 0, 255));
    const auto file = folder / "red.png";
    IMG_SavePNG(image, file.string().c_str());
    SDL_FreeSurface(image);
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AtlasLoad, ReadsSizeAndSpritesFirstAndPixelsOnFirstUse) {
    test::TestFolder folder;
    folder.Write("Atlases/Test.json", kDescription);
    folder.Write("Atlases/Test.png", RedPng(folder));
    const Assets assets(folder.path());
    const auto atlas = Atlas::Load(assets, "Test");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->width(), 6);
    EXPECT_EQ(atlas->height(), 3);
    ASSERT_TRUE(atlas->Has("Red"));
    SDL_Surface* image = atlas->image();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 6);
    EXPECT_EQ(image->h, 3);
    EXPECT_EQ(image->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    EXPECT_EQ(atlas->image(), image) << "decoded once";
}

// How each broken image shows: refused at load when the header already tells, or an atlas
// whose image is missing on first use when only the pixels are broken.
struct BrokenImageCase {
    const char* what;
    bool writeImage;
    std::size_t keepBytes;  // of the valid PNG; 0 keeps it whole
    const char* replacement;  // written instead of the PNG when set
    const char* description;
    bool loads;
};

TEST(AtlasLoad, BrokenImagesFailAtLoadOrOnFirstUse) {
    const char* outside = R"({"image": "Test.png", "sprites": [{"name": "Red", "x": 4, "y": 0, "w": 4, "h": 2}]})";
    const BrokenImageCase cases[] = {
        {"no image file", false, 0, nullptr, kDescription, false},
        {"not an image", true, 0, "just some text, long enough for a header", kDescription, false},
        {"sprite outside the size in the header", true, 0, nullptr, outside, false},
        {"pixels cut short after the header", true, 40, nullptr, kDescription, true},
    };
    for (const BrokenImageCase& c : cases) {
        test::TestFolder folder;
        folder.Write("Atlases/Test.json", c.description);
        if (c.writeImage) {
            std::string png = c.replacement ? std::string(c.replacement) : RedPng(folder);
            if (c.keepBytes != 0) png.resize(c.keepBytes);
            folder.Write("Atlases/Test.png", png);
        }
        const Assets assets(folder.path());
        const auto atlas = Atlas::Load(assets, "Test");
        if (!c.loads) {
            EXPECT_EQ(atlas, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(atlas, nullptr) << c.what;
        EXPECT_TRUE(atlas->Has("Red")) << c.what;
        EXPECT_EQ(atlas->image(), nullptr) << c.what;
        EXPECT_EQ(atlas->image(), nullptr) << c.what << ", asked again";
    }
}

TEST(AtlasLoad, ADecodeAheadDecodesEachNamedImageOnceBeforeItEnds) {
    test::TestFolder folder;
    const std::string png = RedPng(folder);
    folder.Write("Atlases/Test.json", kDescription);
    folder.Write("Atlases/Test.png", png);
    folder.Write("Atlases/Cut.json", R"({"image": "Cut.png", "sprites": [{"name": "Red", "x": 0, "y": 0, "w": 4, "h": 2}]})");
    folder.Write("Atlases/Cut.png", png.substr(0, 40));
    const Assets assets(folder.path());
    AtlasLibrary library(&assets);
    LogCapture log;
    { const AtlasDecodeAhead ahead(library, {"Test", "Cut", "Nowhere"}); }
    // The cut image's fault is found by the thread, and once; a name with no atlas is passed over.
    EXPECT_EQ(log.Count(LogLevel::Error, "Atlas Cut: cannot read"), 1);
    EXPECT_EQ(library.Get("Nowhere"), nullptr);
    ASSERT_NE(library.Get("Test"), nullptr);
    ASSERT_NE(library.Get("Test")->image(), nullptr);
    EXPECT_EQ(library.Get("Cut")->image(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Atlas Cut: cannot read"), 1);
}

TEST(PngSize, ReadsTheHeaderAndRefusesAnythingElse) {
    test::TestFolder folder;
    const std::string png = RedPng(folder);
    std::string zeroWidth = png;
    zeroWidth.replace(16, 4, std::string(4, '\0'));
    std::string hugeHeight = png;
    hugeHeight.replace(20, 4, "\x80\x00\x00\x01", 4);
    std::string otherChunk = png;
    otherChunk.replace(12, 4, "tEXt");
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<ImageSize> size;
    };
    const Case cases[] = {
        {"a whole PNG", png, ImageSize{6, 3}},
        {"the header alone", png.substr(0, 24), ImageSize{6, 3}},
        {"a header cut short", png.substr(0, 23), std::nullopt},
        {"zero width", zeroWidth, std::nullopt},
        {"a height beyond int", hugeHeight, std::nullopt},
        {"no header chunk first", otherChunk, std::nullopt},
        {"another format", "GIF89a" + std::string(30, '\0'), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto file = folder.Write("image.png", c.bytes);
        const auto size = ReadPngSize(file);
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.what;
        if (size) {
            EXPECT_EQ(size->width, c.size->width) << c.what;
            EXPECT_EQ(size->height, c.size->height) << c.what;
        }
    }
    EXPECT_FALSE(ReadPngSize(folder / "missing.png").has_value());
}

}  // namespace
}  // namespace engine
