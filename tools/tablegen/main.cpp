// Writes the long, formula-made design tables into a table source folder, so that their curves
// are reviewed as data and changed here:
//   tablegen <assets/tables>
// Stage ladder and rewards, dungeon levels and rewards, weapons and accessories with their
// awakenings, growth materials, the character level curve, the seven stat curves, summon levels
// and their grade odds, and the promotion trial. The other tables of these families (monsters,
// skills, promotion ranks, ...) are written by hand.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives 20 chapters of 20 stages. DungeonTables also caps the stages it refers to at this number.
constexpr int kStages = 400;
constexpr int kStagesPerChapter = 20;
constexpr int kThemes = 10;  // monster sets and backgrounds, repeating by chapter
constexpr int kGrades = 7;
constexpr int kSteps = 5;
// Item ids run from 1 to 35, and (id - 1) / kSteps picks the grade while (id - 1) % kSteps picks
// the step inside it.
constexpr int kFullGrades = kGrades * kSteps;
constexpr int kGrowthLevels = 300;
// Must stay above 1, because SummonTables divides by kSummonLevels - 1.
constexpr int kSummonLevels = 10;

// Indexed by grade from the lowest up. These words also begin each FullGrade cell, such as Magic3.
const char* const kGradeNames[kGrades] = {"Normal", "Magic", "Rare", "Unique", "Heroic", "Legendary", "Mythic"};

// A whole number of any size from a positive real, for curves that outgrow 64 bits.
std::string Whole(long double value) {
    // Adding 0.5 and flooring rounds halves up before printing, so "%.0Lf" has no fraction left to
    // round its own way. The longest number made here, the experience for character level 1000, is
    // about 2.4e20: too large for std::int64_t but far shorter than the buffer.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0Lf", std::floor(value + 0.5L));
    return buffer;
}

// For values known to fit 64 bits; steeper curves go through Whole instead. Halves round away from
// zero.
std::int64_t Round(long double value) { return static_cast<std::int64_t>(std::llround(value)); }

// Packs a list into one cell. The default separator is '|' because the comma already divides
// cells; an empty list gives an empty cell.
std::string Join(const std::vector<std::string>& items, char separator = '|') {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += separator;
        text += items[i];
    }
    return text;
}

// Streams the cells in argument order with commas between them, so the arguments must follow the
// header's columns one for one. Nothing is quoted, hence no cell may contain a comma. Large reals
// are passed as text from Whole, since a stream would print them with six significant digits or an
// exponent.
template <class... Cells>
std::string Row(const Cells&... cells) {
    std::ostringstream line;
    bool first = true;
    ((line << (first ? "" : ",") << cells, first = false), ...);
    return line.str();
}

// Holds the header and rows in memory and writes the file only when the object is destroyed. A
// table therefore reaches the disk at the end of its enclosing scope, which is why callers open a
// block or loop body around each group.
class Table {
public:
    Table(fs::path folder, std::string name, std::string header)
        : path_(std::move(folder) / (std::move(name) + ".csv")), lines_{std::move(header)} {}
    ~Table() {
        // Truncating replaces an earlier table as a whole, so rows edited by hand in a generated
        // file do not survive a run.
        std::ofstream out(path_, std::ios::trunc);
        for (const std::string& line : lines_) out << line << '\n';
        if (!out) std::cerr << "tablegen: could not write " << path_ << '\n';
    }
    // A copy would write the same path a second time when it is destroyed.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    void Add(std::string line) { lines_.push_back(std::move(line)); }

private:
    fs::path path_;
    std::vector<std::string> lines_;
};

// The ladder's monster values at stage s, from 1.
long double StageHp(int s) { return 40.0L * std::pow(1.08L, s - 1); }
// Grows 7% a stage against 8% for hit points, so monsters toughen faster than they hit harder. Hit
// points double about every nine stages, attack about every ten.
long double StageAttack(int s) { return 4.0L * std::pow(1.07L, s - 1); }
long double StagePower(int s) { return 150.0L * std::pow(1.075L, s - 1); }

