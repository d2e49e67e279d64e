// The design rules of the definition, pet, growth, summon, shop, pass, quest, story, event and
// ability tables: each rule fails on a small broken fixture, in the table tool and in the data
// check, and the shipped data passes them all in the login's order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TableRowsSupport.h"
#include "data/DbAbilityOption.h"
#include "data/DbAbilityOptionSummon.h"
#include "data/DbAbilityRune.h"
#include "data/DbAdBuff.h"
#include "data/DbAttendEvent.h"
#include "data/DbAttendEventReward.h"
#include "data/DbBibleLevel.h"
#include "data/DbBook.h"
#include "data/DbCostume.h"
#include "data/DbCostumePass.h"
#include "data/DbCoupon.h"
#include "data/DbCurrency.h"
#include "data/DbDropEvent.h"
#include "data/DbDungeonMeta.h"
#include "data/DbForbidden.h"
#include "data/DbGuideQuest.h"
#include "data/DbInAppShop.h"
#include "data/DbInGameShop.h"
#include "data/DbLevelPass.h"
#include "data/DbLoadChecker.h"
#include "data/DbMainQuest.h"
#include "data/DbNecklace.h"
#include "data/DbNecklaceAwakening.h"
#include "data/DbNecklaceAwakeningMaterial.h"
#include "data/DbNecklaceEquipStat.h"
#include "data/DbNecklaceGrowthMaterial.h"
#include "data/DbNecklaceOwnStat.h"
#include "data/DbPassShop.h"
#include "data/DbPet.h"
#include "data/DbPetAwakening.h"
#include "data/DbPetAwakeningMaterial.h"
#include "data/DbPetGrowthMaterial.h"
#include "data/DbPetSyncRate.h"
#include "data/DbPlay.h"
#include "data/DbProfile.h"
#include "data/DbPromotion.h"
#include "data/DbQuest.h"
#include "data/DbRandomScript.h"
#include "data/DbRelic.h"
#include "data/DbRelicGrowthProbability.h"
#include "data/DbRelicLevel.h"
#include "data/DbScenario.h"
#include "data/DbScenarioScript.h"
#include "data/DbSeasonPass.h"
#include "data/DbSeasonPassReward.h"
#include "data/DbSoulPass.h"
#include "data/DbSoulPassShop.h"
#include "data/DbStagePass.h"
#include "data/DbSVIP.h"
#include "data/DbSummonProduct.h"
#include "data/DbTitle.h"
#include "data/DbVIP.h"
#include "data/DbVIPGrade.h"
#include "data/DbVVIP.h"
#include "data/DbWisdomExp.h"
#include "data/DbWisdomLevel.h"
#include "data/DbWisdomSummonCount.h"
#include "data/DbWisdomSummonProbability.h"
#include "data/TableLoad.h"
#include "engine/Assets.h"

