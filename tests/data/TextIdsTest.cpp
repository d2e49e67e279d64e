// The text ids that design rows name, and the check that each has a text in every shipped locale.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "TableRowsSupport.h"
#include "data/DbScenario.h"
#include "data/DbWeapon.h"
#include "data/TextIds.h"

namespace {

namespace fs = std::filesystem;
using namespace Data;

// A strings folder of this test's own: <folder>/<locale>/Strings.tsv.
class StringsFolder {
public:
    // The path joins the test's name and the process id, so test processes running side by side
    // keep apart. Leftovers under the same path are cleared first. Two instances within one test
    // get the same path, so building the second empties the first.
    StringsFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() / ("strings-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~StringsFolder() { fs::remove_all(path_); }
    StringsFolder(const StringsFolder&) = delete;
    StringsFolder& operator=(const StringsFolder&) = delete;

    void Write(const std::string& locale, const std::string& text) const {
        fs::create_directories(path_ / locale);
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before a check reads it.
        std::ofstream(path_ / locale / "Strings.tsv") << text;
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// The false cases show that the ending alone does not decide: StartScriptId ends in ScriptId, and
// ShopId in Id, yet neither holds a text id. Goal is false while GoalId is true.
TEST(TextIds, TheNameDescriptionAndScriptColumnsHoldTextIds) {
    struct Case {
        const char* column;
        bool textId;
    };
    for (const Case& c : std::vector<Case>{{"NameId", true},
                                           {"StaticNameId", true},
                                           {"SpeakerNameId", true},
                                           {"DescriptionId", true},
                                           {"ScriptId", true},
                                           {"GoalId", true},
                                           {"StartScriptId", false},
                                           {"EndScriptId", false},
                                           {"EffectId", false},
                                           {"Goal", false},
                                           {"ShopId", false}}) {
        EXPECT_EQ(IsTextIdColumn(c.column), c.textId) << c.column;
    }
}

TEST(TextIds, ALoadedTableNamesItsRowsIds) {
    DataTest::AssetFolder assets;
    DbWeapon first;
    first.Id = 1;
    first.NameId = 410001;
    DbWeapon unnamed;
    unnamed.Id = 2;  // NameId 0 names no text
    DataTest::LoadRows(assets, std::vector{first, unnamed});

    const std::vector<TextIdUse> uses = TextIdsOf<DbWeapon>();
    // Two rows were loaded but only row 1 has a non-zero NameId, hence one use. ASSERT stops the
    // test here because the next lines index the first element.
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].where, "DbWeapon: row 1, NameId");
    EXPECT_EQ(uses[0].id, 410001);

    // A scene's script ids name story lines, not texts; only its name is a text.
    DbScenario scene;
    scene.Id = 7;
    scene.StartScriptId = 2001;
    scene.EndScriptId = 2005;
    scene.NameId = 321007;
    DataTest::LoadRows(assets, std::vector{scene});
    const std::vector<TextIdUse> sceneUses = TextIdsOf<DbScenario>();
    ASSERT_EQ(sceneUses.size(), 1u);
    EXPECT_EQ(sceneUses[0].id, 321007);
}

TEST(TextIds, EveryIdNeedsATextInEveryShippedLocale) {
    StringsFolder strings;
    strings.Write("en", "# English\n1\tOne\n2\tTwo\n");
    strings.Write("ko", "1\t하나\n");
    // Id 1 has a text in both locales, id 2 only in en, id 3 in neither, which makes 0 + 1 + 2 = 3
    // problems. The vectors are compared whole, so the order counts too: by use first, then en
    // before ko.
    const std::vector<TextIdUse> uses{{"DbGrade: row Normal, NameId", 1},
                                      {"DbGrade: row Magic, NameId", 2},
                                      {"DbGrade: row Rare, NameId", 3}};

    EXPECT_EQ(MissingTexts(uses, strings.Path()),
              (std::vector<std::string>{"DbGrade: row Magic, NameId: text 2 is missing from ko/Strings.tsv",
                                        "DbGrade: row Rare, NameId: text 3 is missing from en/Strings.tsv",
                                        "DbGrade: row Rare, NameId: text 3 is missing from ko/Strings.tsv"}));
    EXPECT_TRUE(MissingTexts({uses[0]}, strings.Path()).empty());
}

TEST(TextIds, EnglishIsRequiredSinceEveryLocaleFallsBackToIt) {
    StringsFolder strings;
    strings.Write("ko", "1\t하나\n");
    // The only id used does have its ko text, so the single problem expected is the lack of
    // English.
    const std::vector<std::string> problems = MissingTexts({{"DbGrade: row Normal, NameId", 1}}, strings.Path());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("en/Strings.tsv, which every locale falls back to"), std::string::npos) << problems[0];

    // This shares its path with the folder above and clears the ko file on construction, which is
    // harmless only because the problems were already collected. A strings folder that does not
    // exist must be reported even when there are no uses to look up.
    StringsFolder none;
    EXPECT_FALSE(MissingTexts({}, none.Path() / "absent").empty());
}

}  // namespace
