// The dungeon reward contract as each reward table answers it, the pet dungeon's drawn reward and
// the load of reward texts.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TableRowsSupport.h"
#include "data/DbDungeonRewards.h"
#include "data/DbPetDungeonReward.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;
using DataTest::LoadRows;
using DataTest::ScriptedRandom;

// The texts are in the unparsed form a table file holds. Two first clear lines against one reward
// line let the tests tell the two lists apart by size, and Id 1 is the key that Get(1) looks up.
template <class Row>
Row StaticRow() {
    Row row;
    row.Id = 1;
    row.FirstClearReward = {"Dia:100", "AwakeningStone:20"};
    row.Reward = {"AwakeningStone:10"};
    return row;
}

// FirstClearReward is left unset, which is why the growth tables are expected to answer 0 first
// clear lines. MonsterReward 12 is the value the contract test expects back.
template <class Row>
Row GrowthRow() {
    Row row;
    row.Id = 1;
    row.Reward = {"WeaponGrowthStone:1000"};
    row.MonsterReward = 12;
    return row;
}

// Here counts is how many units GetRewards draws, and probability holds "Category:percent" texts
// whose order matters, because the percents are summed up in that order.
DbPetDungeonReward PetRow(int counts, std::vector<std::string> probability) {
    DbPetDungeonReward row;
    row.Id = 1;
    row.Counts = counts;
    row.FirstClearReward = {"Dia:50"};
    row.Probability = std::move(probability);
    return row;
}

// Loads one row with Id 1 into each of the six reward tables before a test runs. The tests then
// reach the rows through the static Get of each table, not through the fixture.
class DungeonRewards : public ::testing::Test {
protected:
    void SetUp() override {
        LoadRows(assets_, std::vector{StaticRow<DbAwakeningDungeonReward>()});
        LoadRows(assets_, std::vector{StaticRow<DbSkillGrowthDungeonReward>()});
        LoadRows(assets_, std::vector{StaticRow<DbGuildDungeonReward>()});
        LoadRows(assets_, std::vector{GrowthRow<DbWeaponGrowthDungeonReward>()});
        LoadRows(assets_, std::vector{GrowthRow<DbAccessoryGrowthDungeonReward>()});
        // The percents add up to 100, so a draw from 0 to 99 cannot miss with this row.
        LoadRows(assets_, std::vector{PetRow(3, {"PetGrowthStone:60", "Dia:40"})});
    }

    DataTest::AssetFolder assets_;
};

// What an answer gives: a value, or the message it throws.
struct Answer {
    std::optional<int> value;
    std::string error;
};

// Runs the call twice when it succeeds, once to see whether it throws and once for the value. It
// therefore suits only calls that can be repeated; one that takes random draws would use them up
// twice.
Answer Ask(const std::function<int()>& call) {
    const std::string error = ErrorOf(call);
    return error.empty() ? Answer{call(), ""} : Answer{std::nullopt, error};
}

// One row of expectations per table. Where the table is expected to throw, value is nullopt and
// error holds the full message; where it answers, error is empty.
struct Contract {
    std::string kind;
    IDbDungeonReward* reward;
    bool isStatic;
    Answer counts;
    std::string probabilitiesError;  // empty when it answers
    Answer monsterReward;
    std::size_t firstClearLines;
};

TEST_F(DungeonRewards, EachTableAnswersTheContract) {
    // The messages share this ending, but their beginnings differ: those for counts and
    // probabilities name the class with its Db prefix, those for the monster reward without it.
    const std::string nd = " is not defined value";
    const std::vector<Contract> cases = {
        {"awakening",
         DbAwakeningDungeonReward::Get(1),
         true,
         {std::nullopt, "RewardCounts of DbAwakeningDungeonReward" + nd},
         "Probabilities of DbAwakeningDungeonReward" + nd,
         {std::nullopt, "Monster Reward of AwakeningDungeonReward" + nd},
         2},
        {"skill growth",
         DbSkillGrowthDungeonReward::Get(1),
         true,
         {std::nullopt, "RewardCounts of DbSkillGrowthDungeonReward" + nd},
         "Probabilities of DbSkillGrowthDungeonReward" + nd,
         {std::nullopt, "Monster Reward of SkillGrowthDungeonReward" + nd},
         2},
        {"guild raid",
         DbGuildDungeonReward::Get(1),
         true,
         {std::nullopt, "RewardCounts of DbGuildDungeonReward" + nd},
         "Probabilities of DbGuildDungeonReward" + nd,
         {std::nullopt, "Monster Reward of GuildDungeonReward" + nd},
         2},
        {"pet",
         DbPetDungeonReward::Get(1),
         false,
         {3, ""},
         "",
         {std::nullopt, "Monster Reward of PetDungeonReward" + nd},
         1},
        {"weapon growth",
         DbWeaponGrowthDungeonReward::Get(1),
         true,
         {std::nullopt, "RewardCounts of DbWeaponGrowthDungeonReward" + nd},
         "Probabilities of DbWeaponGrowthDungeonReward" + nd,
         {12, ""},
         0},
        {"accessory growth",
         DbAccessoryGrowthDungeonReward::Get(1),
         true,
         {std::nullopt, "RewardCounts of DbAccessoryGrowthDungeonReward" + nd},
         "Probabilities of DbAccessoryGrowthDungeonReward" + nd,
         {12, ""},
         0},
    };
    for (const Contract& c : cases) {
        SCOPED_TRACE(c.kind);
        // A fatal check, because the lines below dereference the pointer.
        ASSERT_NE(c.reward, nullptr);
        EXPECT_EQ(c.reward->IsRewardStatic(), c.isStatic);
        const Answer counts = Ask([&] { return c.reward->GetRewardCounts(); });
        EXPECT_EQ(counts.value, c.counts.value);
        EXPECT_EQ(counts.error, c.counts.error);
        // Only the presence or text of the error counts here. The parsed percents are checked in
        // the load test.
        EXPECT_EQ(ErrorOf([&] { c.reward->GetProbabilities(); }), c.probabilitiesError);
        const Answer monster = Ask([&] { return c.reward->GetMonsterReward(); });
        EXPECT_EQ(monster.value, c.monsterReward.value);
        EXPECT_EQ(monster.error, c.monsterReward.error);
        EXPECT_EQ(c.reward->GetFirstClearReward().size(), c.firstClearLines);
    }
}

