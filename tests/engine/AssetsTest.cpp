/*
 * Checks how logical asset names are turned into files below a root folder: which extension wins,
 * what counts as missing, which names are refused and how often a problem is logged. The fixture
 * writes a small asset tree into a test folder, with one file placed outside the root. Most tests
 * use the fixture's own Assets object; the last one goes through the shared instance, whose root
 * is global to the process.
 */
#include "engine/Assets.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/TestFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;

class AssetsTest : public ::testing::Test {
protected:
    AssetsTest() {
        folder_.Write("assets/Prefabs/UI/Popup/UI_Shop.json", R"({"name":"UI_Shop"})");
        // The s suffix makes a std::string that keeps its length. As a plain literal the text
        // would end at the leading zero byte and the file would be empty.
        folder_.Write("assets/Excels/Generated/DbStage.bytes", "\x00\x01\x02"s);
        folder_.Write("assets/Excels/Generated/DbPlain", "plain");
        folder_.Write("assets/Sounds/SFX_Click.wav", "wav");
        folder_.Write("assets/Sounds/SFX_Both.ogg", "ogg");
        folder_.Write("assets/Sounds/SFX_Both.wav", "wav");
        // Writing a file below it makes SFX_Folder.ogg a directory, a name that matches with its
        // extension but is no file.
        folder_.Write("assets/Sounds/SFX_Folder.ogg/inside", "");
        folder_.Write("assets/Strings/en.json", "{}");
        // Sits beside the assets folder, so "../secret" with .json points to a file that does
        // exist. Its refusal then cannot be mistaken for an ordinary miss.
        folder_.Write("secret.json", "outside the asset folder");
    }

    test::TestFolder folder_;
    // Must stay declared after folder_, whose path it takes. It is built before the constructor
    // body writes the files, so they have to be found at lookup time.
    Assets assets_{folder_ / "assets"};

    struct Case {
        std::string_view logical;
        std::optional<std::string_view> expected;
    };

    void ExpectResolved(Assets::Extensions extensions, const std::vector<Case>& cases) const {
        for (const Case& c : cases) {
            const auto found = assets_.Resolve(c.logical, extensions);
            if (c.expected) {
                // A failed ASSERT leaves only this helper: the remaining cases of this call are
                // skipped, but the calling test goes on.
                ASSERT_TRUE(found) << c.logical;
                EXPECT_EQ(*found, folder_ / "assets" / *c.expected) << c.logical;
            } else {
                EXPECT_FALSE(found) << c.logical;
            }
        }
    }
};

TEST_F(AssetsTest, ResolveTriesTheExtensionsInOrder) {
    ExpectResolved({".json"}, {
                                  {"Prefabs/UI/Popup/UI_Shop", "Prefabs/UI/Popup/UI_Shop.json"},
                                  {"Strings/en", "Strings/en.json"},
                                  {"Excels/Generated/DbStage", std::nullopt},
                              });
    // The empty extension tries the name as it stands, after .bytes has failed. That is how
    // DbPlain is found.
    ExpectResolved({".bytes", ""}, {
                                       {"Excels/Generated/DbStage", "Excels/Generated/DbStage.bytes"},
                                       {"Excels/Generated/DbPlain", "Excels/Generated/DbPlain"},
                                       {"Excels/Generated/DbMissing", std::nullopt},
                                   });
    ExpectResolved({".ogg", ".wav"}, {
                                         {"Sounds/SFX_Click", "Sounds/SFX_Click.wav"},
                                         {"Sounds/SFX_Both", "Sounds/SFX_Both.ogg"},
                                         {"Sounds/SFX_Folder", std::nullopt},
                                         {"Sounds/SFX_Missing", std::nullopt},
                                     });
    // SFX_Both exists in both formats, so reversing the list must reverse the choice; the order
    // given decides, not the one on disk.
    ExpectResolved({".wav", ".ogg"}, {{"Sounds/SFX_Both", "Sounds/SFX_Both.wav"}});
    ExpectResolved({""}, {
                             {"Strings/en.json", "Strings/en.json"},
                             {"Sounds", std::nullopt},
                         });
}

TEST_F(AssetsTest, ReadsTextAndBytes) {
    EXPECT_EQ(assets_.ReadText("Prefabs/UI/Popup/UI_Shop", {".json"}), R"({"name":"UI_Shop"})");
    EXPECT_EQ(assets_.ReadBytes("Excels/Generated/DbStage", {".bytes"}), (std::vector<std::uint8_t>{0, 1, 2}));
    EXPECT_FALSE(assets_.ReadText("Prefabs/UI/Popup/UI_Missing", {".json"}));
    EXPECT_FALSE(assets_.ReadBytes("Excels/Generated/DbMissing", {".bytes"}));
}

TEST_F(AssetsTest, MissingAssetIsLoggedOncePerPath) {
    LogCapture capture;
    // Each path is looked up three times, once through Resolve and once through ReadText, and each
    // must still warn only once.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(assets_.Resolve("Sounds/SFX_Missing", {".ogg", ".wav"}));
        EXPECT_FALSE(assets_.ReadText("Prefabs/UI/Popup/UI_Missing", {".json"}));
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning, "Sounds/SFX_Missing"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "Prefabs/UI/Popup/UI_Missing"), 1);
}

TEST_F(AssetsTest, PathsThatCouldLeaveTheFolderAreRefused) {
    // "Prefabs/.." would lead no further than the asset folder itself and is refused all the same,
    // as is the form with backslashes. The last name needs the s suffix to keep the part after its
    // zero byte.
    const std::vector<std::string> cases = {
        "",
        "/etc/passwd",
        "../secret",
        "..",
        "Prefabs/../../secret",
        "Prefabs/..",
        "Prefabs\\..\\..\\secret",
        "Prefabs/UI/Popup/UI_Shop\0.exe"s,
    };
    for (const std::string& logical : cases) {
        // A new capture for each name keeps the counts apart. Resolve and ReadText both refuse the
        // name, yet one warning is expected between them.
        LogCapture capture;
        EXPECT_FALSE(Assets::IsSafeLogicalPath(logical)) << logical;
        EXPECT_FALSE(assets_.Resolve(logical, {".json", ""})) << logical;
        EXPECT_FALSE(assets_.ReadText(logical, {".json", ""})) << logical;
        EXPECT_EQ(capture.Count(LogLevel::Warning, "Refused asset path"), 1) << logical;
    }
    EXPECT_TRUE(Assets::IsSafeLogicalPath("Prefabs/UI/Popup/UI_Shop"));
}

TEST_F(AssetsTest, SharedFindsNothingWithoutARootAndUsesTheRootSet) {
    Assets::SetRoot({});
    EXPECT_FALSE(Assets::Shared().Resolve("secret", {".json"}));
    Assets::SetRoot(folder_ / "assets");
    EXPECT_TRUE(Assets::Shared().Resolve("Strings/en", {".json"}));
    // Clears the process-wide root again, so that later tests do not look in this test's folder.
    Assets::SetRoot({});
}

}  // namespace
}  // namespace engine
