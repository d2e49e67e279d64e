// Relic summons: the pools of relics below the top level, the chance of an emptied grade moving
// to the lowest grade with relics, and the draws.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DbRelic.h"
#include "data/DbRelicLevel.h"
#include "data/DbSummonRelicProbability.h"
#include "data/TableRowsSupport.h"
#include "rules/RelicController.h"
#include "userdata/DbUserRelic.h"
#include "userdata/EquipmentTestSupport.h"
#include "userdata/UserDataTest.h"

namespace {

using namespace Data;
using Controller::RelicController;
using DataTest::LoadRows;
using DataTest::ScriptedRandom;
using Odds = std::array<std::int32_t, 7>;

// The highest row in the level table, and so the level at which a relic leaves its pool.
constexpr std::int32_t kTop = 3;

// A test loads a design, starts the user's relics at given levels and then reads chances or draws.
// The design must come first, because the start works on the loaded tables.
class RelicControllerTest : public ::testing::Test {
protected:
    // Relics get ids from 1 in the order of their grades; the level table has rows 0 to kTop.
    void LoadDesign(const std::vector<GradeType>& grades, const Odds& odds) const {
        std::vector<DbRelic> relics;
        for (std::size_t i = 0; i < grades.size(); ++i) {
            DbRelic row;
            row.Id = static_cast<std::int32_t>(i) + 1;
            row.Grade = grades[i];
            row.StatType = StatType::RelicAttackBonus;
            relics.push_back(row);
        }
        LoadRows(folder_, relics);
        std::vector<DbRelicLevel> levels;
        for (std::int32_t level = 0; level <= kTop; ++level) {
            DbRelicLevel row;
            row.Id = level;
            // Each level row has one stat for every relic, so its length must follow the number of
            // grades given.
            row.Stat.assign(grades.size(), level);
            levels.push_back(row);
        }
        LoadRows(folder_, levels);
        std::vector<DbSummonRelicProbability> chances;
        for (std::size_t grade = 0; grade < odds.size(); ++grade) {
            DbSummonRelicProbability row;
            // The row's id is the grade itself, taken from the position in the odds. The seven
            // chances are parts of 1,000,000.
            row.Id = static_cast<GradeType>(grade);
            row.Probability = odds[grade];
            chances.push_back(row);
        }
        LoadRows(folder_, chances);
    }

    // The relics' levels, by id from 1; then the controller's start.
    void Start(const std::vector<std::int32_t>& levels) {
        DbUserRelic::Rows rows;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Every relic starts with no copies, so the counts read after a draw are exactly what
            // was drawn.
            rows.push_back(std::make_unique<DbUserRelic>(static_cast<std::int32_t>(i) + 1, 0, levels[i]));
        }
        DbUserRelic{}.Set(std::move(rows));
        // Comes after the rows are replaced, since the pools depend on the levels. A test may
        // start again with other levels on the same controller.
        relics_.Init();
    }

    // Reads the chances as the controller holds them now, after any moves, and not as the table
    // gives them.
    Odds Chances() const {
        Odds now{};
        for (std::size_t grade = 0; grade < now.size(); ++grade) now[grade] = relics_.GetPr(static_cast<int>(grade));
        return now;
    }

    // Only writes the user row. The controller has to notice the change by itself, as no test
    // calls it afterwards.
    static void Level(std::int32_t id, std::int32_t level) { DbUserRelic::Get(id)->Level.SetValue(level); }

    // Keeps the ids in the order drawn, repeats included.
    std::vector<std::int32_t> Drawn(std::int32_t count) {
        std::vector<std::int32_t> ids;
        for (const DbRelic* relic : relics_.AddRandom(count)) ids.push_back(relic->Id);
        return ids;
    }

    DataTest::AssetFolder folder_;
    EquipmentTest::HookRecorder hooks_;
    // Declared last, so it is destroyed first, while the folder and the hook recorder still exist.
    RelicController relics_;
};

