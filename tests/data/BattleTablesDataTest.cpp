// The shipped stage, dungeon, equipment, stat and summon tables against their rules, and each kind
// of broken table caught by the table tool, the data check, or both.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AssetFolder.h"
#include "data/DbDungeonLevels.h"
#include "data/DbMonster.h"
#include "data/DbSkill.h"
#include "data/DbStageLevel.h"
#include "data/DbStageReward.h"
#include "data/DbSummonProbabilities.h"
#include "data/DbTrainingGroundLevel.h"
#include "data/DbWeapon.h"
#include "data/TableLoad.h"
#include "platform/nrbf/TableCompiler.h"
#include "platform/nrbf/TableWriter.h"

namespace {

namespace fs = std::filesystem;
using namespace Data;

// Both paths hang off IDLE_TEST_FIXTURES, which the build must define as the fixture directory.
// The shipped CSV sources are reached by climbing two levels up from it.
const fs::path kSources = fs::path(IDLE_TEST_FIXTURES) / "../../assets/tables";
const fs::path kBroken = fs::path(IDLE_TEST_FIXTURES) / "tables/battle";

// The tables these tests cover, by asset name.
const std::set<std::string> kAssets = {"Monster",
                                       "StageBase",
                                       "StageLevel",
                                       "StageReward",
                                       "Promotion",
                                       "PromotionDungeon",
                                       "AwakeningDungeonLevel",
                                       "SkillGrowthDungeonLevel",
                                       "PetDungeonLevel",
                                       "WeaponGrowthDungeonLevel",
                                       "AccessoryGrowthDungeonLevel",
                                       "TrainingGroundLevel",
                                       "UnlimitedGroundLevel",
                                       "GuildDungeonLevel",
                                       "AwakeningDungeonReward",
                                       "SkillGrowthDungeonReward",
                                       "GuildDungeonReward",
                                       "PetDungeonReward",
                                       "WeaponGrowthDungeonReward",
                                       "AccessoryGrowthDungeonReward",
                                       "TrainingGroundReward",
                                       "UnlimitedGroundReward",
                                       "Weapon",
                                       "Accessory",
                                       "Skill",
                                       "WeaponAwakening",
                                       "AccessoryAwakening",
                                       "SkillAwakening",
                                       "AwakeningMaterial",
                                       "GrowthMaterial",
                                       "CharacterLevel",
                                       "AttackLevel",
                                       "HpLevel",
                                       "CriticalProbabilityLevel",
                                       "CriticalAttackBonusLevel",
                                       "BossAttackBonusLevel",
                                       "AttackBonusLevel",
                                       "HpBonusLevel",
                                       "GoldStat",
                                       "LevelPoint",
                                       "SummonProduct",
                                       "SummonLevel",
                                       "SummonGradeProbability",
                                       "SummonSkillProbability",
                                       "SummonNecklaceProbability",
                                       "SummonNumberProbability",
                                       "SummonRelicProbability"};

// Binary mode hands the table compiler the bytes as stored, line endings included. A file that
// cannot be opened gives an empty text here, not an exception.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Finds a declaration by asset name with a linear search. The result refers into the list behind
// DesignTables(), so callers can hold it by reference without copying the schema. An unknown name
// throws, which fails the test at once instead of letting it go on with the wrong table.
const platform::nrbf::TableDeclaration& Declared(const std::string& asset) {
    for (const DesignTable& table : DesignTables()) {
        if (table.declaration.schema.assetName == asset) return table.declaration;
    }
    throw std::logic_error("no table declared for " + asset);
}

// What the table tool says of one source.
std::vector<std::string> ToolErrors(const fs::path& source) {
    // The file's stem picks the table: Weapon.csv is compiled against the declaration whose asset
    // name is Weapon. A fixture file must therefore carry the exact asset name of the table it
    // stands in for.
    const auto& table = Declared(source.stem().string());
    // Passing table.check makes the compiler apply the table's own rules on top of the column
    // types. WriteUnchecked makes the same call without it.
    const auto compiled =
        platform::nrbf::CompileTable(table.schema, ReadText(source), source.filename().string(), table.check);
    std::vector<std::string> errors;
    for (const auto& error : compiled.errors) errors.push_back(error.ToString());
    return errors;
}

// Problems from the data check start with a class name such as DbStageLevel, while kAssets lists
// asset names such as StageLevel. This set is the bridge between the two and is what the filters
// below compare against.
std::set<std::string> OurClasses() {
    std::set<std::string> classes;
    for (const std::string& asset : kAssets) classes.insert(Declared(asset).schema.className);
    return classes;
}

// Matches a fragment, not a whole line, so an expected text can leave out the file, the row or the
// tail of a message. False for an empty list of lines.
bool AnyContains(const std::vector<std::string>& lines, const std::string& fragment) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

// Puts each line on its own indented row, for the failure messages.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

TEST(ShippedBattleTables, EverySourcePassesTheTableTool) {
    for (const std::string& asset : kAssets) {
        SCOPED_TRACE(asset);
        const auto errors = ToolErrors(kSources / (asset + ".csv"));
        EXPECT_TRUE(errors.empty()) << Lines(errors);
    }
}

TEST(ShippedBattleTables, TheBuiltAssetsPassTheDataCheck) {
    // The asset root is shared by the whole process, so the test sets it itself and does not rely
    // on what ran before.
    engine::Assets::SetRoot(IDLE_ASSET_DIR);
    const std::set<std::string> classes = OurClasses();
    std::vector<std::string> ours;
    for (const std::string& problem : CheckDesignTables()) {
        // A problem reads "class: detail", so the text before the first colon is the class:
        // "DbStageLevel: row 2, ..." gives DbStageLevel. Problems of tables outside kAssets are
        // dropped here. A line without a colon would be compared whole.
        if (classes.contains(problem.substr(0, problem.find(':')))) ours.push_back(problem);
    }
    EXPECT_TRUE(ours.empty()) << Lines(ours);
}

TEST(ShippedBattleTables, AreShapedForPlay) {
    engine::Assets::SetRoot(IDLE_ASSET_DIR);
    LoadDesignTables();
    // A ladder of chapters of 20 stages, each ending with a one-monster boss.
    EXPECT_GE(DbStageLevel::Count(), 300);
    DbStageLevel::ForEach([](const DbStageLevel& stage) {
        // The comparison works both ways: stages 20, 40 and 60 must be bosses, and a boss at stage
        // 21 fails just as a plain stage 40 does.
        EXPECT_EQ(stage.IsBoss(), stage.Id % 20 == 0) << stage.Id;
        if (stage.IsBoss()) {
            EXPECT_EQ(stage.Monsters.size(), 1u) << stage.Id;
        }
        // Stage 1 has no stage before it. Later stages may have less HP than the one before, as
        // after a boss, but must stay above a fifteenth of it: after 3000 HP, 201 passes and 200
        // fails. Looking up Id - 1 relies on ids without gaps, the rule behind the stage-gap case.
        if (stage.Id > 1) {
            EXPECT_GT(stage.MonsterHp, DbStageLevel::Get(stage.Id - 1)->MonsterHp / 15) << stage.Id;
        }
    });
    // Row 32 is also the monster that the monster-no-training-target case reports as missing. The
    // draw is expected to give this id on each run.
    EXPECT_EQ(DbTrainingGroundLevel::Get(1)->GetRandomMonster().Id, 32);
    // One weapon per full grade along the merge line.
    EXPECT_EQ(DbWeapon::Count(), 35);
    // Ties the id to the numeric value of the enum: weapon 1 has the full grade with value 0 and
    // weapon 35 the one with value 34. Reordering the enum or the rows breaks this.
    DbWeapon::ForEach([](const DbWeapon& weapon) { EXPECT_EQ(static_cast<int>(weapon.FullGrade), weapon.Id - 1); });
    // Every grade a skill summon can draw has skills.
    for (const auto& grade : Utils::EnumMembers<GradeType>()) {
        EXPECT_TRUE(DbSkill::GradeToSkills.contains(grade.value)) << grade.name;
    }
    // Dungeon monsters grow with their ladder stage.
    EXPECT_GT(DbAwakeningDungeonLevel::Get(100)->MonsterHp, DbAwakeningDungeonLevel::Get(1)->MonsterHp);
}

// One faulty set of tables and the message fragments it must produce. The fixture is the name of a
// directory under kBroken, and at least one of the two fragments has to be filled for the case to
// prove that the fault is caught.
struct Broken {
    std::string fixture;
    std::string tool;       // what the table tool reports; empty when only other tables show the fault
    std::string dataCheck;  // what the data check reports; empty when a loaded table cannot show it
};

// The two fragments of a case are worded by different checkers: the table tool names a CSV column,
// the data check a class and a row. In stage-spawn-range both complain that a maximum of 3 lies
// below the minimum of 5. They may also report different faults of the same files: for
// weapon-awakening-missing the tool sees the merge line stop at id 2, while the data check sees
// that awakening row 99 does not exist. Changing the wording of a rule means changing the fragment
// here.
const std::vector<Broken> kBrokenCases = {
    {"stage-spawn-range", "column 'MaxSpawnCount': 3 is below the minimum 5",
     "DbStageLevel: row 2, MaxSpawnCount: 3 is below the minimum 5; the maximum is excluded from the draw"},
    {"stage-big-wave-range", "column 'BWMaxSpawnCount': 8 is below the minimum 13",
     "DbStageLevel: row 1, BWMaxSpawnCount: 8 is below the minimum 13"},
    {"stage-no-monsters", "column 'Monsters': no monster; the first is the boss",
     "DbStageLevel: row 1, Monsters: no monster; the first is the boss"},
    {"stage-gap", "ids must run 1, 2, ... in order; expected 3",
     "DbStageLevel: row 4, Id: ids must run 1, 2, ... in order"},
    {"stage-unknown-monster", "", "DbStageLevel: DbStageLevel row 1: monster 99 is not in DbMonster"},
    {"stage-without-reward", "", "DbStageReward: no row for stage 3"},
    {"stage-reward-drops-nothing", "column 'Weapons': empty, though the drop chance is 2%",
     "DbStageReward: row 1, Weapons: empty, though the drop chance is 2%"},
    {"stage-reward-unknown-weapon", "", "DbStageReward: row 1, Weapons: 36 is not in DbWeapon"},
    {"monster-no-training-target", "the table has no row 32, which the training ground spawns",
     "DbMonster: Id: the table has no row 32, which the training ground spawns"},
    {"stage-base-missing-kind", "the table has no row for StageType Training",
     "DbStageBase: Id: the table has no row for StageType Training"},
    {"training-not-rising", "column 'Damage': 200 does not rise above the level before (300)",
     "DbTrainingGroundLevel: row 3, Damage: 200 does not rise above the level before (300)"},
    {"dungeon-missing-stage", "", "DbAwakeningDungeonLevel: row 1: DbStageLevel has no stage 999"},
    {"dungeon-no-first-level", "the table has no row 1, which a new player starts on",
     "DbSkillGrowthDungeonLevel: Id: the table has no row 1, which a new player starts on"},
    {"level-without-reward", "",
     "DbWeaponGrowthDungeonReward: DbWeaponGrowthDungeonReward has no row for level 2 of DbWeaponGrowthDungeonLevel"},
    {"reward-text-extra-colon", "reward 'AwakeningStone:1:2:3' has 4 part(s)", ""},  // reads as 0 Dia
    {"pet-draw-never-hits",
     "column 'Probability': its percents add up to nothing a draw can hit, so its 3 draw(s) would never end",
     "DbPetDungeonReward: row 1: its percents add up to nothing a draw can hit"},
    {"skill-text-missing-piece", "action 'Attack': piece 2 is missing (the text has 1)",
     "DbSkill: piece 2 is missing (the text has 1)"},
    {"skill-text-heal-action", "action 'Heal:30': Heal of DbSkill is not defined value",
     "DbSkill: Heal of DbSkill is not defined value"},
    {"summon-grade-without-skills", "",
     "DbSummonSkillProbability: row 1: Mythic can be drawn, but DbSkill has no skill of that grade"},
    {"weapon-line-ends-early", "the last item merges into id 35, which is missing; only Mythic5 ends the line",
     "DbWeapon: row 34, FullGrade: the last item merges into id 35"},
    {"weapon-full-grade-outside-grade", "column 'FullGrade': Normal1 is not a step of Magic",
     "DbWeapon: row 1, FullGrade: Normal1 is not a step of Magic"},
    {"weapon-unknown-neighbour", "column 'NextId': 7 is neither -1 nor a row",
     "DbWeapon: row 1, NextId: 7 is neither -1 nor a row"},
    {"weapon-chain-loops", "column 'NextId': the chain loops: it comes back to row 1 after 2 step(s)",
     "DbWeapon: row 1, NextId: the chain loops: it comes back to row 1 after 2 step(s) and never reaches -1"},
    {"weapon-material-missing", "", "DbWeapon: DbWeapon row 1: DbAwakeningMaterial row 9 is missing"},
    {"weapon-awakening-missing", "the last item merges into id 2",
     "DbWeaponAwakening: DbWeapon row 1: no DbWeaponAwakening row 99"},
    {"accessory-awakening-missing", "the last item merges into id 2",
     "DbAccessoryAwakening: DbAccessory row 1: no DbAccessoryAwakening row 99"},
    {"skill-awakening-missing", "", "DbSkillAwakening: DbSkill row 1: no DbSkillAwakening row 99"},
    {"skill-material-missing", "", "DbSkill: DbSkill row 1: DbAwakeningMaterial row 98 is missing"},
    {"summon-full-grade-without-weapon", "the last item merges into id 2",
     "DbSummonNumberProbability: Normal2 can be summoned, but DbWeapon has no item of it"},
    {"awakening-list-short", "column 'Levels': has 7 entries; it needs 8, one per awakening count 0 to 7",
     "DbWeaponAwakening: row 1, Levels: has 7 entries; it needs 8"},
    {"awakening-cap-beyond-growth", "",
     "DbWeaponAwakening: DbWeaponAwakening row 1: the cap 999 after 7 awakening(s) is beyond the 300 levels of "
     "DbGrowthMaterial"},
    {"material-short", "",
     "DbAwakeningMaterial: DbAccessory row 1: DbAwakeningMaterial row 1 does not price awakenings 1 to 7"},
    {"growth-stones-short", "column 'Stones': has 34 entries; it needs one per full grade (35)",
     "DbGrowthMaterial: row 1, Stones: has 34 entries"},
    {"gold-stat-without-curve", "column 'Id': StageGoldEarn has no level curve",
     "DbGoldStat: row StageGoldEarn, Id: StageGoldEarn has no level curve"},
    {"gold-stat-missing", "the table has no row for the gold stat HpBonus",
     "DbGoldStat: Id: the table has no row for the gold stat HpBonus"},
    {"bonus-curve-without-level-zero", "ids must run 0, 1, ... in order; expected 0",
     "DbAttackBonusLevel: row 1, Id: ids must run 0, 1"},
    {"character-level-without-one", "ids must run 1, 2, ... in order; expected 1",
     "DbCharacterLevel: row 2, Id: ids must run 1, 2"},
    {"summon-odds-short", "column 'Mythic': the chances add up to 999999, not 1000000",
     "DbSummonGradeProbability: row 1, Mythic: the chances add up to 999999, not 1000000"},
    {"summon-odds-negative", "column 'Mythic': a chance of -10 is below 0",
     "DbSummonGradeProbability: row 1, Mythic: a chance of -10 is below 0"},
    {"summon-steps-missing", "column 'Probability': has 4 entries; a grade has 5 steps",
     "DbSummonNumberProbability: row Rare, Probability: has 4 entries; a grade has 5 steps"},
    {"summon-product-missing", "the table has no row for SummonFullType NecklaceSummon4",
     "DbSummonProduct: Id: the table has no row for SummonFullType NecklaceSummon4"},
    {"summon-level-without-odds", "", "DbSummonLevel: DbSummonSkillProbability has no row for summon level 10"},
    {"relic-odds-missing-grade", "the table has no row for GradeType Mythic",
     "DbSummonRelicProbability: Id: the table has no row for GradeType Mythic"},
    {"summon-reward-unknown-weapon", "", "DbSummonLevel: row 1, WeaponId: 99 is not in DbWeapon"},
};

// The order of directory entries is unspecified, so callers must not depend on it. A missing
// directory makes the iterator throw, which is how a case without its fixture shows up.
std::vector<fs::path> Sources(const std::string& fixture) {
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(kBroken / fixture)) sources.push_back(entry.path());
    return sources;
}