namespace {

using namespace Data;
using DataTest::LoadRows;

// Builds a row in one expression, which lets the cases below stay on a line. Columns that the
// filler does not touch keep the row's defaults, and several cases depend on that to leave exactly
// one column wrong.
template <class T, class Fill>
T With(Fill fill) {
    T row;
    fill(row);
    return row;
}

// The parameter takes the type of the table's own Id column, so the same helper serves integer,
// enum and text keys. T cannot be deduced from it and must be named at the call.
template <class T>
T Keyed(decltype(std::declval<T&>().Id) id) {
    return With<T>([&](T& row) { row.Id = id; });
}

// The rows' findings as "column: message".
template <class T>
std::vector<std::string> Findings(const std::vector<T>& rows) {
    // The list holds pointers into the caller's rows, so it must not outlive them; the findings
    // are copied into strings before returning.
    RowList<T> list;
    for (const T& row : rows) list.push_back(&row);
    std::vector<std::string> findings;
    // Runs the row rules directly, with no asset written or table loaded. Rules that compare one
    // table with another need Links instead.
    for (const RowProblem& problem : T::CheckRows(list)) findings.push_back(problem.column + ": " + problem.message);
    return findings;
}

// The findings are a function and not a finished list, so a case does its work when its turn
// comes. This matters for the cases that load tables, since they would otherwise overwrite each
// other's while the list is being built.
struct RuleCase {
    std::string rule;
    std::function<std::vector<std::string>()> findings;
    std::string expected;  // a part of one finding
};

// A case passes if any one of its findings contains the expected text. Small fixtures often break
// further rules, such as missing enum rows, and those extra findings are allowed.
void ExpectEachRuleFails(const std::vector<RuleCase>& cases) {
    for (const RuleCase& c : cases) {
        const std::vector<std::string> findings = c.findings();
        bool found = false;
        std::string all;
        for (const std::string& finding : findings) {
            // Keeps an earlier match, while the loop goes on to gather the full text for the
            // failure message.
            found = found || finding.find(c.expected) != std::string::npos;
            all += "\n  " + finding;
        }
        // Does not stop at a failure, so one run shows each rule that no longer reports.
        EXPECT_TRUE(found) << c.rule << ": expected \"" << c.expected << "\" among" << all;
    }
}

// The default of 1 satisfies the rules that want costs above 0, so a case can vary the length
// alone.
std::vector<int> Ints(std::size_t count, int value = 1) { return std::vector<int>(count, value); }

// Both neighbours are set to -1, the mark for no neighbour. Left at another value they would have
// to name an existing row, and each necklace fixture would report a broken chain as well.
DbNecklace Necklace(int id, GradeType grade) {
    return With<DbNecklace>([&](DbNecklace& row) {
        row.Id = id;
        row.Grade = grade;
        row.PrevId = -1;
        row.NextId = -1;
    });
}

// Sets the three columns that the ladder rules compare; the case about chains sets NextId itself
// on top of this.
DbLevelPass LevelRow(int id, CurrencyType pass, int goal) {
    return With<DbLevelPass>([&](DbLevelPass& row) {
        row.Id = id;
        row.PassType = pass;
        row.NeedLevel = goal;
    });
}

// The defaults form a book that keeps the count rules. Pets run from 1 to 2 because a range of 2
// to 2 is rejected, as the pet count case shows.
DbBook Book(CurrencyType kind, std::vector<std::string> pets, int minPets = 1, int maxPets = 2) {
    return With<DbBook>([&](DbBook& row) {
        row.Id = kind;
        row.Pet = std::move(pets);
        row.MinPetCount = minPets;
        row.MaxPetCount = maxPets;
        row.MinStoneCount = 1;
        row.MaxStoneCount = 1;
    });
}

// The expected lengths follow the awakening steps: caps need 8 entries, for 0 to 7 awakenings,
// while awakening prices need 7, one for each step between them. Growth prices are indexed by the
// current awakening and need 8 again. In the merge case necklace 1 is Normal and merges into 6,
// which must be one grade up, Magic, but is Rare. The wisdom odds miss their total by a single
// unit, so a tolerant comparison would not pass.
TEST(DesignRules, GrowthTableRowsFailWhenBroken) {
    ExpectEachRuleFails({
        {"necklace merge target", [] { return Findings(std::vector{Necklace(1, GradeType::Normal), Necklace(6, GradeType::Rare)}); },
         "merges into necklace 6, which must be a Magic necklace"},
        {"necklace neighbour", [] { return Findings(std::vector{With<DbNecklace>([](DbNecklace& r) { r = Necklace(31, GradeType::Mythic); r.NextId = 40; })}); },
         "NextId: 40 is neither -1 nor a row"},
        {"necklace column", [] { return Findings(std::vector{With<DbNecklace>([](DbNecklace& r) { r = Necklace(31, GradeType::Mythic); r.OwnIdx = -1; })}); },
         "OwnIdx: is below 0"},
        {"necklace awakening caps", [] { return Findings(std::vector{With<DbNecklaceAwakening>([](auto& r) { r.Levels = Ints(7); r.Options.resize(8); r.Stats = Ints(8); })}); },
         "Levels: has 7 entries; it needs 8"},
        {"necklace awakening prices", [] { return Findings(std::vector{With<DbNecklaceAwakeningMaterial>([](auto& r) { r.Counts = Ints(7); r.Stones = Ints(6); })}); },
         "Stones: has 6 entries; it needs 7"},
        {"necklace growth prices", [] { return Findings(std::vector{With<DbNecklaceGrowthMaterial>([](auto& r) { r.Counts = Ints(5); r.MergeCount = 4; })}); },
         "Counts: has 5 entries; it needs 8"},
        {"necklace merge count", [] { return Findings(std::vector{With<DbNecklaceGrowthMaterial>([](auto& r) { r.Counts = Ints(8); })}); },
         "MergeCount: must be above 0"},
        {"necklace growth cost", [] {
             // The length of 8 is right and the merge count is set, which leaves the zero at index
             // 3 as the fault; the message names that index as the awakening.
             return Findings(std::vector{With<DbNecklaceGrowthMaterial>([](auto& r) { r.Counts = Ints(8); r.Counts[3] = 0; r.MergeCount = 4; })});
         }, "Counts: the growth cost 0 at awakening 3 must be above 0"},
        {"necklace chain loop", [] {
             // Both ids exist, so the neighbour rule is content; following PrevId from 31 goes to
             // 32 and back to 31, two steps.
             return Findings(std::vector{With<DbNecklace>([](DbNecklace& r) { r = Necklace(31, GradeType::Mythic); r.PrevId = 32; }),
                                         With<DbNecklace>([](DbNecklace& r) { r = Necklace(32, GradeType::Mythic); r.PrevId = 31; })});
         }, "PrevId: the chain loops: it comes back to row 31 after 2 step(s)"},
        {"relic ids", [] { return Findings(std::vector{Keyed<DbRelic>(1), Keyed<DbRelic>(3)}); }, "expected 2"},
        {"relic levels from 0", [] { return Findings(std::vector{Keyed<DbRelicLevel>(1)}); }, "ids must run 0, 1"},
        {"relic growth from 1", [] { return Findings(std::vector{Keyed<DbRelicGrowthProbability>(0)}); }, "ids must run 1, 2"},
        {"relic chance", [] { return Findings(std::vector{With<DbRelicGrowthProbability>([](auto& r) { r.Id = 1; r.Probability = {500, 1001}; })}); },
         "1001 is not a per-mille chance"},
        {"wisdom levels", [] { return Findings(std::vector{Keyed<DbWisdomLevel>(0)}); }, "ids must run 1, 2"},
        {"wisdom experience", [] { return Findings(std::vector{Keyed<DbWisdomExp>(FullGradeType::Normal1)}); }, "no row for FullGradeType Normal2"},
        {"wisdom odds", [] { return Findings(std::vector{With<DbWisdomSummonProbability>([](auto& r) { r.Heroic5 = 999'999; })}); },
         "the weights total 999999"},
        {"ability options", [] { return Findings(std::vector<DbAbilityOption>{}); }, "the table has no rows"},
        {"ability option grades", [] { return Findings(std::vector{With<DbAbilityOption>([](auto& r) { r.Value = Ints(6); })}); },
         "Value: has 6 entries; it needs 7"},
        {"ability runes", [] { return Findings(std::vector<DbAbilityRune>{}); }, "the table has no rows"},
        {"ability grades", [] { return Findings(std::vector{With<DbAbilityOptionSummon>([](auto& r) { r.Id = GradeType::Normal; r.Probability = 1'000'000; })}); },
         "no row for GradeType Mythic"},
        {"ability total", [] {
             // Every grade gets a row, so the missing grade rule stays quiet. Seven grades at
             // 100000 make 700000, short of the required million.
             std::vector<DbAbilityOptionSummon> rows;
             for (const auto& grade : Utils::EnumMembers<GradeType>()) {
                 rows.push_back(With<DbAbilityOptionSummon>([&](auto& r) { r.Id = grade.value; r.Probability = 100'000; }));
             }
             return Findings(rows);
         }, "they must total 1000000"},
        {"forbidden keys", [] { return Findings(std::vector{Keyed<DbForbidden>(0), Keyed<DbForbidden>(2)}); }, "expected 1"},
    });
}

// Pets follow the same patterns as necklaces: -1 ends a chain, awakening needs 8 caps and 7
// prices. A row that names itself as its neighbour is a loop after one step. Book chances must add
// up to more than 0 and no more than 100, so 80 and 40 fail with 120.
TEST(DesignRules, PetTableRowsFailWhenBroken) {
    ExpectEachRuleFails({
        {"pet neighbour", [] { return Findings(std::vector{With<DbPet>([](DbPet& r) { r.Id = 1; r.PrevId = 0; r.NextId = -1; })}); },
         "PrevId: 0 is neither -1 nor a row"},
        {"pet chain ends", [] { return Findings(std::vector{With<DbPet>([](DbPet& r) { r.Id = 1; r.PrevId = -1; r.NextId = 1; })}); },
         "NextId: the chain loops: it comes back to row 1 after 1 step(s)"},
        {"pet awakening caps", [] { return Findings(std::vector{With<DbPetAwakening>([](auto& r) { r.Levels = Ints(8); r.Stats = Ints(3); })}); },
         "Stats: has 3 entries; it needs 8"},
        {"pet skill text", [] {
             // The option is set to Skill because this text belongs to pets with a skill. Levels
             // and Stats have their full 8 entries, so the text is what is wrong.
             return Findings(std::vector{With<DbPetAwakening>([](auto& r) { r.Option = StatType::Skill; r.Levels = Ints(8); r.Stats = Ints(8); r.SkillOption = "Heal"; })});
         }, "SkillOption: pet skill 'Heal'"},
        {"pet awakening prices", [] { return Findings(std::vector{With<DbPetAwakeningMaterial>([](auto& r) { r.EquipmentCounts = Ints(2); r.Stones = Ints(7); })}); },
         "EquipmentCounts: has 2 entries; it needs 7"},
        {"pet growth levels", [] { return Findings(std::vector{With<DbPetGrowthMaterial>([](auto& r) { r.Id = 2; r.Stones = Ints(7); })}); },
         "ids must run 1, 2"},
        {"pet growth grades", [] { return Findings(std::vector{With<DbPetGrowthMaterial>([](auto& r) { r.Id = 1; r.Stones = Ints(6); })}); },
         "Stones: has 6 entries; it needs 7"},
        {"synthesis order", [] {
             // Builds a complete and correct table first, with ids from 1 and one row per grade.
             std::vector<DbPetSyncRate> rows;
             for (const auto& grade : Utils::EnumMembers<GradeType>()) rows.push_back(With<DbPetSyncRate>([&](auto& r) { r.Id = 1 + static_cast<int>(grade.value); r.Grade = grade.value; r.SyncRate = 1; }));
             // Swaps the grades but not the ids. Every grade still has its row and the ids still
             // run on, so the order of the grades is the one thing broken.
             std::swap(rows[0].Grade, rows[1].Grade);
             return Findings(rows);
         }, "the row at position 0 must be of grade Normal"},
        {"synthesis grades", [] { return Findings(std::vector{With<DbPetSyncRate>([](auto& r) { r.Grade = GradeType::Normal; })}); },
         "no row for Magic at position 1"},
        {"book kinds", [] { return Findings(std::vector{Book(CurrencyType::NormalBook1, {"Normal:100"})}); }, "no row SealedBook4"},
        {"book chances", [] { return Findings(std::vector{Book(CurrencyType::NormalBook1, {"Normal:0"})}); }, "the grade chances total 0"},
        {"book chances above all", [] { return Findings(std::vector{Book(CurrencyType::NormalBook1, {"Normal:80", "Rare:40"})}); }, "the grade chances total 120"},
        {"book pet count", [] { return Findings(std::vector{Book(CurrencyType::NormalBook1, {"Normal:100"}, 2, 2)}); },
         "MaxPetCount: the pet count must run"},
        {"book stones", [] { return Findings(std::vector{With<DbBook>([](DbBook& r) { r = Book(CurrencyType::NormalBook1, {"Normal:100"}); r.MaxStoneCount = 0; })}); },
         "MaxStoneCount: is below MinStoneCount"},
        {"companion levels", [] { return Findings(std::vector{Keyed<DbBibleLevel>(1)}); }, "ids must run 0, 1"},
    });
}

// Covers the tables whose rows form ladders or chains. Goals must rise strictly, so two rows with
// a goal of 5 fail, and NextId must lead to -1 without coming back to a row already visited.
TEST(DesignRules, ShopAndPassRowsFailWhenBroken) {
    ExpectEachRuleFails({
        {"costume stats", [] { return Findings(std::vector{With<DbCostume>([](auto& r) { r.PrevId = r.NextId = -1; r.Options = {StatType::Hp}; })}); },
         "Values: has 0 entries for 1 options"},
        {"costume neighbour", [] { return Findings(std::vector{With<DbCostume>([](auto& r) { r.PrevId = 5; r.NextId = -1; })}); },
         "PrevId: 5 is neither -1 nor a row"},
        {"vip chain loop", [] {
             // The chain runs 1, 2, 3 and back to 2, so it never returns to its starting row. A
             // walk that watched for the start alone would not end; the loop is therefore reported
             // for row 2.
             return Findings(std::vector{With<DbVIP>([](auto& r) { r.Id = 1; r.NextId = 2; }), With<DbVIP>([](auto& r) { r.Id = 2; r.NextId = 3; }),
                                         With<DbVIP>([](auto& r) { r.Id = 3; r.NextId = 2; })});
         }, "NextId: the chain loops: it comes back to row 2 after 2 step(s)"},
        {"vvip next grade", [] { return Findings(std::vector{With<DbVVIP>([](auto& r) { r.Id = 1; r.NextId = 2; })}); },
         "NextId: 2 is neither -1 nor a row"},
        {"svip next grade", [] { return Findings(std::vector{With<DbSVIP>([](auto& r) { r.Id = 1; r.NextId = 0; })}); },
         "NextId: 0 is neither -1 nor a row"},
        {"pass ladder chain", [] {
             // Both NextId values name existing rows and the goals rise from 5 to 9, so just the
             // loop from 0 to 1 and back is wrong.
             return Findings(std::vector{With<DbLevelPass>([](auto& r) { r = LevelRow(0, CurrencyType::LevelPass1, 5); r.NextId = 1; }),
                                         With<DbLevelPass>([](auto& r) { r = LevelRow(1, CurrencyType::LevelPass1, 9); r.NextId = 0; })});
         }, "NextId: the chain loops: it comes back to row 0 after 2 step(s)"},
        {"soul pass chain", [] { return Findings(std::vector{With<DbSoulPass>([](auto& r) { r.NeedPoints = 9; r.NextId = 4; })}); },
         "NextId: 4 is neither -1 nor a row"},
        {"ad buffs", [] { return Findings(std::vector{Keyed<DbAdBuff>(AdBuffType::GoldBuff)}); }, "no row for AdBuffType HunterSpeedBuff"},
        {"profile 1", [] { return Findings(std::vector{Keyed<DbProfile>(2)}); }, "the table has no row 1"},
        {"vip order", [] {
             // The grades rise from 1 to 2 while the points fall from 500 to 400, which separates
             // this rule from the one about grades.
             return Findings(std::vector{With<DbVIPGrade>([](auto& r) { r.Id = 1; r.Grade = 1; r.GoalPoint = 500; }),
                                         With<DbVIPGrade>([](auto& r) { r.Id = 2; r.Grade = 2; r.GoalPoint = 400; })});
         }, "GoalPoint: is not above the goal of the row before"},
        {"level pass from 0", [] { return Findings(std::vector{LevelRow(1, CurrencyType::LevelPass1, 5)}); }, "ids must run 0, 1"},
        {"pass goals climb", [] { return Findings(std::vector{LevelRow(0, CurrencyType::LevelPass1, 5), LevelRow(1, CurrencyType::LevelPass1, 5)}); },
         "the goal 5 is not above the row before"},
        {"pass rows together", [] {
             // Ids run on and the goals of LevelPass1 rise from 5 to 9, but a row of LevelPass2
             // stands between them. The rows of one pass must be adjacent.
             return Findings(std::vector{LevelRow(0, CurrencyType::LevelPass1, 5), LevelRow(1, CurrencyType::LevelPass2, 5),
                                         LevelRow(2, CurrencyType::LevelPass1, 9)});
         }, "the rows of LevelPass1 do not stand together"},
        {"pass tier", [] { return Findings(std::vector{LevelRow(0, CurrencyType::StagePass1, 5)}); }, "StagePass1 is no tier of LevelPass"},
        {"stage pass ids", [] {
             // Id 5 is missing between 4 and 6. The second row has a higher stage than the first,
             // so the goals are in order.
             return Findings(std::vector{With<DbStagePass>([](auto& r) { r.Id = 4; r.PassType = CurrencyType::StagePass1; }),
                                         With<DbStagePass>([](auto& r) { r.Id = 6; r.PassType = CurrencyType::StagePass1; r.NeedStage = 1; })});
         }, "expected 5"},
        {"soul pass goals", [] { return Findings(std::vector{With<DbSoulPass>([](auto& r) { r.NeedPoints = 9; }), With<DbSoulPass>([](auto& r) { r.Id = 1; r.NeedPoints = 3; })}); },
         "the goal 3 is not above the row before"},
        {"pass product grants its pass first", [] {
             // The pass is among the rewards but in second place; the rule looks at the first
             // entry.
             return Findings(std::vector{With<DbPassShop>([](auto& r) { r.PassType = CurrencyType::SoulPass; r.Rewards = {"Dia:100", "SoulPass:1"}; })});
         }, "Rewards: the first reward must be the pass SoulPass"},
        {"pass product season length", [] {
             // The reward is correct here. Checking by date makes the product seasonal, and
             // ResetDay, which is left at its default, then has to be above 0.
             return Findings(std::vector{With<DbPassShop>([](auto& r) { r.PassType = CurrencyType::SoulPass; r.Rewards = {"SoulPass:1"}; r.Condition = PassCondition::CheckDate; })});
         }, "ResetDay: a product with seasons needs a length above 0"},
        {"soul pass seasons", [] { return Findings(std::vector{Keyed<DbSoulPassShop>(1)}); }, "ResetDay: a season needs a length above 0"},
    });
}

// Holds further number rules of the summon, VIP and wisdom tables, each with a fixture in which a
// neighbouring rule is satisfied.
TEST(DesignRules, SummonAndGradeRowsFailWhenBroken) {
    ExpectEachRuleFails({
        {"summon draws", [] {
             // Gives every summon kind a row with 10 draws and then spoils the fourth, so the
             // finding about draws does not come from a missing kind.
             std::vector<DbSummonProduct> rows;
             for (const auto& member : Utils::EnumMembers<SummonFullType>()) rows.push_back(With<DbSummonProduct>([&](auto& r) { r.Id = member.value; r.Counts = 10; }));
             rows[3].Counts = 0;
             return Findings(rows);
         }, "Counts: a product draws at least one item"},
        {"summon price", [] { return Findings(std::vector{With<DbSummonProduct>([](auto& r) { r.Counts = 1; r.Cost = -5; })}); }, "Cost: a price below 0"},
        {"vip grades climb", [] {
             // The reverse of the case about VIP order: the points rise from 100 to 200 while the
             // grade stays at 2. An equal grade is refused too.
             return Findings(std::vector{With<DbVIPGrade>([](auto& r) { r.Id = 1; r.Grade = 2; r.GoalPoint = 100; }),
                                         With<DbVIPGrade>([](auto& r) { r.Id = 2; r.Grade = 2; r.GoalPoint = 200; })});
         }, "Grade: is not above the grade of the row before"},
        {"wisdom weights", [] {
             // The weights 1000010 and -10 add up to exactly one million, so the rule about the
             // total accepts them. A separate rule on the sign of each weight has to catch this.
             return Findings(std::vector{With<DbWisdomSummonProbability>([](auto& r) { r.Heroic5 = 1'000'010; r.Mythic5 = -10; })});
         }, "a weight is below 0"},
        {"wisdom levels without rows", [] { return Findings(std::vector<DbWisdomLevel>{}); }, "the table has no rows; it needs a row 1"},
    });
}

// Rows keyed by an enum need one row for each member; a table with a single row names the missing
// ones.
TEST(DesignRules, DefinitionRowsFailWhenBroken) {
    // Builds a play table with a row for every kind and sets just the reset day. The last check of
    // this test shows that such a table has no findings when the day is valid, so the other
    // findings come from the day itself.
    const auto everyPlay = [](float resetDay) {
        std::vector<DbPlay> rows;
        for (const auto& member : Utils::EnumMembers<PlayType>()) rows.push_back(Keyed<DbPlay>(member.value));
        // Relies on EnumMembers listing TrainingGroundResetDay last; a kind added behind it would
        // receive the value instead, and the reset day would stay at its default.
        rows.back().Value = resetDay;  // TrainingGroundResetDay is the last kind
        return Findings(rows);
    };
    // The first cases capture everyPlay by reference, which holds because the list is used up
    // within this call.
    ExpectEachRuleFails({
        {"reset day past Saturday", [&] { return everyPlay(7.0f); }, "Value: the reset day 7 is no weekday from 0 to 6"},
        {"reset day before Sunday", [&] { return everyPlay(-1.0f); }, "Value: the reset day -1 is no weekday"},
        {"play kinds", [] { return Findings(std::vector{Keyed<DbPlay>(PlayType::DashRange)}); }, "no row for PlayType BigWaveStartTime"},
        {"dungeon kinds", [] { return Findings(std::vector{Keyed<DbDungeonMeta>(FieldType::Stage)}); }, "no row for FieldType RaidDungeon"},
    });
    // A reset day read as 6.9 truncates to Saturday.
    EXPECT_TRUE(everyPlay(6.9f).empty());
}

// Ends of a scene count as lines, so 2001 to 200100 spans 200100 - 2001 + 1 = 198100. The widest
// span, from the lowest int to the highest, gives 4294967296, which no 32-bit type holds, so the
// difference has to be computed in a wider one. Main quests run from 11001 without gaps. An
// attendance event needs a length and a reward, and a drop event's shop, open for 6 days here, may
// not close before its 7 days of drops.
TEST(DesignRules, QuestStoryAndEventRowsFailWhenBroken) {
    ExpectEachRuleFails({
        {"first guide quest", [] { return Findings(std::vector{With<DbGuideQuest>([](auto& r) { r.Id = 10002; r.GoTo = 11001; })}); },
         "the table has no row 10001"},
        {"guide quest goes on", [] { return Findings(std::vector{With<DbGuideQuest>([](auto& r) { r.Id = 10001; r.GoTo = DbGuideQuest::kNextGuide; })}); },
         "GoTo: goes on to guide quest 10002, which is missing"},
        {"main chain", [] { return Findings(std::vector{Keyed<DbMainQuest>(11001), Keyed<DbMainQuest>(11003)}); }, "expected 11002"},
        {"main chain start", [] { return Findings(std::vector{Keyed<DbMainQuest>(11000)}); }, "expected 11001"},
        {"title goals", [] { return Findings(std::vector{With<DbTitle>([](auto& r) { r.MaxLevel = 3; r.Goal = {1, 2}; })}); },
         "Goal: has 2 entries; it needs 3"},
        {"title levels", [] { return Findings(std::vector{Keyed<DbTitle>(1)}); }, "MaxLevel: must be at least 1"},
        {"scenario span", [] { return Findings(std::vector{With<DbScenario>([](auto& r) { r.StartScriptId = 5; r.EndScriptId = 4; })}); },
         "EndScriptId: is before StartScriptId"},
        {"scenario span a typo", [] { return Findings(std::vector{With<DbScenario>([](auto& r) { r.StartScriptId = 2001; r.EndScriptId = 200100; })}); },
         "EndScriptId: spans 198100 lines from StartScriptId; a scene has at most 100"},
        {"scenario span to the int limit", [] { return Findings(std::vector{With<DbScenario>([](auto& r) { r.StartScriptId = -2147483647 - 1; r.EndScriptId = 2147483647; })}); },
         "EndScriptId: spans 4294967296 lines"},
        {"opening story", [] {
             // Leaves a hole at 2003 between lines that exist, so checking just the first and last
             // line would not be enough.
             std::vector<DbScenarioScript> rows;
             for (int id : {2001, 2002, 2004, 2005}) rows.push_back(Keyed<DbScenarioScript>(id));
             return Findings(rows);
         }, "the table has no row 2003"},
        {"two random lines", [] { return Findings(std::vector{Keyed<DbRandomScript>(1)}); }, "the table has one row"},
        {"random lines from 1", [] { return Findings(std::vector{Keyed<DbRandomScript>(0), Keyed<DbRandomScript>(1)}); }, "ids must run 1, 2"},
        {"quest goal", [] { return Findings(std::vector{Keyed<DbQuest>(1)}); }, "Goal: a quest needs a goal above 0"},
        {"attendance length", [] { return Findings(std::vector{With<DbAttendEvent>([](auto& r) { r.RewardIds = {1}; })}); },
         "Duration: an event needs a length above 0"},
        {"attendance rewards", [] { return Findings(std::vector{With<DbAttendEvent>([](auto& r) { r.Duration = 7; })}); },
         "RewardIds: has 0 entries; it needs 1"},
        {"drop event shop", [] { return Findings(std::vector{With<DbDropEvent>([](auto& r) { r.DropDuration = 7; r.ShopDuration = 6; })}); },
         "ShopDuration: ends before the drops"},
        {"season length", [] { return Findings(std::vector{Keyed<DbSeasonPass>(1)}); }, "Duration: a season needs a length above 0"},
        {"season rewards in order", [] {
             // The goal falls from 50 to 10 although the ids rise.
             return Findings(std::vector{With<DbSeasonPassReward>([](auto& r) { r.NeedPoint = 50; }), With<DbSeasonPassReward>([](auto& r) { r.Id = 1; r.NeedPoint = 10; })});
         }, "NeedPoint: is below the row before"},
    });
}

// T's data check, as the game runs it, after loading the tables that the fixture writes.
template <class T>
std::function<std::vector<std::string>()> Links(std::function<void(const DataTest::AssetFolder&)> write) {
    // Captures the writer by copy, because the returned function runs after this call has ended.
    return [write] {
        // Makes a new folder for each case and keeps it until the check has returned.
        DataTest::AssetFolder assets;
        // Loads the tables in the order in which the fixture lists them, with the referenced
        // tables usually ahead of the one being checked.
        write(assets);
        for (const DesignTable& table : DesignTables()) {
            // Runs the check registered for the class in the design table list, so a rule that
            // exists but is not attached to its table fails here as well.
            if (table.name == T::Binding().Schema().className) return table.check();
        }
        // Comes back as a finding, so a class absent from the list is named in the failure message
        // of the case.
        return std::vector<std::string>{"no design table " + T::Binding().Schema().className};
    };
}

// Sets the two columns that the link rules compare: the currency and the category under which the
// wallet keeps it.
DbCurrency Currency(CurrencyType type, CurrencyCategoryType category) {
    return With<DbCurrency>([&](DbCurrency& row) {
        row.Id = type;
        row.Category = category;
    });
}

// Each case loads the referenced table and the checked one with one link broken between them.
// Where a row has to be missing, the table is loaded empty and not left out, so the check does not
// depend on rows from another case. Some rules are attached to the later of two tables although
// the bad reference sits in the earlier one, because both must be loaded before they can be
// compared.
TEST(DesignRules, LinksToEarlierTablesFailWhenBroken) {
    ExpectEachRuleFails({
        {"necklace awakening rows", Links<DbNecklaceAwakening>([](const auto& a) {
             // The necklace exists and the awakening table is empty, so necklace 1 finds no row of
             // its own id.
             LoadRows(a, std::vector{Necklace(1, GradeType::Normal)});
             LoadRows(a, std::vector<DbNecklaceAwakening>{});
         }), "DbNecklace row 1: no DbNecklaceAwakening row of its id"},
        {"necklace grade prices", Links<DbNecklaceGrowthMaterial>([](const auto& a) {
             // Growth prices are looked up by grade and not by necklace, so the finding names
             // Rare.
             LoadRows(a, std::vector{Necklace(1, GradeType::Rare)});
             LoadRows(a, std::vector<DbNecklaceGrowthMaterial>{});
         }), "no row for the necklace grade Rare"},
        {"necklace stat levels", Links<DbNecklaceEquipStat>([](const auto& a) {
             LoadRows(a, std::vector{Necklace(1, GradeType::Rare)});
             // The cap of 2 means that stats are needed for levels 1 and 2, while the stat table
             // below stops at level 1.
             LoadRows(a, std::vector{With<DbNecklaceAwakening>([](auto& r) { r.Id = 1; r.Levels = {2}; })});
             LoadRows(a, std::vector{With<DbNecklaceEquipStat>([](auto& r) { r.Id = 1; r.Stats = {1}; })});
         }), "no row for growth level 2"},
        {"necklace stat columns", Links<DbNecklaceOwnStat>([](const auto& a) {
             // OwnIdx counts columns from 0, so 1 asks for a second entry; the stat row below has
             // one.
             LoadRows(a, std::vector{With<DbNecklace>([](DbNecklace& r) { r = Necklace(1, GradeType::Rare); r.OwnIdx = 1; })});
             LoadRows(a, std::vector{With<DbNecklaceAwakening>([](auto& r) { r.Id = 1; r.Levels = {1}; })});
             LoadRows(a, std::vector{With<DbNecklaceOwnStat>([](auto& r) { r.Id = 1; r.Stats = {1}; })});
         }), "no column 1 for the OwnIdx of DbNecklace row 1"},
        {"relic stats per relic", Links<DbRelicLevel>([](const auto& a) {
             // Two relics need two entries in each level's Stat list, and the row below has a
             // single one.
             LoadRows(a, std::vector{Keyed<DbRelic>(1), Keyed<DbRelic>(2)});
             LoadRows(a, std::vector{With<DbRelicLevel>([](auto& r) { r.Stat = {1}; })});
         }), "Stat has 1 entries; it needs one per relic (2)"},
        {"relic growth reaches a level", Links<DbRelicGrowthProbability>([](const auto& a) {
             LoadRows(a, std::vector{Keyed<DbRelic>(1)});
             LoadRows(a, std::vector{With<DbRelicLevel>([](auto& r) { r.Stat = {1}; })});
             // Growth row 1 leads to a level that the level table, with its one row, does not
             // have.
             LoadRows(a, std::vector{With<DbRelicGrowthProbability>([](auto& r) { r.Id = 1; r.Probability = {10}; })});
         }), "DbRelicGrowthProbability row 1: no DbRelicLevel row for the level it reaches"},
        {"wisdom draws per level", Links<DbWisdomSummonCount>([](const auto& a) {
             // Two wisdom levels against one row of draw counts: level 2 would have nothing to
             // draw.
             LoadRows(a, std::vector{Keyed<DbWisdomLevel>(1), Keyed<DbWisdomLevel>(2)});
             LoadRows(a, std::vector{Keyed<DbWisdomSummonCount>(1)});
         }), "no row for wisdom level 2"},
        {"wisdom odds per level", Links<DbWisdomSummonProbability>([](const auto& a) {
             // One wisdom level with an empty odds table, so the finding names the very first
             // level.
             LoadRows(a, std::vector{Keyed<DbWisdomLevel>(1)});
             LoadRows(a, std::vector<DbWisdomSummonProbability>{});
         }), "no row for wisdom level 1"},
        {"costume product", Links<DbCostume>([](const auto& a) {
             // Both shops are loaded empty, so the product id of the costume cannot be found in
             // either.
             LoadRows(a, std::vector<DbInAppShop>{});
             LoadRows(a, std::vector<DbInGameShop>{});
             LoadRows(a, std::vector{With<DbCostume>([](auto& r) { r.Id = 3; r.Category = CostumeCategoryType::InAppShop; r.ShopId = 2011; r.StartDate = "0"; })});
         }), "DbCostume row 3: ShopId 2011 is no product of DbInAppShop"},
        {"pass currency", Links<DbPassShop>([](const auto& a) {
             // The currency row exists but has the category Etc. A pass must be of category Have,
             // so the existence of a row is not enough.
             LoadRows(a, std::vector{Currency(CurrencyType::SoulPass, CurrencyCategoryType::Etc)});
             LoadRows(a, std::vector{With<DbPassShop>([](auto& r) { r.Id = 11; r.PassType = CurrencyType::SoulPass; })});
         }), "the pass SoulPass needs a DbCurrency row of category Have"},
        {"season rewards name a season", Links<DbCostumePass>([](const auto& a) {
             LoadRows(a, std::vector<DbSoulPassShop>{});
             // The ladder row 0 is present, which leaves the season as the missing link of this
             // case.
             LoadRows(a, std::vector{Keyed<DbSoulPass>(0)});
             LoadRows(a, std::vector{With<DbCostumePass>([](auto& r) { r.Id = 1; r.PassId = 4; })});
         }), "PassId 4 is no DbSoulPassShop season"},
        {"season rewards name a ladder row", Links<DbCostumePass>([](const auto& a) {
             LoadRows(a, std::vector<DbSoulPassShop>{});
             LoadRows(a, std::vector<DbSoulPass>{});
             // Names ladder row 29 while the ladder is empty; together with the case before, this
             // shows that the two references are checked separately.
             LoadRows(a, std::vector{With<DbCostumePass>([](auto& r) { r.Id = 1; r.SoulPassId = 29; })});
         }), "SoulPassId 29 is no DbSoulPass row"},
        {"main quest to guide", Links<DbMainQuest>([](const auto& a) {
             LoadRows(a, std::vector<DbGuideQuest>{});
             // The text reads as loop 1 leading to guide quest 10101; the format is right and the
             // target is missing.
             LoadRows(a, std::vector{With<DbMainQuest>([](auto& r) { r.Id = 11001; r.GoTo = {"1:10101"}; })});
         }), "DbMainQuest row 11001: GoTo on loop 1 names no guide quest 10101"},
        {"guide to main quest", Links<DbMainQuest>([](const auto& a) {
             // The broken reference sits in the guide table, which the login loads before the main
             // quests. It can be checked just when the main quests are there, so the check of
             // DbMainQuest reports it under the guide quest's name.
             LoadRows(a, std::vector{With<DbGuideQuest>([](auto& r) { r.Id = 10005; r.GoTo = 11009; })});
             LoadRows(a, std::vector{Keyed<DbMainQuest>(11001)});
         }), "DbGuideQuest row 10005: GoTo names no main quest 11009"},
        {"promotion scenes", Links<DbScenario>([](const auto& a) {
             // Promotions load before scenarios, so the scenario check reports on the promotion's
             // row.
             LoadRows(a, std::vector{With<DbPromotion>([](auto& r) { r.Id = 1; r.StartScenarioId = 100; })});
             LoadRows(a, std::vector<DbScenario>{});
         }), "DbPromotion row 1: StartScenarioId 100 is no scenario"},
        {"scene lines", Links<DbScenarioScript>([](const auto& a) {
             LoadRows(a, std::vector{With<DbScenario>([](auto& r) { r.Id = 1; r.StartScriptId = 2001; r.EndScriptId = 2002; })});
             LoadRows(a, std::vector{Keyed<DbScenarioScript>(2001)});
         }), "DbScenario row 1: no script line 2002"},
        // A wrong end walks no further than the longest scene, and only the first lines are named.
        {"scene lines of a wrong span", Links<DbScenarioScript>([](const auto& a) {
             // The span holds 2147483647 - 2147483600 + 1 = 48 lines, all missing: three are named
             // and the other 45 are summed up. The end is the largest int, so a walk that counted
             // one past it in an int would overflow.
             LoadRows(a, std::vector{With<DbScenario>([](auto& r) { r.Id = 1; r.StartScriptId = 2147483600; r.EndScriptId = 2147483647; })});
             LoadRows(a, std::vector{Keyed<DbScenarioScript>(2001)});
         }), "DbScenario row 1: 45 more script lines are missing"},
        {"attendance rewards", Links<DbAttendEventReward>([](const auto& a) {
             // The first reward exists and the second does not, so each entry of the list has to
             // be looked up.
             LoadRows(a, std::vector{With<DbAttendEvent>([](auto& r) { r.Id = 1; r.StartDate = "2026.1.1"; r.RewardIds = {1, 2}; })});
             LoadRows(a, std::vector{Keyed<DbAttendEventReward>(1)});
         }), "DbAttendEvent row 1: RewardIds names no reward 2"},
        {"price in a currency the wallet holds", Links<DbInGameShop>([](const auto& a) {
             // Experience has a currency row, but its category None means that the wallet does not
             // hold it, so it cannot be paid with.
             LoadRows(a, std::vector{Currency(CurrencyType::Exp, CurrencyCategoryType::None)});
             LoadRows(a, std::vector{With<DbInGameShop>([](auto& r) { r.Id = 1001; r.StartDate = "0"; r.PriceType = CurrencyType::Exp; })});
         }), "DbInGameShop row 1001: the price in Exp needs a DbCurrency row held in the wallet"},
        {"product ids of both shops", Links<DbInAppShop>([](const auto& a) {
             // Products of both shops share one range of ids; a reference such as a ShopId would
             // otherwise fit two products.
             LoadRows(a, std::vector{Keyed<DbInGameShop>(1001)});
             LoadRows(a, std::vector{With<DbInAppShop>([](auto& r) { r.Id = 1001; r.StartDate = "0"; })});
         }), "DbInAppShop row 1001: DbInGameShop has a product of the same id"},
        {"season product", Links<DbSeasonPass>([](const auto& a) {
             // A season's product may be in either shop, so both are loaded empty to make 2020
             // unknown.
             LoadRows(a, std::vector<DbInAppShop>{});
             LoadRows(a, std::vector<DbInGameShop>{});
             LoadRows(a, std::vector{With<DbSeasonPass>([](auto& r) { r.Id = 1; r.StartDate = "2026.1.1"; r.ShopId = 2020; })});
         }), "DbSeasonPass row 1: ShopId 2020 is no shop product"},
        {"pet awakening by id", Links<DbPetAwakening>([](const auto& a) {
             // The pet names its own id as it should, but the awakening table has a row for pet 1
             // and none for pet 2.
             LoadRows(a, std::vector{With<DbPet>([](auto& r) { r.Id = 2; r.Awakening = 2; })});
             LoadRows(a, std::vector{Keyed<DbPetAwakening>(1)});
         }), "DbPet row 2: no DbPetAwakening row of its id"},
        {"pet awakening named by id", Links<DbPetAwakening>([](const auto& a) {
             // Both awakening rows exist, so nothing is missing; pet 2 points to the row of pet 1,
             // which is refused because the column must repeat the pet's id.
             LoadRows(a, std::vector{With<DbPet>([](auto& r) { r.Id = 2; r.Awakening = 1; })});
             LoadRows(a, std::vector{Keyed<DbPetAwakening>(1), Keyed<DbPetAwakening>(2)});
         }), "DbPet row 2: Awakening 1 must be the pet's id"},
        {"reward text a coupon keeps", Links<DbCoupon>([](const auto& a) {
             // The first reward is well formed and the second has four parts. Items are counted
             // from 1 in the message, and the coupon's text key names the row.
             LoadRows(a, std::vector{With<DbCoupon>([](auto& r) { r.Id = "CODE"; r.Rewards = {"Dia:100", "Gold:1:2:3"}; })});
         }), "Rewards: row CODE, item 2: reward 'Gold:1:2:3' has 4 part(s)"},
        {"reward text of the daily super-VIP rewards", Links<DbSVIP>([](const auto& a) {
             // A reward without an amount has one part, the lower limit of the same format rule
             // that the coupon breaks from above.
             LoadRows(a, std::vector{With<DbSVIP>([](auto& r) { r.Id = 1; r.NextId = -1; r.Rewards = {"Dia"}; })});
         }), "Rewards: row 1, item 1: reward 'Dia' has 1 part(s)"},
        {"pet growth reaches every cap", Links<DbPetGrowthMaterial>([](const auto& a) {
             // The caps are 2 before any awakening and 3 after one. The growth table below has
             // levels 1 and 2, so the first cap is reachable and the second is not.
             LoadRows(a, std::vector{With<DbPetAwakening>([](auto& r) { r.Id = 4; r.Levels = {2, 3}; })});
             LoadRows(a, std::vector{With<DbPetGrowthMaterial>([](auto& r) { r.Id = 1; r.Stones = Ints(7); }),
                                     With<DbPetGrowthMaterial>([](auto& r) { r.Id = 2; r.Stones = Ints(7); })});
         }), "DbPetAwakening row 4: the cap 3 after 1 awakening(s) is beyond the 2 levels of DbPetGrowthMaterial"},
        {"dungeon ticket", Links<DbDungeonMeta>([](const auto& a) {
             // The row exists, but Dia is of category Money, and a dungeon has to be entered with
             // a Ticket.
             LoadRows(a, std::vector{Currency(CurrencyType::Dia, CurrencyCategoryType::Money)});
             LoadRows(a, std::vector{With<DbDungeonMeta>([](auto& r) { r.Id = FieldType::Pet; r.Use = CurrencyType::Dia; })});
         }), "DbDungeonMeta row Pet: Use Dia needs a DbCurrency row of category Ticket"},
        {"pet awakening prices", Links<DbPetAwakeningMaterial>([](const auto& a) {
             // Unlike the awakening row, the price row is named by its own column, so pet 2 may
             // point to a row 8, provided that it exists.
             LoadRows(a, std::vector{With<DbPet>([](auto& r) { r.Id = 2; r.AwakeningMaterial = 8; })});
             LoadRows(a, std::vector<DbPetAwakeningMaterial>{});
         }), "DbPet row 2: no DbPetAwakeningMaterial row 8"},
        {"book currency", Links<DbBook>([](const auto& a) {
             // The book has a currency row of the wrong category. The Normal pet loaded next keeps
             // the rule about pets of each grade quiet.
             LoadRows(a, std::vector{Currency(CurrencyType::NormalBook1, CurrencyCategoryType::Ticket)});
             LoadRows(a, std::vector{With<DbPet>([](auto& r) { r.Grade = GradeType::Normal; })});
             LoadRows(a, std::vector{Book(CurrencyType::NormalBook1, {"Normal:100"})});
         }), "the book kind needs a DbCurrency row of category Book"},
        {"book grades have pets", Links<DbBook>([](const auto& a) {
             LoadRows(a, std::vector{Currency(CurrencyType::NormalBook1, CurrencyCategoryType::Book)});
             LoadRows(a, std::vector{With<DbPet>([](auto& r) { r.Grade = GradeType::Normal; })});
             // The chances add up to 100 and the category is right, but half of them would give a
             // Heroic pet and the pet table holds a Normal one.
             LoadRows(a, std::vector{Book(CurrencyType::NormalBook1, {"Normal:50", "Heroic:50"})});
         }), "gives Heroic pets, and there are none"},
        {"synthesis grades have two pets", Links<DbPetSyncRate>([](const auto& a) {
             // Two Normal pets and one Magic pet: Normal meets the minimum of two pets and Magic
             // falls one short.
             LoadRows(a, std::vector{With<DbPet>([](auto& r) { r.Id = 1; r.Grade = GradeType::Normal; }),
                                     With<DbPet>([](auto& r) { r.Id = 2; r.Grade = GradeType::Normal; }),
                                     With<DbPet>([](auto& r) { r.Id = 3; r.Grade = GradeType::Magic; })});
             std::vector<DbPetSyncRate> rows;
             for (const auto& grade : Utils::EnumMembers<GradeType>()) {
                 rows.push_back(With<DbPetSyncRate>([&](auto& r) {
                     r.Id = 1 + static_cast<int>(grade.value);
                     r.Grade = grade.value;
                     // Magic is the one grade that synthesis can produce here. The higher grades
                     // have no pets at all, and their rate of 0 is what keeps them from being
                     // reported.
                     r.SyncRate = grade.value == GradeType::Magic ? 1 : 0;
                 }));
             }
             LoadRows(a, rows);
         }), "DbPetSyncRate row 2: synthesis can make Magic pets, and fewer than two pets have that grade"},
    });
}

// What the table tool says of one table's CSV source.
std::vector<std::string> ToolFindings(const std::string& className, const std::string& csv) {
    // Uses the declarations the table tool builds from and compiles the CSV text in memory, so no
    // file is read or written.
    for (const auto& table : TableDeclarations()) {
        if (table.schema.className != className) continue;
        std::vector<std::string> findings;
        // Passing the declaration's check along makes the tool run the row rules after parsing, so
        // both kinds of error arrive in one list. The made-up file name serves to label the
        // messages.
        for (const auto& error : platform::nrbf::CompileTable(table.schema, csv, className + ".csv", table.check).errors) {
            findings.push_back(error.ToString());
        }
        return findings;
    }
    // Returned as a finding so that a misspelt class name shows up in the failure text.
    return {"no table " + className};
}

// Covers what can go wrong in the source text itself: patterns that do not compile, names outside
// an enum, a month 13, and lists with too few or too many parts. The last case has sound text and
// breaks a row rule, which shows that the tool applies those rules too.
TEST(DesignRules, TheTableToolRefusesBrokenSources) {
    ExpectEachRuleFails({
        {"forbidden pattern", [] { return ToolFindings("DbForbidden", "Id,Word\n0,(unclosed\n"); }, "pattern '(unclosed' does not compile"},
        {"goto text", [] {
             // The entry 2 gives no loop and quest pair such as 1:10101, so it cannot be read.
             return ToolFindings("DbMainQuest", "Id,ToDo,NameId,Goal,IncreasingGoal,HaveEnd,RewardType,RewardCounts,GoTo\n"
                                                "11001,Attend,1,1,0,false,Dia,1,2\n");
         }, "GoTo '2'"},
        {"goto loop twice", [] {
             // Loops 1 and 2 are fine by themselves, but the third entry names loop 1 again, which
             // would leave two targets for it.
             return ToolFindings("DbMainQuest", "Id,ToDo,NameId,Goal,IncreasingGoal,HaveEnd,RewardType,RewardCounts,GoTo\n"
                                                "11001,Attend,1,1,0,false,Dia,1,1:10101|2:10201|1:10301\n");
         }, "column 'GoTo': loop 1 is named twice"},
        {"start date", [] { return ToolFindings("DbAttendEvent", "Id,StartDate,Duration,RewardIds\n1,2026.13.1,7,1\n"); }, "date '2026.13.1'"},
        {"book grade entry", [] {
             // The grade stands without its chance; the readable form is Normal:50.
             return ToolFindings("DbBook", "Id,NameId,Time,Pet,MinPetCount,MaxPetCount,MinStoneCount,MaxStoneCount\nNormalBook1,1,1,Normal,1,2,1,1\n");
         }, "entry 'Normal' has 1 part(s)"},
        {"book grade name", [] {
             // Two letters are swapped in the grade's name, and an unknown name must be an error
             // and not count as some default grade.
             return ToolFindings("DbBook", "Id,NameId,Time,Pet,MinPetCount,MaxPetCount,MinStoneCount,MaxStoneCount\nNormalBook1,1,1,Nomral:50,1,2,1,1\n");
         }, "'Nomral' is not a member of GradeType"},
        {"reward text", [] { return ToolFindings("DbCoupon", "Id,Rewards\nCODE,Dia:1:2:3\n"); }, "reward 'Dia:1:2:3' has 4 part(s)"},
        {"pass reward text", [] {
             // The reward names Soul, which differs from the pass type SoulPass in the same row,
             // so the rule about the first reward stops it.
             return ToolFindings("DbPassShop", "Id,NameId,PassType,DisplayPrice,Resource,ResourceBg,Rewards,BuyLimit,ProductId,Condition,"
                                               "StartDate,StartDateCal,ResetDay,Mileage\n1,1,SoulPass,p,r,b,Soul:1,1,s,Open,0,2026.1.1,0,0\n");
         }, "the first reward must be the pass SoulPass"},
        {"row rule in the tool", [] { return ToolFindings("DbProfile", "Id,Condition,Goal,Resource\n2,None,0,P\n"); }, "the table has no row 1"},
    });
}

// With the login-order test of the definition tables, which checks the order, this makes the
// whole list: 109 tables, each loaded and counted once.
TEST(ShippedData, LoadsAll109TablesCountingOneStepEachAndPassesEveryRule) {
    // A literal number, because a comparison with the list's own size would still hold after a
    // table was dropped from it.
    ASSERT_EQ(DesignTables().size(), 109u);
    // Earlier tests load small fixtures into the same tables, so the shipped folder is set again
    // and all tables are reloaded before the check.
    engine::Assets::SetRoot(IDLE_ASSET_DIR);
    const int before = DbLoadChecker::I().check();
    LoadDesignTables();
    EXPECT_EQ(before - DbLoadChecker::I().check(), 109);

    // Runs after the complete load, when the tables that the link rules compare are all filled.
    const std::vector<std::string> problems = CheckDesignTables();
    std::string all;
    // Joins the problems into one message, so a failure lists all of them in a single run.
    for (const std::string& problem : problems) all += "\n  " + problem;
    EXPECT_TRUE(problems.empty()) << all;
}

}  // namespace
