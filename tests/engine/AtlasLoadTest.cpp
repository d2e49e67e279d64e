// Atlases read their sprite list and their pages' sizes at load; a page's pixels are decoded on
// its first use only, so a headless run that draws nothing never decodes them.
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

constexpr const char* kDescription = R"({"pages": ["Test.png"], "sprites": [{"name": "Red", "x": 0, "y": 0, "w": 4, "h": 2}]})";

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

// A 6 x 3 page and a 2 x 8 one: each sprite lies inside its own page, and each page is decoded
// when it is first asked for.
TEST(AtlasLoad, ReadsSizesAndSpritesFirstAndEachPageOnFirstUse) {
    test::TestFolder folder;
    const std::string red = RedPng(folder);
    folder.Write("Atlases/Test.json", R"({"pages": ["Test_0.png", "Test_1.png"], "sprites": [
        {"name": "Red", "x": 0, "y": 0, "w": 6, "h": 2},
        {"name": "Tall", "page": 1, "x": 0, "y": 1, "w": 2, "h": 7}]})");
    folder.Write("Atlases/Test_0.png", red);
    SDL_Surface* tall = SDL_CreateRGBSurfaceWithFormat(0, 2, 8, 32, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(tall, (folder / "Atlases/Test_1.png").c_str());
    SDL_FreeSurface(tall);
    const Assets assets(folder.path());
    const auto atlas = Atlas::Load(assets, "Test");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->pageCount(), 2);
    EXPECT_EQ(atlas->pageSize(0).width, 6);
    EXPECT_EQ(atlas->pageSize(1).height, 8);
    ASSERT_NE(atlas->Find("Tall"), nullptr);
    EXPECT_EQ(atlas->GetSprite("Red")->page, 0);
    EXPECT_EQ(atlas->GetSprite("Tall")->page, 1);
    SDL_Surface* second = atlas->image(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->w, 2);
    EXPECT_EQ(second->h, 8);
    EXPECT_EQ(second->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    EXPECT_EQ(atlas->image(1), second) << "decoded once";
    ASSERT_NE(atlas->image(0), nullptr);
    EXPECT_EQ(atlas->image(0)->w, 6);
    EXPECT_EQ(atlas->image(2), nullptr) << "no such page";
    EXPECT_EQ(atlas->image(-1), nullptr) << "no such page";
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
    const char* outside = R"({"pages": ["Test.png"], "sprites": [{"name": "Red", "x": 4, "y": 0, "w": 4, "h": 2}]})";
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
        EXPECT_NE(atlas->Find("Red"), nullptr) << c.what;
        EXPECT_EQ(atlas->image(0), nullptr) << c.what;
        EXPECT_EQ(atlas->image(0), nullptr) << c.what << ", asked again";
    }
}

// More pages than most machines have threads for the decodes, so that threads take several.
TEST(AtlasLoad, ADecodeAheadDecodesEveryPageOnceBeforeItEnds) {
    constexpr int kPages = 40;
    test::TestFolder folder;
    const std::string png = RedPng(folder);
    std::string pages, sprites;
    for (int page = 0; page < kPages; ++page) {
        const std::string file = "Test_" + std::to_string(page) + ".png";
        folder.Write("Atlases/" + file, png);
        pages += (page ? ", \"" : "\"") + file + "\"";
        sprites += (page ? ", " : "") + std::string(R"({"name": "Red)") + std::to_string(page) +
                   R"(", "page": )" + std::to_string(page) + R"(, "w": 4, "h": 2})";
    }
    folder.Write("Atlases/Test.json", R"({"pages": [)" + pages + R"(], "sprites": [)" + sprites + "]}");
    folder.Write("Atlases/Cut.json", R"({"pages": ["Cut_0.png", "Cut_1.png"], "sprites": [{"name": "Red", "page": 1, "w": 4, "h": 2}]})");
    folder.Write("Atlases/Cut_0.png", png);
    folder.Write("Atlases/Cut_1.png", png.substr(0, 40));
    const Assets assets(folder.path());
    AtlasLibrary library(&assets);
    LogCapture log;
    { const AtlasDecodeAhead ahead(library, {"Test", "Nowhere", "Cut"}); }
    // Decoded already, so the files are no longer needed.
    for (int page = 0; page < kPages; ++page) std::filesystem::remove(folder / "Atlases" / ("Test_" + std::to_string(page) + ".png"));
    // The cut page's fault is found by a thread, and once; a name with no atlas is passed over.
    EXPECT_EQ(log.Count(LogLevel::Error, "Atlas Cut: cannot read"), 1);
    EXPECT_EQ(library.Get("Nowhere"), nullptr);
    const Atlas* test = library.Get("Test");
    ASSERT_NE(test, nullptr);
    ASSERT_EQ(test->pageCount(), kPages);
    for (int page = 0; page < kPages; ++page) EXPECT_NE(test->image(page), nullptr) << page;
    const Atlas* cut = library.Get("Cut");
    ASSERT_NE(cut, nullptr);
    EXPECT_NE(cut->image(0), nullptr);
    EXPECT_EQ(cut->image(1), nullptr);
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