// Subtracting 1 first keeps a chapter's last stage in its own chapter: stage 20 gives 19 / 20 = 0
// and theme 1, stage 21 gives theme 2. Stage 201 wraps back to theme 1.
int ThemeOfStage(int stage) { return (stage - 1) / kStagesPerChapter % kThemes + 1; }
bool IsBossStage(int stage) { return stage % kStagesPerChapter == 0; }

// Monster ids: three of each theme from 1, the theme's boss from 41.
std::string ThemeMonsters(int theme) {
    // Theme 2 gives 4|5|6 and theme 10 gives 28|29|30, which stays below the boss ids.
    return Join({std::to_string(3 * theme - 2), std::to_string(3 * theme - 1), std::to_string(3 * theme)});
}
std::string ThemeBoss(int theme) { return std::to_string(40 + theme); }

void StageTables(const fs::path& folder) {
    Table levels(folder, "StageLevel",
                 "Id,StageType,MinSpawnCount,MaxSpawnCount,MaxMonsterCount,SpawnCoolTime,BWMinSpawnCount,"
                 "BWMaxSpawnCount,BWSpawnCoolTime,GoalCount,MonsterAttack,MonsterHp,Power,Monsters,Background");
    Table rewards(folder, "StageReward",
                  "Id,Exp,Gold,GrowthStone,GrowthStoneProbability,WeaponProbability,Weapons,AccessoryProbability,"
                  "Accessories,FirstClearReward,FirstClearRewardCounts");
    for (int s = 1; s <= kStages; ++s) {
        const int chapter = (s - 1) / kStagesPerChapter + 1;
        const int theme = ThemeOfStage(s);
        const bool boss = IsBossStage(s);
        if (boss) {
            // The multipliers apply before rounding. At stage 20 the hit points are 172.63 * 15,
            // written as 2589; rounding first would have given 2595.
            levels.Add(Row(s, "Boss", 1, 2, 1, -1, 1, 2, -1, 1, Whole(StageAttack(s) * 2), Whole(StageHp(s) * 15),
                           Whole(StagePower(s) * 1.5L), ThemeBoss(theme), theme));
        } else {
            // The goal grows with the chapter, from 26 in the first to 45 in the twentieth.
            levels.Add(Row(s, "Normal", 3, 6, 15, 3, 8, 13, 1, 25 + chapter, Whole(StageAttack(s)), Whole(StageHp(s)),
                           Whole(StagePower(s)), ThemeMonsters(theme), theme));
        }
        // Each chapter drops the next two full grades, up to Unique5.
        const int first = std::min(chapter, 19);
        // Neighbouring chapters share one item: chapter 1 drops 1|2, chapter 2 drops 2|3, and
        // chapters 19 and 20 both drop 19|20. The numbers are ids written by ItemLine, and the
        // same pair serves weapons and accessories.
        const std::string items = Join({std::to_string(first), std::to_string(first + 1)});
        // Growth stones step up every 40 stages, from 1 at stage 1 to 10 from stage 361 on. Gold
        // rises faster than experience, 7% against 6% a stage.
        rewards.Add(Row(s, Round(8 * std::pow(1.06L, s - 1)), Round(10 * std::pow(1.07L, s - 1)), 1 + (s - 1) / 40, 10,
                        boss ? 30 : 2, items, boss ? 30 : 2, items, "Dia", boss ? 100 : 10));
    }
}

void PromotionTrial(const fs::path& folder) {
    Table trial(folder, "PromotionDungeon",
                "Id,StageType,MinSpawnCount,MaxSpawnCount,MaxMonsterCount,SpawnCoolTime,GoalCount,MonsterAttack,"
                "MonsterHp,Power,Monsters,Background");
    for (int rank = 1; rank <= 10; ++rank) {
        // Rank 10 reaches stage 300, still on the ladder. The values below are finished amounts
        // taken from that stage's curves, not factors as in the ranged dungeons.
        const int stage = 30 * rank;  // the rank's unlock stage
        const int theme = ThemeOfStage(stage);
        trial.Add(Row(rank, "Boss", 1, 2, 1, -1, 1, Whole(StageAttack(stage) * 3), Whole(StageHp(stage) * 40),
                      Whole(StagePower(stage) * 2), ThemeBoss(theme), theme));
    }
}

