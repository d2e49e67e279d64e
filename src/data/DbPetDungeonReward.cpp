/*
 * Draws the pet dungeon's random reward and guards that draw against running forever. Load turns
 * the reward and percent texts into parsed lists, empties the texts and refuses a row that can
 * never hit. GetRewards then rolls against the parsed percents until it has Counts hits, adding
 * hits of one currency together. CanDraw is the shared test behind Load, GetRewards and CheckRows,
 * so all three refuse the same rows.
 */
#include "data/DbPetDungeonReward.h"

#include <algorithm>
#include <stdexcept>

#include "data/DbDungeonLevels.h"
#include "data/DbRewardList.h"
#include "data/NotDefinedExceptions.h"
#include "data/WeightedPick.h"
#include "engine/Random.h"

namespace Data {
namespace {

// The roll's upper bound, itself not rolled: a roll is 0 to 99.
constexpr int kPercent = 100;

std::int32_t Percent(const DbProbability<CurrencyType>& entry) { return entry.probability; }

std::string DrawRefusal(std::int32_t counts) {
    return "its percents add up to nothing a draw can hit, so its " + std::to_string(counts) +
           " draw(s) would never end";
}

}  // namespace

const platform::nrbf::RowBinding<DbPetDungeonReward>& DbPetDungeonReward::Binding() {
    static const platform::nrbf::RowBinding<DbPetDungeonReward> binding{
        "DbPetDungeonReward",
        "PetDungeonReward",
        {{"Id", &DbPetDungeonReward::Id},
         {"Counts", &DbPetDungeonReward::Counts},
         {"FirstClearReward", &DbPetDungeonReward::FirstClearReward},
         {"Probability", &DbPetDungeonReward::Probability}}};
    return binding;
}

void DbPetDungeonReward::Load() {
    DbModel::Load();
    ForEach([](DbPetDungeonReward& row) {
        row.Rewards.clear();
        row.FirstRewards = ParseRewards(row.FirstClearReward);
        row.FirstClearReward.clear();
        row.Probabilities.clear();
        for (const std::string& text : row.Probability) row.Probabilities.emplace_back(text);
        row.Probability.clear();
        // Tested only now because CanDraw reads the Probabilities filled just above.
        if (!row.CanDraw())
            throw std::invalid_argument("row " + std::to_string(row.Id) + ": " + DrawRefusal(row.Counts));
    });
}

// A row with no draws passes whatever its percents, since its loop never starts.
bool DbPetDungeonReward::CanDraw() const { return Counts <= 0 || CanPick(Probabilities, Percent); }

// The returned reference is to the row's own list, which the next call clears; a caller that needs
// an earlier draw must copy it.
const std::vector<DbReward>& DbPetDungeonReward::GetRewards() {
    Rewards.clear();
    if (Counts <= 0) return Rewards;
    // Repeated after Load because Counts and Probabilities are public and can change; without a
    // possible hit the loop below would not end.
    if (!CanDraw()) throw std::logic_error("DbPetDungeonReward row " + std::to_string(Id) + ": " + DrawRefusal(Counts));
    // Only a hit advances the count. With percents 30 and 50, rolls 0 to 29 take the first, 30 to
    // 79 the second, and 80 to 99 roll again, so the odds become 3 to 5.
    for (std::int32_t hits = 0; hits < Counts;) {
        const auto hit = PickByRunningSum(Probabilities, engine::Random::Shared().Range(0, kPercent), Percent);
        if (!hit) continue;  // beyond the listed percents: draw again
        const CurrencyType category = Probabilities[*hit].category;
        // One line per currency, in order of first hit: hits A, B, A give A with count 2, then B
        // with count 1.
        const auto line = std::find_if(Rewards.begin(), Rewards.end(),
                                       [&](const DbReward& reward) { return reward.currencyType == category; });
        if (line == Rewards.end()) {
            Rewards.emplace_back(category, 1, 0);
        } else {
            ++line->count;
        }
        ++hits;
    }
    return Rewards;
}

// Always throws, so code working through the interface must not ask this dungeon for a monster
// reward.
std::int32_t DbPetDungeonReward::GetMonsterReward() const {
    throw Exceptions::NotDefinedValueException("Monster Reward of PetDungeonReward");
}

// Rows from a source still hold their texts; loaded rows hold the parsed table.
std::vector<RowProblem> DbPetDungeonReward::CheckRows(const RowList<DbPetDungeonReward>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Works on a copy, so parsing here leaves the checked row untouched. For a loaded row the
        // texts are empty and the copied Probabilities are tested as they are.
        DbPetDungeonReward row = *rows[i];
        try {
            for (const std::string& text : row.Probability) row.Probabilities.emplace_back(text);
        } catch (const std::exception&) {
            continue;  // the text rule reports it
        }
        for (const auto& entry : row.Probabilities) {
            if (entry.probability < 0) {
                problems.push_back(
                    {i, "Probability", "the percent of " + Utils::EnumToString(entry.category) + " is below 0"});
            }
        }
        if (!row.CanDraw()) problems.push_back({i, "Probability", DrawRefusal(row.Counts)});
    }
    return problems;
}

std::vector<std::string> DbPetDungeonReward::CheckLinks() {
    return LevelsWithoutReward<DbPetDungeonLevel, DbPetDungeonReward>();
}

// These text rules report the entries that CheckRows skips when they fail to parse.
DesignTable DbPetDungeonRewardEntry() {
    return RuledTable<DbPetDungeonReward>(
        {{"FirstClearReward", RewardText}, {"Probability", ProbabilityText<CurrencyType>}});
}

}  // namespace Data