TEST(BrokenBattleTables, EveryFixtureHasItsCase) {
    std::set<std::string> cases;
    for (const Broken& c : kBrokenCases) cases.insert(c.fixture);
    for (const auto& entry : fs::directory_iterator(kBroken)) {
        // Without this, a fixture added to the directory but not to kBrokenCases would never be
        // run and nobody would notice.
        EXPECT_TRUE(cases.contains(entry.path().filename().string())) << entry.path();
    }
    // The set drops repeated names, so equal sizes mean that no fixture is listed twice.
    EXPECT_EQ(cases.size(), kBrokenCases.size());
}

TEST(BrokenBattleTables, TheTableToolRefusesWhatOneTableShows) {
    for (const Broken& c : kBrokenCases) {
        SCOPED_TRACE(c.fixture);
        std::vector<std::string> errors;
        // A fixture may hold several tables. Their errors are pooled, so the case does not have to
        // say which file the message comes from.
        for (const fs::path& source : Sources(c.fixture)) {
            const auto more = ToolErrors(source);
            errors.insert(errors.end(), more.begin(), more.end());
        }
        // An empty fragment is an expectation of its own: the files must then compile without
        // errors. For stage-unknown-monster the stage table is well formed by itself, and only a
        // look into DbMonster shows that monster 99 does not exist. If the tool learns to catch
        // such a fault, its message has to be filled in.
        if (c.tool.empty()) {
            EXPECT_TRUE(errors.empty()) << Lines(errors);
        } else {
            EXPECT_TRUE(AnyContains(errors, c.tool)) << "expected '" << c.tool << "' in" << Lines(errors);
        }
    }
}