// Callers fill this with bare braces, so the order of the fields matters. The numbers go into the
// row unchanged, next to the Stage cell they belong with.
struct Factors {
    int attack;
    int hp;
    int power;
};

// A level of a ranged dungeon: Id, StageType, Stage, waves, goal, factors, monsters, background.
std::string RangedLevel(int level, int stage, bool boss, int goal, Factors factors, const std::string& bossMonsters) {
    const int theme = ThemeOfStage(stage);
    // A boss row has a fixed goal of 1 and ignores the goal argument. An empty bossMonsters
    // selects the theme's own boss; a normal row does not read it.
    if (boss) {
        return Row(level, "Boss", stage, 1, 2, 1, -1, 1, factors.attack, factors.hp, factors.power,
                   bossMonsters.empty() ? ThemeBoss(theme) : bossMonsters, theme);
    }
    return Row(level, "Normal", stage, 4, 7, 20, 2, goal, factors.attack, factors.hp, factors.power,
               ThemeMonsters(theme), theme);
}

// Must match the thirteen cells of both rows in RangedLevel.
const char* const kRangedHeader =
    "Id,StageType,Stage,MinSpawnCount,MaxSpawnCount,MaxMonsterCount,SpawnCoolTime,GoalCount,MonsterAttack,"
    "MonsterHp,Power,Monsters,Background";
// Has one SpawnCount column where the ranged header has a minimum and a maximum, so these rows are
// built in place and not by RangedLevel.
const char* const kGrowthHeader =
    "Id,StageType,Stage,SpawnCount,MaxMonsterCount,SpawnCoolTime,GoalCount,MonsterAttack,MonsterHp,Power,"
    "Monsters,Background";

