// Quests, titles and story lines: the GoTo loop mapping, goals per loop and the narrator's draw.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TableRowsSupport.h"
#include "TestStrings.h"
#include "data/DbGuideQuest.h"
#include "data/DbMainQuest.h"
#include "data/DbRandomScript.h"
#include "data/DbScenarioScript.h"
#include "data/DbTitle.h"
#include "engine/Random.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;
using DataTest::LoadRows;
using DataTest::ScriptedRandom;
using LoopToGuide = std::map<std::int32_t, std::int32_t>;

// The goal defaults keep the GoTo tests short; an empty goTo makes a quest that leads to no guide.
DbMainQuest Main(int id, std::vector<std::string> goTo, int goal = 10, int increasing = 5) {
    DbMainQuest row;
    row.Id = id;
    row.Goal = goal;
    row.IncreasingGoal = increasing;
    row.GoTo = std::move(goTo);
    return row;
}

TEST(MainQuests, MapEachOneBasedLoopToItsGuideQuest) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector{Main(11001, {"2:5001"}), Main(11002, {"1:10101", "3:10201"}), Main(11003, {})});
    EXPECT_EQ(DbMainQuest::Get(11001)->GoToGuide, (LoopToGuide{{1, 5001}}));  // the second pass
    // Texts count loops from one and the map from zero, so "1:10101" is stored under 0 and
    // "3:10201" under 2. Lookups must use the zero-based loop.
    EXPECT_EQ(DbMainQuest::Get(11002)->GoToGuide, (LoopToGuide{{0, 10101}, {2, 10201}}));
    EXPECT_TRUE(DbMainQuest::Get(11003)->GoToGuide.empty());
    EXPECT_EQ(DbMainQuest::Get(11002)->GoTo.size(), 2u);  // the texts stay
}

TEST(MainQuests, GoalsGrowWithEachLoop) {
    // No table is loaded, since the goal needs just the row's own fields: 10 + 2 * 5 = 20 for loop
    // 2, and the plain goal for loop 0.
    const DbMainQuest quest = Main(11001, {}, 10, 5);
    EXPECT_EQ(quest.GetGoal(0), 10);
    EXPECT_EQ(quest.GetGoal(2), 20);
}

TEST(MainQuests, ABadGoToFailsTheLoad) {
    // In turn: no guide part, a loop that is no number, one part too many, and the same loop given
    // twice.
    for (const std::vector<std::string>& goTo : {std::vector<std::string>{"2"}, {"a:5001"}, {"1:2:3"}, {"1:5", "1:6"}}) {
        DataTest::AssetFolder assets;
        assets.Write(DbMainQuest::Binding(), std::vector{Main(11001, goTo)});
        EXPECT_NE(ErrorOf([] { DbMainQuest().Load(); }), "") << goTo[0];
    }
    // The result is the complaint and not the parsed value, so an empty optional means the text is
    // well formed.
    EXPECT_EQ(DbMainQuest::GoToText("2:5001"), std::nullopt);
    EXPECT_NE(DbMainQuest::GoToText("2"), std::nullopt);
}

TEST(GuideQuests, ParseTheirRewardsAndKeepTheTexts) {
    DataTest::AssetFolder assets;
    DbGuideQuest quest;
    quest.Id = 10001;
    quest.GoTo = DbGuideQuest::kNextGuide;
    quest.QuestRewards = {"Dia:50", "Weapon:2:1"};
    LoadRows(assets, std::vector{quest});
    // The last part of a reward text is DbReward's second argument and the middle part its third:
    // "Weapon:2:1" becomes (Weapon, 1, 2), and "Dia:50", with no middle part, gets 0.
    EXPECT_EQ(DbGuideQuest::Get(10001)->Rewards,
              (std::vector{DbReward(CurrencyType::Dia, 50, 0), DbReward(CurrencyType::Weapon, 1, 2)}));
    EXPECT_EQ(DbGuideQuest::Get(10001)->QuestRewards.size(), 2u);
}