// The fixture's tables written as assets, as a stale or hand-made asset would reach the game:
// typed, but without the tool's rules.
void WriteUnchecked(const DataTest::AssetFolder& assets, const fs::path& source) {
    const auto& table = Declared(source.stem().string());
    // Leaving out the check argument keeps the column types but skips the table's rules, so rows
    // that the tool would refuse still get compiled and can reach the loader.
    const auto compiled = platform::nrbf::CompileTable(table.schema, ReadText(source), source.string());
    // The fixture must at least be well typed, or there are no proper rows to write. ASSERT_TRUE
    // returns from the function it stands in, which is why this one returns void. The call to
    // front() runs only on failure, when the list has an error to show.
    ASSERT_TRUE(compiled.errors.empty()) << compiled.errors.front().ToString();
    const auto bytes = platform::nrbf::WriteTable(table.schema, compiled.rows);
    // The asset gets the table's usual name inside the temporary folder, so the normal load picks
    // it up. Truncating replaces an earlier asset of that name.
    std::ofstream out(assets.AssetPath(table.schema.assetName), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The checks of every table here over the tables as loaded.
std::vector<std::string> RunChecks() {
    const std::set<std::string> classes = OurClasses();
    std::vector<std::string> problems;
    for (const DesignTable& table : DesignTables()) {
        // A table may be declared without a check, so the callable is tested before it is called.
        if (!classes.contains(table.name) || !table.check) continue;
        // The class name in front gives these lines the same "class: detail" form as the fragments
        // in kBrokenCases.
        for (const std::string& problem : table.check()) problems.push_back(table.name + ": " + problem);
    }
    return problems;
}

// Loads the fixture's tables over the shipped ones, then checks every table here as the data
// check does; the shipped tables are loaded again afterwards.
std::vector<std::string> CheckWith(const std::string& fixture) {
    // Class names of the tables that the fixture overwrites. The set lives outside the block below
    // because the reload at the end needs it after the folder is gone.
    std::set<std::string> replaced;
    std::vector<std::string> problems;
    {
        // The block sets the lifetime of the folder. Its destructor puts the previous asset root
        // back, and that has to happen before the reload below, which would otherwise read the
        // broken files again. The caller must have set the root to the shipped assets beforehand.
        DataTest::AssetFolder assets;
        // The fixture's files are written in full before the first load, and the loads then follow
        // the order of DesignTables(), not the order of the directory.
        for (const fs::path& source : Sources(fixture)) {
            WriteUnchecked(assets, source);
            replaced.insert(Declared(source.stem().string()).schema.className);
        }
        for (const DesignTable& table : DesignTables()) {
            // Tables outside the fixture have no asset in the temporary folder. They keep the rows
            // loaded earlier and serve as the sound surroundings for the broken ones.
            if (!replaced.contains(table.name)) continue;
            try {
                table.load();
            } catch (const std::exception& error) {
                // A load that throws becomes a problem in the same form as a failed check. A case
                // can thus expect either kind, and the remaining tables are still loaded and
                // checked.
                problems.push_back(table.name + ": " + error.what());
            }
        }
        // Checks run over the covered tables as a group, not just the replaced ones, because a
        // fault may be reported by another table than the one that was changed: a missing row in
        // one shows as a dangling id in its neighbour.
        const auto found = RunChecks();
        problems.insert(problems.end(), found.begin(), found.end());
    }
    for (const DesignTable& table : DesignTables()) {
        // Loaded rows are shared by the whole process, so without this step the next fixture would
        // be checked against the broken tables of this one. No exception is caught here: a shipped
        // table that fails to load ends the test.
        if (replaced.contains(table.name)) table.load();
    }
    return problems;
}

// The shipped rows stop at 30%, so the bounds themselves are checked here on each drop column.
TEST(StageRewardRules, DropChancesRunFromZeroToAHundredInclusive) {
    using Percent = std::int32_t DbStageReward::*;
    // Pairs each column name with a pointer to its member, so one loop body can set the field
    // through row.*field and still compare the reported name.
    for (const auto& [column, field] : {std::pair<const char*, Percent>{"GrowthStoneProbability",
                                                                         &DbStageReward::GrowthStoneProbability},
                                        {"WeaponProbability", &DbStageReward::WeaponProbability},
                                        {"AccessoryProbability", &DbStageReward::AccessoryProbability}}) {
        // Tests the values on both sides of each bound: 0 and 100 pass, -1 and 101 do not.
        for (const auto& [percent, accepted] :
             {std::pair{0, true}, {100, true}, {-1, false}, {101, false}}) {
            DbStageReward row;
            // Both drop lists get an item because a chance above 0 with an empty list is a fault
            // of its own, as in stage-reward-drops-nothing. Without these lines a weapon chance of
            // 100 would be reported although the percent is within its bounds.
            row.Weapons = {1};
            row.Accessories = {1};
            row.*field = percent;
            // Calls the rule directly on one row in memory, so no asset folder or load is needed
            // and the loaded tables stay untouched.
            const auto problems = DbStageReward::CheckRows({&row});
            SCOPED_TRACE(std::string(column) + " " + std::to_string(percent));
            if (accepted) {
                EXPECT_TRUE(problems.empty()) << problems.front().message;
            } else {
                // Stops here when the count is wrong, since reading problems[0] from an empty list
                // would be undefined. The count also shows that one bad percent is reported once.
                ASSERT_EQ(problems.size(), 1u);
                EXPECT_EQ(problems[0].column, column);
                EXPECT_EQ(problems[0].message, std::to_string(percent) + " is not a percent from 0 to 100");
            }
        }
    }
}

TEST(BrokenBattleTables, TheDataCheckNamesTheTableAndRow) {
    // CheckWith replaces just the tables of its fixture and later returns to the root that was set
    // before it. The shipped tables must therefore be loaded, and their root set, before the first
    // case runs.
    engine::Assets::SetRoot(IDLE_ASSET_DIR);
    LoadDesignTables();
    for (const Broken& c : kBrokenCases) {
        // Unlike an empty tool text, which demands that there are no errors, an empty text here
        // skips the case. For reward-text-extra-colon the loaded table gives nothing to look for.
        if (c.dataCheck.empty()) continue;
        SCOPED_TRACE(c.fixture);
        const auto problems = CheckWith(c.fixture);
        EXPECT_TRUE(AnyContains(problems, c.dataCheck)) << "expected '" << c.dataCheck << "' in" << Lines(problems);
    }
    // A table that CheckWith failed to reload would still carry its fixture's fault and show up in
    // this list.
    const auto left = RunChecks();  // the shipped tables are whole again
    EXPECT_TRUE(left.empty()) << Lines(left);
}

}  // namespace