void DungeonTables(const fs::path& folder) {
    constexpr int kLevels = 100;
    {
        Table awakening(folder, "AwakeningDungeonLevel", kRangedHeader);
        Table awakeningReward(folder, "AwakeningDungeonReward", "Id,FirstClearReward,Reward");
        Table skill(folder, "SkillGrowthDungeonLevel", kRangedHeader);
        Table skillReward(folder, "SkillGrowthDungeonReward", "Id,FirstClearReward,Reward");
        Table weapon(folder, "WeaponGrowthDungeonLevel", kGrowthHeader);
        Table weaponReward(folder, "WeaponGrowthDungeonReward", "Id,Reward,MonsterReward");
        Table accessory(folder, "AccessoryGrowthDungeonLevel", kGrowthHeader);
        Table accessoryReward(folder, "AccessoryGrowthDungeonReward", "Id,Reward,MonsterReward");
        Table pet(folder, "PetDungeonLevel",
                  "Id,StageType,MinSpawnCount,MaxSpawnCount,MaxMonsterCount,SpawnCoolTime,GoalCount,MonsterAttack,"
                  "MonsterHp,Power,Monsters,Background");
        Table petReward(folder, "PetDungeonReward", "Id,Counts,FirstClearReward,Probability");
        for (int level = 1; level <= kLevels; ++level) {
            // Spreads 100 levels over the ladder, level 25 pointing at stage 100 and level 100 at
            // stage 400. The cap takes effect only if there are more levels or fewer stages.
            const int stage = std::min(kStages, 4 * level);
            const int theme = ThemeOfStage(stage);
            awakening.Add(RangedLevel(level, stage, false, 60, {10000, 12000, 11000}, ""));
            awakeningReward.Add(Row(level, "Dia:100|AwakeningStone:" + std::to_string(20 + 2 * level),
                                    "AwakeningStone:" + std::to_string(10 + level)));
            skill.Add(RangedLevel(level, stage, false, 50, {9000, 15000, 11000}, ""));
            skillReward.Add(Row(level, "Dia:100", "SkillGrowthStone:" + std::to_string(100 + 20 * level)));
            weapon.Add(Row(level, "Normal", stage, 5, 20, 2, 100, 8000, 8000, 10000, ThemeMonsters(theme), theme));
            weaponReward.Add(Row(level, "WeaponGrowthStone:" + std::to_string(1000 + 200 * level), 10 + 2 * level));
            // Always fought as a boss: one big monster.
            accessory.Add(Row(level, "Normal", stage, 1, 1, -1, 1, 15000, 300000, 12000, ThemeBoss(theme), theme));
            accessoryReward.Add(
                Row(level, "AccessoryGrowthStone:" + std::to_string(1000 + 200 * level), 500 + 100 * level));
            // The pet dungeon's values are absolute.
            pet.Add(Row(level, "Normal", 3, 6, 15, 2, 40, Whole(StageAttack(stage) * 1.2L),
                        Whole(StageHp(stage) * 1.2L), Whole(StagePower(stage) * 1.2L), "31|" + ThemeMonsters(theme),
                        theme));
            // The first number grows by one every ten levels, from 3 at level 1 to 13 at level
            // 100.
            petReward.Add(Row(level, 3 + level / 10, "Dia:100", "PetGrowthStone:70|Dia:20|NormalBook1:10"));
        }
    }
    {
        Table unlimited(folder, "UnlimitedGroundLevel", kRangedHeader);
        Table unlimitedReward(folder, "UnlimitedGroundReward", "Id,RewardType,RewardCount,RewardId");
        for (int level = 1; level <= 300; ++level) {
            // Bosses come every ten levels here, not every twenty as in IsBossStage. Level 10
            // therefore meets the boss of theme 1, with ten times the hit point factor.
            const bool boss = level % 10 == 0;
            unlimited.Add(RangedLevel(level, level, boss, 30, {13000, boss ? 130000 : 13000, 13000}, ""));
            unlimitedReward.Add(Row(level, "Dia", boss ? 100 : 10, 0));
        }
    }
    {
        Table guild(folder, "GuildDungeonLevel", kRangedHeader);
        Table guildReward(folder, "GuildDungeonReward", "Id,FirstClearReward,Reward");
        for (int level = 1; level <= 50; ++level) {
            // Monster 51 takes the place of the theme's boss on each level, while the background
            // still follows the stage: level 3 points at stage 24 and shows theme 2.
            guild.Add(RangedLevel(level, std::min(kStages, 8 * level), true, 1, {20000, 2000000, 20000}, "51"));
            guildReward.Add(Row(level, "GuildGold:500", "GuildGold:" + std::to_string(100 + 20 * level)));
        }
    }
    {
        Table training(folder, "TrainingGroundLevel", "Id,Damage,Background");
        Table trainingReward(folder, "TrainingGroundReward", "Id,RewardType,RewardCount,RewardId");
        for (int level = 1; level <= 200; ++level) {
            // Starts at 500 and rises 12% a level, doubling about every six.
            training.Add(Row(level, Whole(500 * std::pow(1.12L, level - 1)), "Training"));
            if (level % 10 == 0) {
                trainingReward.Add(Row(level, "AwakeningStone", 50, 0));
            } else {
                trainingReward.Add(Row(level, "Dia", 20, 0));
            }
        }
    }
}

// One item line over all full grades: a row per item, its awakening row and the grade's material.
void ItemLine(const fs::path& folder, const std::string& kind, const std::string& stat, int nameBase,
              const std::vector<std::string>& awakeningOptions) {
    Table items(folder, kind,
                "Id,NameId,Grade,FullGrade,Equip" + stat + ",EquipGrowth" + stat + ",Own" + stat + ",OwnGrowth" + stat +
                    ",Resource,Awakening,AwakeningMaterial,PrevId,NextId");
    Table awakenings(folder, kind + "Awakening", "Id,Levels,Options,Stats");
    for (int id = 1; id <= kFullGrades; ++id) {
        const int full = id - 1;
        const int grade = full / kSteps;
        const std::string fullGrade = std::string(kGradeNames[grade]) + std::to_string(full % kSteps + 1);
        // Each full grade is 35% above the one before. Id 8 has full = 7, so it is Magic3 with
        // equip 817, own 272, and growths of 40 and 13 after integer division.
        const std::int64_t equip = Round(100 * std::pow(1.35L, full));
        const std::int64_t own = equip / 3;
        // The growth cells are held to at least 1, so a smaller base value could not leave an item
        // without growth. PrevId and NextId chain the items, with -1 at both ends.
        items.Add(Row(id, nameBase + id, kGradeNames[grade], fullGrade, equip, std::max<std::int64_t>(1, equip / 20),
                      own, std::max<std::int64_t>(1, own / 20), kind + "_" + std::to_string(id), id, grade + 1,
                      id == 1 ? -1 : id - 1, id == kFullGrades ? -1 : id + 1));
        std::vector<std::string> levels;
        // Levels, options and stats are matched by position, eight of each. This "0" belongs to
        // the leading "None", so awakeningOptions must hold eight names starting with it.
        std::vector<std::string> stats{"0"};
        for (int a = 0; a <= 7; ++a) levels.push_back(std::to_string(100 + 20 * a));
        for (int a = 1; a <= 7; ++a) stats.push_back(std::to_string((grade + 1) * 10 * a));
        awakenings.Add(Row(id, Join(levels), Join(awakeningOptions), Join(stats)));
    }
}