// Loading turns "AwakeningStone:10" into DbReward(AwakeningStone, 10, 0) in Rewards and the first
// clear texts into FirstRewards, then leaves the text lists empty. Code that runs after the load
// has to read the parsed lists.
TEST_F(DungeonRewards, LoadParsesTheTextsAndEmptiesThem) {
    const DbAwakeningDungeonReward& awakening = *DbAwakeningDungeonReward::Get(1);
    EXPECT_EQ(awakening.Rewards, (std::vector{DbReward(CurrencyType::AwakeningStone, 10, 0)}));
    EXPECT_EQ(awakening.FirstRewards,
              (std::vector{DbReward(CurrencyType::Dia, 100, 0), DbReward(CurrencyType::AwakeningStone, 20, 0)}));
    EXPECT_TRUE(awakening.Reward.empty());
    EXPECT_TRUE(awakening.FirstClearReward.empty());
    const DbWeaponGrowthDungeonReward& weapon = *DbWeaponGrowthDungeonReward::Get(1);
    EXPECT_EQ(weapon.Rewards, (std::vector{DbReward(CurrencyType::WeaponGrowthStone, 1000, 0)}));
    EXPECT_TRUE(weapon.Reward.empty());
    const DbPetDungeonReward& pet = *DbPetDungeonReward::Get(1);
    // Fatal, because the next lines index entry 1.
    ASSERT_EQ(pet.Probabilities.size(), 2u);
    EXPECT_EQ(pet.Probabilities[1].category, CurrencyType::Dia);
    EXPECT_EQ(pet.Probabilities[1].probability, 40);
    EXPECT_EQ(pet.FirstRewards, (std::vector{DbReward(CurrencyType::Dia, 50, 0)}));
    EXPECT_TRUE(pet.Probability.empty());
    EXPECT_TRUE(pet.FirstClearReward.empty());
    // A pet row has no fixed rewards. Its list stays empty after the load and is filled only when
    // GetRewards draws.
    EXPECT_TRUE(pet.Rewards.empty());
}

TEST_F(DungeonRewards, AGrowthDungeonsFirstClearRewardIsANewEmptyListEachTime) {
    IDbDungeonReward& weapon = *DbWeaponGrowthDungeonReward::Get(1);
    std::vector<DbReward> first = weapon.GetFirstClearReward();
    // The line is added to the list the caller holds; the next answer must still be empty.
    first.emplace_back(CurrencyType::Dia, 5, 0);
    EXPECT_TRUE(weapon.GetFirstClearReward().empty());
}

// The draws are the scripted random numbers in the order they are handed out, and lines is the
// reward list expected from them.
struct PetDraw {
    std::string what;
    int counts;
    std::vector<std::string> table;
    std::vector<int> draws;
    std::vector<DbReward> lines;
};

