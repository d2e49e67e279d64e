// The table tool's build-time check of reward and weighted-entry texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AssetFolder.h"
#include "data/DbModel.h"
#include "data/TableChecks.h"
#include "platform/nrbf/TableBuild.h"

namespace {

using Data::CheckTextColumns;
using Data::GradeType;
using Data::ProbabilityText;
using Data::RewardText;
using platform::nrbf::CompileTable;
using platform::nrbf::RowBinding;
using platform::nrbf::TableCheck;

// A small table with one single text and two lists, so that both the plain and the per-item
// messages can be provoked. The Id column comes from the base class.
class DbRewardProbe : public Data::DbModel<DbRewardProbe> {
public:
    std::string Reward;
    std::vector<std::string> Rewards;
    std::vector<std::string> Pets;

    // The binding is built on the first call and shared afterwards, so the schema references taken
    // from it stay valid for all the tests.
    static const RowBinding<DbRewardProbe>& Binding() {
        static const RowBinding<DbRewardProbe> binding{"DbRewardProbe",
                                                       "RewardProbe",
                                                       {{"Id", &DbRewardProbe::Id},
                                                        {"Reward", &DbRewardProbe::Reward},
                                                        {"Rewards", &DbRewardProbe::Rewards},
                                                        {"Pets", &DbRewardProbe::Pets}}};
        return binding;
    }
};

TableCheck ProbeCheck() {
    // Columns are matched to their checks by name, so these names must be the same as in the
    // binding. Id has no check of this kind.
    return CheckTextColumns(DbRewardProbe::Binding().Schema(),
                            {{"Reward", RewardText}, {"Rewards", RewardText}, {"Pets", ProbabilityText<GradeType>}});
}

// The messages of compiling one row with Id 7 and these cells.
std::vector<std::string> Compile(const std::string& reward, const std::string& rewards = "",
                                 const std::string& pets = "") {
    const std::string csv = "Id,Reward,Rewards,Pets\n7," + reward + "," + rewards + "," + pets + "\n";
    const auto result = CompileTable(DbRewardProbe::Binding().Schema(), csv, "RewardProbe.csv", ProbeCheck());
    std::vector<std::string> messages;
    for (const auto& error : result.errors) messages.push_back(error.ToString());
    return messages;
}

TEST(TableChecks, AcceptsTheFormsThatReadAsMeant) {
    // The type may be given by name or by value, and a negative count is accepted. Three parts
    // mean type, id and count.
    for (const std::string reward : {"Gold:500", "Weapon:12:3", "1:500", "Gold:-5"}) {
        SCOPED_TRACE(reward);
        EXPECT_TRUE(Compile(reward, "Gold:5|Dia:1", "Rare:300|Mythic:5").empty());
    }
}

// The text appears in the message as a whole, while why is only a fragment that has to occur
// somewhere in it.
struct RefusedText {
    std::string text;
    std::string why;
};

TEST(TableChecks, RefusesRewardsThatWouldReadWrong) {
    // An empty text still counts as one part and is refused, not taken as no reward. The last case
    // is one more than the largest signed 64-bit number, so it is a well-formed integer that still
    // does not fit.
    const std::vector<RefusedText> cases = {
        {"Gold", "has 1 part(s); a reward is Type:count or Type:id:count"},
        {"", "has 1 part(s)"},
        {"Gold:1:2:3", "has 4 part(s)"},  // would silently grant 0 Dia
        {"gold:500", "'gold' is not a member of CurrencyType"},
        {"Gold:abc", "'abc' is not an integer"},
        {"70:5", "no CurrencyType has the value 70"},
        {"Gold:9223372036854775808", "beyond the range"},
    };
    for (const RefusedText& c : cases) {
        SCOPED_TRACE(c.text);
        // The two list cells stay empty. An empty list holds no items and is accepted, so the one
        // message has to come from the Reward column.
        const auto messages = Compile(c.text);
        // Stops here if there is no message, as the checks below read the first one. Finding the
        // prefix at position 0 means that the message starts with it.
        ASSERT_EQ(messages.size(), 1u);
        // The file, line and field, the table, the column and the row's key.
        EXPECT_EQ(messages[0].rfind("RewardProbe.csv:2:2: table RewardProbe, column 'Reward': row 7: reward '" + c.text +
                                        "'",
                                    0),
                  0u)
            << messages[0];
        EXPECT_NE(messages[0].find(c.why), std::string::npos) << messages[0];
    }
}

TEST(TableChecks, NamesTheBadItemOfAList) {
    // Items are counted from 1 and separated by a bar. The doubled bar leaves an empty second
    // item, which is refused, and the check then goes on to report the third as well.
    const auto rewards = Compile("Gold:1", "Gold:5||Dia:1:2:3");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_NE(rewards[0].find("column 'Rewards': row 7, item 2: reward '' has 1 part(s)"), std::string::npos);
    EXPECT_NE(rewards[1].find("row 7, item 3: reward 'Dia:1:2:3' has 4 part(s)"), std::string::npos);

    // A weighted entry has exactly two parts. The first item is good, and the other three fail for
    // different reasons: too many parts, a name in the wrong letter case and a value one past the
    // last grade.
    const auto pets = Compile("Gold:1", "", "Rare:300|Rare:300:1|rare:1|7:5");
    ASSERT_EQ(pets.size(), 3u);
    EXPECT_NE(pets[0].find("column 'Pets': row 7, item 2: entry 'Rare:300:1' has 3 part(s)"), std::string::npos);
    EXPECT_NE(pets[1].find("item 3: entry 'rare:1': 'rare' is not a member of GradeType"), std::string::npos);
    EXPECT_NE(pets[2].find("item 4: entry '7:5': no GradeType has the value 7"), std::string::npos);
}

TEST(TableChecks, ARefusedTextStopsTheBuild) {
    DataTest::AssetFolder assets;
    const std::filesystem::path sources = assets.Path() / "sources";
    std::filesystem::create_directories(sources);
    std::ofstream(sources / "RewardProbe.csv") << "Id,Reward,Rewards,Pets\n1,Gold:5,,\n2,Gold:5:1:1,,\n";

    const auto report =
        platform::nrbf::BuildTables({{DbRewardProbe::Binding().Schema(), ProbeCheck()}}, sources, assets.Path());
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].ToString().find(":3:2: table RewardProbe, column 'Reward': row 2: reward 'Gold:5:1:1'"),
              std::string::npos)
        << report.errors[0].ToString();
    // One bad row is enough to keep the whole table from being written, so the good first row does
    // not end up in a partial asset.
    EXPECT_TRUE(report.written.empty());
    EXPECT_FALSE(std::filesystem::exists(assets.AssetPath("RewardProbe")));
}

TEST(TableChecks, AColumnThatIsNoTextIsADeclarationMistake) {
    const auto& schema = DbRewardProbe::Binding().Schema();
    // The mistake shows when the check is put together, before any row is read. Missing is not a
    // column of the schema, and Id is one but holds no text.
    EXPECT_THROW(CheckTextColumns(schema, {{"Missing", RewardText}}), std::logic_error);
    EXPECT_THROW(CheckTextColumns(schema, {{"Id", RewardText}}), std::logic_error);
}

}  // namespace