void EquipmentTables(const fs::path& folder) {
    // The two name bases lie far enough apart that 410001 to 410035 and 420001 to 420035 cannot
    // meet.
    ItemLine(folder, "Weapon", "Attack", 410000,
             {"None", "AttackBonus", "CriticalAttackBonus", "AttackBonus", "BossAttackBonus", "AttackBonus",
              "CriticalAttackBonus", "FinalAttackBonus"});
    ItemLine(
        folder, "Accessory", "Hp", 420000,
        {"None", "HpBonus", "FinalHpBonus", "HpBonus", "AttackBonus", "HpBonus", "FinalHpBonus", "FinalAttackBonus"});

    Table growth(folder, "GrowthMaterial", "Id,Stones");
    for (int level = 1; level <= kGrowthLevels; ++level) {
        std::vector<std::string> stones;
        for (int full = 0; full < kFullGrades; ++full) {
            // Position full in the list belongs to item id full + 1. The cost rises 15% per full
            // grade and 3% per growth level.
            stones.push_back(std::to_string(Round(10 * std::pow(1.15L, full) * std::pow(1.03L, level - 1))));
        }
        growth.Add(Row(level, Join(stones)));
    }
}

void CharacterTables(const fs::path& folder) {
    {
        Table level(folder, "CharacterLevel", "Id,NeedExp,Reward,RewardCount");
        for (int l = 1; l <= 1000; ++l) {
            // Level 1 is the starting level and costs nothing; the curve begins at level 2 with
            // 20, then 21. Each fiftieth level pays 5 points instead of 1.
            level.Add(Row(l, l == 1 ? "0" : Whole(20 * std::pow(1.045L, l - 2)), "LevelPoint", l % 50 == 0 ? 5 : 1));
        }
    }
    // One stat table: its file name, its inclusive range of levels, the value at a level and the
    // two numbers of its cost curve.
    struct Curve {
        const char* name;
        int first;
        int last;
        std::function<std::int64_t(int)> value;
        long double costBase;
        long double costGrowth;
    };
    // The three curves that start at level 0 are bonuses worth 0 there; the others already have a
    // value at level 1. Critical probability ends at 1000, which is 100%.
    const std::vector<Curve> curves = {
        {"AttackLevel", 1, 5000, [](int l) { return 20 + 5 * std::int64_t(l - 1); }, 10, 1.004L},
        {"HpLevel", 1, 5000, [](int l) { return 200 + 50 * std::int64_t(l - 1); }, 10, 1.004L},
        {"CriticalProbabilityLevel", 1, 1000, [](int l) { return std::int64_t(l); }, 50,
         1.008L},  // tenths of a percent
        {"CriticalAttackBonusLevel", 1, 2000, [](int l) { return 1000 + 10 * std::int64_t(l - 1); }, 50, 1.005L},
        {"BossAttackBonusLevel", 0, 1000, [](int l) { return 10 * std::int64_t(l); }, 200, 1.008L},
        {"AttackBonusLevel", 0, 2000, [](int l) { return 5 * std::int64_t(l); }, 500, 1.005L},
        {"HpBonusLevel", 0, 2000, [](int l) { return 5 * std::int64_t(l); }, 500, 1.005L},
    };
    for (const Curve& curve : curves) {
        Table table(folder, curve.name, "Id,Value,SpendCount");
        for (int l = curve.first; l <= curve.last; ++l) {
            // The linear 5 * l makes early costs climb: without it AttackLevel would stay at 10
            // through level 12. The exponential part takes over at high levels.
            table.Add(Row(l, curve.value(l), Whole(curve.costBase * std::pow(curve.costGrowth, l) + 5 * l)));
        }
    }
}