TEST(PetDungeonReward, EachDrawYieldsOneUnitOfTheCategoryWhoseRunningSumExceedsIt) {
    using C = CurrencyType;
    // With 60 and 40 the running sums are 60 and 100. Draw 10 is below 60 and gives a
    // PetGrowthStone, 70 gives a Dia and 59 a second stone, so the result is 2 and 1. Draw 60 does
    // not lie below 60 and goes on to Dia. With 30 and 20 the sums end at 50, so 75, 50 and 99
    // miss, and only 10 and 49 count towards the two units.
    const std::vector<PetDraw> cases = {
        {"both kinds", 3, {"PetGrowthStone:60", "Dia:40"}, {10, 70, 59}, {{C::PetGrowthStone, 2, 0}, {C::Dia, 1, 0}}},
        {"one kind", 3, {"PetGrowthStone:60", "Dia:40"}, {0, 1, 2}, {{C::PetGrowthStone, 3, 0}}},
        {"a draw equal to a running sum goes on", 2, {"PetGrowthStone:60", "Dia:40"}, {60, 99}, {{C::Dia, 2, 0}}},
        {"lines keep the order of their first hit",
         2,
         {"PetGrowthStone:60", "Dia:40"},
         {80, 5},
         {{C::Dia, 1, 0}, {C::PetGrowthStone, 1, 0}}},
        {"misses are drawn again",
         2,
         {"PetGrowthStone:30", "Dia:20"},
         {75, 50, 99, 10, 49},
         {{C::PetGrowthStone, 1, 0}, {C::Dia, 1, 0}}},
        {"past 100 percent nothing is drawn",
         2,
         {"PetGrowthStone:100", "Dia:40"},
         {99, 0},
         {{C::PetGrowthStone, 2, 0}}},
        {"no draws", 0, {"PetGrowthStone:60"}, {}, {}},
    };
    for (const PetDraw& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder and load per case, so that Get(1) answers with this case's row.
        DataTest::AssetFolder assets;
        LoadRows(assets, std::vector{PetRow(c.counts, c.table)});
        ScriptedRandom random(c.draws);
        EXPECT_EQ(DbPetDungeonReward::Get(1)->GetRewards(), c.lines);
        // Nothing may be left over: the case with misses has to use five draws for its two units,
        // and the one with zero counts none.
        EXPECT_EQ(random.Left(), 0u);
        for (const auto& range : random.ranges) {
            EXPECT_EQ(range, (std::pair{0, 100}));
        }
    }
}

TEST(PetDungeonReward, EveryCallRefillsTheOneList) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector{PetRow(1, {"PetGrowthStone:60", "Dia:40"})});
    DbPetDungeonReward& row = *DbPetDungeonReward::Get(1);
    ScriptedRandom random({0, 99});
    // Both names refer to the row's own list. Draw 0 fills it with a PetGrowthStone, then draw 99
    // replaces that with a Dia, so first shows the second result. A caller that needs to keep a
    // result has to copy it before the next call.
    const std::vector<DbReward>& first = row.GetRewards();
    const std::vector<DbReward>& second = row.GetRewards();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first, (std::vector{DbReward(CurrencyType::Dia, 1, 0)}));
}

// A row whose draws could never hit would draw forever, so the load refuses it.
TEST(PetDungeonReward, ADrawThatCannotCompleteIsRefusedAtLoad) {
    // The lowest draw is 0, so a table is usable only if some running sum exceeds 0. In the last
    // one the sums are -10 and 0, which no draw can fall below.
    const std::vector<std::vector<std::string>> refused = {
        {}, {"Dia:0"}, {"Dia:0", "PetGrowthStone:0"}, {"Dia:-10", "Gold:10"}};
    for (const auto& table : refused) {
        SCOPED_TRACE(table.empty() ? "empty" : table[0]);
        DataTest::AssetFolder assets;
        // The row is written and loaded in separate steps, so the error caught below comes from
        // Load alone.
        assets.Write(DbPetDungeonReward::Binding(), std::vector{PetRow(2, table)});
        EXPECT_EQ(ErrorOf([] { DbPetDungeonReward().Load(); }),
                  "row 1: its percents add up to nothing a draw can hit, so its 2 draw(s) would never end");
        EXPECT_NE(ErrorOf([] { DbPetDungeonReward::Get(1)->GetRewards(); }), "");  // and never hangs
    }
    // The smallest tables that pass: both end at a running sum of 1, so a draw of 0 hits Gold and
    // the drawing can finish.
    for (const auto& table : std::vector<std::vector<std::string>>{{"Dia:0", "Gold:1"}, {"Dia:-10", "Gold:11"}}) {
        DataTest::AssetFolder assets;
        EXPECT_EQ(ErrorOf([&] { LoadRows(assets, std::vector{PetRow(2, table)}); }), "");
    }
    DataTest::AssetFolder assets;
    EXPECT_EQ(ErrorOf([&] { LoadRows(assets, std::vector{PetRow(0, {"Dia:0"})}); }), "");  // no draws to make
}

// Rows are parsed in table order and the first bad text stops the load. Row 1 has its rewards by
// then. Row 3 can still be found but its Rewards are empty, which shows that rows enter the table
// before their texts are parsed.
TEST(DungeonRewardLoad, ABadRewardTextFailsTheLoadAfterTheRowsBefore) {
    DataTest::AssetFolder assets;
    DbSkillGrowthDungeonReward good = StaticRow<DbSkillGrowthDungeonReward>();
    DbSkillGrowthDungeonReward bad = good;
    bad.Id = 2;
    bad.Reward = {"Stone:5"};
    DbSkillGrowthDungeonReward after = good;
    after.Id = 3;
    assets.Write(DbSkillGrowthDungeonReward::Binding(), std::vector{good, bad, after});
    EXPECT_EQ(ErrorOf([] { DbSkillGrowthDungeonReward().Load(); }), "'Stone' is not a member of CurrencyType");
    EXPECT_EQ(DbSkillGrowthDungeonReward::Get(1)->Rewards.size(), 1u);
    EXPECT_TRUE(DbSkillGrowthDungeonReward::Get(3)->Rewards.empty());
}

}  // namespace