DbRandomScript Line(int id) {
    DbRandomScript row;
    row.Id = id;
    // Each line has its own script text but shares the name 800, so a mix-up of the two ids would
    // show in the text tests.
    row.ScriptId = 900 + id;
    row.NameId = 800;
    row.Resource = "Portrait_" + std::to_string(id);
    return row;
}

struct RandomCase {
    int draw;
    int line;
};

TEST(RandomScripts, NeverRepeatTheLineBefore) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector{Line(1), Line(2), Line(3)});
    // The first draw leaves 1 or 2 as the line before, whatever an earlier test drew; then after 3
    // a draw of 3 gives 2, after 2 a draw of 2 gives 3, and after 3 a draw of 1 is kept.
    ScriptedRandom random({1, 3, 3, 2, 1, 1});
    // The line before is kept between calls and outlives a test, so this result is thrown away and
    // the checks start from a known state.
    DbRandomScript::GetRandom();
    for (const RandomCase& c : {RandomCase{3, 3}, RandomCase{3, 2}, RandomCase{2, 3}, RandomCase{1, 1}, RandomCase{1, 2}}) {
        EXPECT_EQ(DbRandomScript::GetRandom()->Id, c.line) << "draw " << c.draw;
    }
    EXPECT_EQ(random.ranges[1], std::pair(1, 4));  // the row count included
}

TEST(RandomScripts, SeededDrawsNeverRepeat) {
    DataTest::AssetFolder assets;
    // With two rows the lines must strictly alternate, so about every second draw has to be moved.
    LoadRows(assets, std::vector{Line(1), Line(2)});
    engine::Random seeded(42);
    engine::Random::SetShared(&seeded);
    int previous = DbRandomScript::GetRandom()->Id;
    for (int draw = 0; draw < 500; ++draw) {
        const int line = DbRandomScript::GetRandom()->Id;
        EXPECT_NE(line, previous);
        previous = line;
    }
    // The seeded source is a local, so the shared pointer must not outlast it.
    engine::Random::SetShared(nullptr);
}

TEST(RandomScripts, KeysMustRunFromOne) {
    DataTest::AssetFolder assets;
    // Two rows with ids 2 and 3 break the rule that ids run from 1 to the row count, which the
    // draw uses directly as keys.
    LoadRows(assets, std::vector{Line(2), Line(3)});
    ScriptedRandom random({3, 1});
    DbRandomScript::GetRandom();  // leaves 2 or 3 as the line before
    // The draw of 1 differs from the line before, so it is kept and looks for row 1. Without the
    // first call it might have been moved to 2, which exists.
    EXPECT_NE(ErrorOf([] { DbRandomScript::GetRandom(); }).find("no row 1"), std::string::npos);
}

TEST(StoryLines, ReadTheirTextsByIdThroughTheScriptContract) {
    DataTest::AssetFolder assets;
    DbScenarioScript line;
    line.Id = 2001;
    line.ScriptId = 901;
    line.SpeakerNameId = 800;
    line.Resource = "Portrait_Guide";
    LoadRows(assets, std::vector{line});
    LoadRows(assets, std::vector{Line(1), Line(2)});
    DataTest::TestStrings strings("800\tGuide\n901\tWake up, hero.\n902\tStill here?\n");
    // Both kinds of line are read through IDbScript, although one names its speaker in
    // SpeakerNameId and the other in NameId.
    const IDbScript& story = *DbScenarioScript::Get(2001);
    EXPECT_EQ(story.GetProfileResource(), "Portrait_Guide");
    EXPECT_EQ(story.GetName(), "Guide");
    EXPECT_EQ(story.GetScript(), "Wake up, hero.");
    const IDbScript& chatter = *DbRandomScript::Get(2);
    EXPECT_EQ(chatter.GetName(), "Guide");
    EXPECT_EQ(chatter.GetScript(), "Still here?");
}

TEST(Titles, WrapTheirNameInTheirColour) {
    // The title is never loaded; the name is looked up when asked for, so the strings just have to
    // be there before the call.
    DbTitle title;
    title.NameId = 700;
    title.ColorCode = "#FFD53B";
    DataTest::TestStrings strings("700\tSlayer\n");
    EXPECT_EQ(title.GetNameWithColor(), "<color=#FFD53B>Slayer</color>");
}

}  // namespace