// Grade odds that shift from the low grades toward the high ones as the summon level rises; each
// row is a full million, the remainder going to Normal.
void SummonTables(const fs::path& folder) {
    // Both lists need exactly six entries, Magic to Mythic, since the row below reads chances[0]
    // to chances[5]. Normal has no entry because it is whatever remains.
    struct Odds {
        const char* name;
        std::vector<int> first;  // per grade from Magic, at level 1
        std::vector<int> last;   // at the last level
    };
    const std::vector<Odds> odds = {
        {"SummonGradeProbability", {250000, 90000, 20000, 3000, 300, 10}, {300000, 200000, 80000, 20000, 3000, 200}},
        {"SummonSkillProbability", {250000, 80000, 15000, 2000, 200, 10}, {300000, 180000, 70000, 15000, 2000, 150}},
        {"SummonNecklaceProbability", {250000, 80000, 15000, 2000, 200, 10}, {300000, 180000, 70000, 15000, 2000, 150}},
    };
    for (const Odds& table : odds) {
        Table out(folder, table.name, "Id,Normal,Magic,Rare,Unique,Heroic,Legendary,Mythic");
        for (int level = 1; level <= kSummonLevels; ++level) {
            // Runs from 0 at level 1 to 1 at the last level. Without the cast, integer division
            // would give 0 for each level but the last.
            const long double t = (level - 1) / static_cast<long double>(kSummonLevels - 1);
            std::vector<std::int64_t> chances;
            std::int64_t rest = 1'000'000;
            for (std::size_t g = 0; g < table.first.size(); ++g) {
                chances.push_back(Round(table.first[g] + (table.last[g] - table.first[g]) * t));
                // Subtracting the rounded chance, not the exact one, keeps the row's sum at
                // precisely a million. For SummonGradeProbability, Normal falls from 636690 at
                // level 1 to 396800 at level 10.
                rest -= chances.back();
            }
            out.Add(Row(level, rest, chances[0], chances[1], chances[2], chances[3], chances[4], chances[5]));
        }
    }
    Table levels(folder, "SummonLevel",
                 "Id,NeedExp,SkillNeedExp,NecklaceNeedExp,WeaponId,WeaponCount,AccessoryId,AccessoryCount,SkillId,"
                 "SkillCount");
    for (int level = 1; level <= kSummonLevels; ++level) {
        // The last level has nothing to reach, so it needs 0. Before it the need grows with the
        // square, from 500 to 40500 at level 9.
        const int need = level == kSummonLevels ? 0 : 500 * level * level;
        // Picks the third step of a grade: level 1 gives id 3 (Normal3), levels 2 and 3 give 8
        // (Magic3), level 10 gives 28 (Legendary3).
        const int item = 5 * (level / 2) + 3;  // a better item every other level
        // Every third level names a skill whose id equals the level, with count 1; the others
        // write id 0 and 500 * level. Level 6 ends in 6,1 and level 7 in 0,3500.
        levels.Add(Row(level, need, need, need, item, 1 + level / 3, item, 1 + level / 3,
                       level % 3 == 0 ? level / 3 * 3 : 0, level % 3 == 0 ? 1 : 500 * level));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The folder must already exist, because Table opens files but creates no directories. The
    // count is tested first so that argv[1] is read only when it was given.
    if (argc != 2 || !fs::is_directory(argv[1])) {
        std::cerr << "usage: tablegen <table source folder>\n";
        return 2;
    }
    const fs::path folder = argv[1];
    // These calls share no state and write different files, so their order is free. Each one's
    // tables are destroyed, and so written, before it returns.
    StageTables(folder);
    PromotionTrial(folder);
    DungeonTables(folder);
    EquipmentTables(folder);
    CharacterTables(folder);
    SummonTables(folder);
    std::cout << "tablegen: tables written to " << folder.string() << '\n';
    return 0;
}
