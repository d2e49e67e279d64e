/*
 * Builds atlas descriptions as JSON text, loads them through Atlas::Load and checks the sprites or
 * the logged error that comes back. The fixture writes one image into a temporary asset folder,
 * and Load puts a description beside it under a fixed name, so a test supplies just the JSON that
 * matters to it. Refused descriptions must give a null atlas and one matching error, while a
 * malformed border is dropped and the sprite still loads.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/TestFolder.h"
#include "engine/render/Atlas.h"

namespace engine {
namespace {

// An asset folder with one 16x8 atlas image and the descriptions a test writes beside it.
class AtlasTest : public ::testing::Test {
protected:
    AtlasTest() {
        // The bounds cases depend on this 16x8 size: a sprite at x 1 with width 16 would end at
        // 17, one pixel past the edge.
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
        // IMG_SavePNG does not create folders, so this has to come first.
        std::filesystem::create_directories(folder_ / "Atlases");
        EXPECT_EQ(IMG_SavePNG(image, (folder_ / "Atlases" / "Sheet.png").c_str()), 0);
        SDL_FreeSurface(image);
    }

    std::unique_ptr<Atlas> Load(const std::string& description) {
        folder_.Write("Atlases/Test.json", description);
        return Atlas::Load(assets_, "Test");
    }

    // The text is spliced in unchecked, so a case can pass a number, a list or a string where a
    // sprite object belongs.
    static std::string WithSprite(const std::string& sprite) {
        return R"({"pages": ["Sheet.png"], "sprites": [)" + sprite + "]}";
    }

    // Declared before assets_, whose initializer reads its path; members are built in declaration
    // order.
    test::TestFolder folder_;
    Assets assets_{folder_.path()};
};

TEST_F(AtlasTest, AGoodDescriptionGivesItsSprites) {
    const auto atlas = Load(WithSprite(R"({"name": "A", "x": 8, "y": 0, "w": 8, "h": 8, "border": [1, 2, 3, 4]})"));
    ASSERT_TRUE(atlas);
    const Sprite* sprite = atlas->GetSprite("A");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->x, 8);
    EXPECT_EQ(sprite->width, 8);
    // The fourth number of the border list is the top edge.
    EXPECT_FLOAT_EQ(sprite->borderTop, 4.f);
}

TEST_F(AtlasTest, ABrokenDescriptionIsRefusedWithItsReason) {
    // The wrap cases have sums that do not fit a 32-bit int: 2147483000 + 1000 is 353 past the
    // largest value and would wrap to a negative right edge, which a plain "edge <= width" test
    // accepts. Page numbers count from 0, so with one page in the list, page 1 is already past the
    // last.
    const struct {
        const char* name;
        std::string description;
        const char* error;
    } cases[] = {
        {"not JSON", "{\"pages\": ", "is not an atlas description"},
        {"no pages", R"({"sprites": []})", "is not an atlas description"},
        {"pages not a list", R"({"pages": "Sheet.png", "sprites": []})", "is not an atlas description"},
        {"no page in the list", R"({"pages": [], "sprites": []})", "is not an atlas description"},
        {"a page not text", R"({"pages": ["Sheet.png", 5], "sprites": []})", "is not an atlas description"},
        {"absolute page", R"({"pages": ["/etc/hostname"], "sprites": []})", "no image '/etc/hostname'"},
        {"page above the folder", R"({"pages": ["../../idle-hero"], "sprites": []})", "no image '../../idle-hero'"},
        {"missing second page", R"({"pages": ["Sheet.png", "Other.png"], "sprites": []})", "no image 'Other.png'"},
        {"no sprite list", R"({"pages": ["Sheet.png"]})", "no sprite list"},
        {"sprites not a list", R"({"pages": ["Sheet.png"], "sprites": {"name": "A"}})", "'sprites' is not a list"},
        {"sprite a number", WithSprite("7"), "a sprite has no name"},
        {"sprite a list", WithSprite(R"(["name"])"), "a sprite has no name"},
        {"sprite a text", WithSprite(R"("A")"), "a sprite has no name"},
        {"name not text", WithSprite(R"({"name": 1, "w": 1, "h": 1})"), "a sprite has no name"},
        {"x wraps past the int range", WithSprite(R"({"name": "A", "x": 2147483000, "w": 1000, "h": 1})"),
         "sprite 'A' lies outside its page"},
        {"y wraps past the int range", WithSprite(R"({"name": "A", "y": 2147483647, "w": 1, "h": 2147483647})"),
         "sprite 'A' lies outside its page"},
        {"one pixel too wide", WithSprite(R"({"name": "A", "x": 1, "w": 16, "h": 1})"), "sprite 'A' lies outside its page"},
        {"negative corner", WithSprite(R"({"name": "A", "x": -1, "w": 2, "h": 1})"), "sprite 'A' lies outside its page"},
        {"no size", WithSprite(R"({"name": "A"})"), "sprite 'A' lies outside its page"},
        {"page past the last", WithSprite(R"({"name": "A", "page": 1, "w": 1, "h": 1})"), "sprite 'A' is on no page"},
        {"negative page", WithSprite(R"({"name": "A", "page": -1, "w": 1, "h": 1})"), "sprite 'A' is on no page"},
    };
    for (const auto& c : cases) {
        // A new capture for each case starts the count at zero, so an error from an earlier case
        // cannot satisfy this one.
        LogCapture log;
        EXPECT_EQ(Load(c.description), nullptr) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error, c.error), 1) << c.name;
    }
}

TEST_F(AtlasTest, ABorderThatIsNotFourNumbersIsIgnored) {
    for (const char* border : {R"(["a", 1, 2, 3])", "[1, 2, 3]", "[null, {}, [], true]", "\"1,2,3,4\""}) {
        const auto atlas = Load(WithSprite(std::string(R"({"name": "A", "w": 4, "h": 4, "border": )") + border + "}"));
        ASSERT_TRUE(atlas) << border;
        // The three-number list has no zero in it, so a zero here shows that the list was dropped
        // whole and not read as far as it went.
        EXPECT_EQ(atlas->GetSprite("A")->borderLeft, 0.f) << border;
    }
}

}  // namespace
}  // namespace engine