// Both Rare relics start at the top, so Rare's 100,000 goes to Normal: 600,000 becomes 700,000 and
// Magic is untouched.
TEST_F(RelicControllerTest, AGradeAtTheTopGivesItsChanceToTheLowestGrade) {
    LoadDesign({GradeType::Normal, GradeType::Magic, GradeType::Rare, GradeType::Rare},
               {600'000, 300'000, 100'000, 0, 0, 0, 0});
    Start({0, 0, kTop, kTop});
    EXPECT_EQ(Chances(), (Odds{700'000, 300'000, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(relics_.Pool(GradeType::Rare).empty());

    // Every draw at the Normal/Magic edge and at the very top: no Rare relic comes out.
    ScriptedRandom random({0, 0, 699'999, 0, 700'000, 0, 999'999, 0});
    EXPECT_EQ(Drawn(4), (std::vector<std::int32_t>{1, 1, 2, 2}));
}

TEST_F(RelicControllerTest, ChancesMoveAsGradesEmptyAndComeBackWhenAllAreAtTheTop) {
    // Rare has no relic at all, so its chance sits on Normal from the start.
    LoadDesign({GradeType::Normal, GradeType::Magic, GradeType::Unique}, {500'000, 300'000, 100'000, 100'000, 0, 0, 0});
    Start({0, 0, 0});

    struct Step {
        std::string what;
        std::int32_t id, level;
        Odds chances;
        GradeType least;
    };
    // Each step goes on from the one before. Normal's 600,000 moves to Magic, making 900,000, and
    // then all of it to Unique, making 1,000,000. When Unique empties too, the chances return to
    // those at the start.
    const std::vector<Step> steps = {
        {"start", 0, 0, {600'000, 300'000, 0, 100'000, 0, 0, 0}, GradeType::Normal},
        {"a level below the top", 1, kTop - 1, {600'000, 300'000, 0, 100'000, 0, 0, 0}, GradeType::Normal},
        {"the last Normal relic at the top", 1, kTop, {0, 900'000, 0, 100'000, 0, 0, 0}, GradeType::Magic},
        {"the last Magic relic at the top", 2, kTop, {0, 0, 0, 1'000'000, 0, 0, 0}, GradeType::Unique},
        {"every relic at the top", 3, kTop, {600'000, 300'000, 0, 100'000, 0, 0, 0}, GradeType::Normal},
        {"a later change", 1, kTop, {600'000, 300'000, 0, 100'000, 0, 0, 0}, GradeType::Normal},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Id 0 marks the step that only looks at the start and changes no level.
        if (step.id != 0) Level(step.id, step.level);
        EXPECT_EQ(Chances(), step.chances);
        EXPECT_EQ(relics_.Least(), step.least);
    }
    // Every relic is back in its grade's pool for good.
    EXPECT_EQ(relics_.Pool(GradeType::Normal), std::vector<std::int32_t>{1});
    EXPECT_EQ(relics_.Pool(GradeType::Magic), std::vector<std::int32_t>{2});
    EXPECT_EQ(relics_.Pool(GradeType::Unique), std::vector<std::int32_t>{3});
}

TEST_F(RelicControllerTest, WithoutNormalRelicsTheStartAndTheLastLevelDiffer) {
    LoadDesign({GradeType::Magic, GradeType::Rare}, {500'000, 300'000, 200'000, 0, 0, 0, 0});

    // All at the top from the start: the lowest grade with relics takes Normal's chance.
    Start({kTop, kTop});
    // Magic has its own 300,000 plus Normal's 500,000.
    EXPECT_EQ(Chances(), (Odds{0, 800'000, 200'000, 0, 0, 0, 0}));
    EXPECT_EQ(relics_.Least(), GradeType::Magic);

    // The last relic reaching the top: Normal keeps its chance with no relic of its own.
    Start({kTop, kTop - 1});
    // Magic is already at the top, so this empties the last pool. The chances return to the
    // table's own figures, without the move to Magic that the start made.
    Level(2, kTop);
    EXPECT_EQ(Chances(), (Odds{500'000, 300'000, 200'000, 0, 0, 0, 0}));
    EXPECT_EQ(relics_.Least(), GradeType::Normal);

    // A draw landing on Normal gives a relic of the lowest grade that has any.
    ScriptedRandom random({0, 0, 999'999, 0});
    // The roll of 0 lands on Normal and gives the Magic relic 1; 999,999 lands on Rare and gives
    // relic 2.
    EXPECT_EQ(Drawn(2), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(RelicControllerTest, DrawsPickUniformlyInTheGradeAndAddCopiesOncePerRelic) {
    LoadDesign({GradeType::Normal, GradeType::Normal, GradeType::Magic}, {500'000, 500'000, 0, 0, 0, 0, 0});
    Start({0, 0, 0});
    UserDataTest::WriteCounter writesOf1(DbUserRelic::Get(1)->Count.ValueChanged);
    UserDataTest::WriteCounter writesOf2(DbUserRelic::Get(2)->Count.ValueChanged);
    UserDataTest::WriteCounter writesOf3(DbUserRelic::Get(3)->Count.ValueChanged);
    // Drops what the set-up recorded, so the last check sees the draws alone.
    hooks_.Take();

    // 0 is Normal and place 1 is relic 2; 499,999 is still Normal and place 0 is relic 1; 500,000
    // is the first Magic number and gives relic 3; the last pair gives relic 2 again.
    ScriptedRandom random({0, 1, 499'999, 0, 500'000, 0, 0, 1});
    EXPECT_EQ(Drawn(4), (std::vector<std::int32_t>{2, 1, 3, 2}));
    // The upper bound is not itself drawn. The second range of each pair is the size of the pool,
    // 2 for Normal and 1 for Magic.
    EXPECT_EQ(random.ranges,
              (std::vector<std::pair<int, int>>{
                  {0, 1'000'000}, {0, 2}, {0, 1'000'000}, {0, 2}, {0, 1'000'000}, {0, 1}, {0, 1'000'000}, {0, 2}}));
    EXPECT_EQ(DbUserRelic::Get(1)->Count.Value(), 1);
    EXPECT_EQ(DbUserRelic::Get(2)->Count.Value(), 2);
    EXPECT_EQ(DbUserRelic::Get(3)->Count.Value(), 1);
    EXPECT_EQ(writesOf1.count(), 1);
    // Relic 2 came out twice, but its two copies are added in one write.
    EXPECT_EQ(writesOf2.count(), 1);
    EXPECT_EQ(writesOf3.count(), 1);
    // The quests hear of the whole batch once, with the number of draws.
    EXPECT_EQ(hooks_.Take(), std::vector<std::string>{"DoQuests RelicSummon 4"});
}

TEST_F(RelicControllerTest, AHundredDraws) {
    LoadDesign({GradeType::Normal, GradeType::Rare}, {900'000, 0, 100'000, 0, 0, 0, 0});
    Start({0, 0});
    std::vector<int> script;
    for (int i = 0; i < 100; ++i) {
        // Spreads the grade rolls evenly from 0 to 990,000. Those below 900,000, the first 90, are
        // Normal and the last 10 are Rare, which gives the counts below.
        script.push_back(i * 10'000);
        script.push_back(0);
    }
    ScriptedRandom random(script);
    const std::vector<std::int32_t> drawn = Drawn(100);
    ASSERT_EQ(drawn.size(), 100u);
    EXPECT_EQ(DbUserRelic::Get(1)->Count.Value(), 90);
    EXPECT_EQ(DbUserRelic::Get(2)->Count.Value(), 10);
    EXPECT_EQ(drawn.front(), 1);
    EXPECT_EQ(drawn.back(), 2);
    EXPECT_EQ(hooks_.Count("DoQuests RelicSummon 100"), 1);
}

TEST_F(RelicControllerTest, TotalLevelSumsEveryRelic) {
    LoadDesign({GradeType::Normal, GradeType::Magic, GradeType::Rare}, {1'000'000, 0, 0, 0, 0, 0, 0});
    Start({1, kTop, 2});
    // The relic at the top still counts, although it has left its pool: 1 + 3 + 2 = 6.
    EXPECT_EQ(RelicController::GetTotalLevelCount(), 1 + kTop + 2);
}

}  // namespace
