/*
 * Binds the StageReward asset to DbStageReward and checks it in two ways. CheckRows looks at the
 * values inside each row of the given list: percents in range, and something to pick where a drop
 * can happen. CheckLinks compares the stored rows with the stage, weapon and accessory tables, so
 * those must hold their rows before it runs. Both collect all their findings instead of stopping
 * at the first.
 */
#include "data/DbStageReward.h"

#include "data/DbAccessory.h"
#include "data/DbStageLevel.h"
#include "data/DbWeapon.h"

namespace Data {

const platform::nrbf::RowBinding<DbStageReward>& DbStageReward::Binding() {
    static const platform::nrbf::RowBinding<DbStageReward> binding{
        "DbStageReward",
        "StageReward",
        {{"Id", &DbStageReward::Id},
         {"Exp", &DbStageReward::Exp},
         {"Gold", &DbStageReward::Gold},
         {"GrowthStone", &DbStageReward::GrowthStone},
         {"GrowthStoneProbability", &DbStageReward::GrowthStoneProbability},
         {"WeaponProbability", &DbStageReward::WeaponProbability},
         {"Weapons", &DbStageReward::Weapons},
         {"AccessoryProbability", &DbStageReward::AccessoryProbability},
         {"Accessories", &DbStageReward::Accessories},
         {"FirstClearReward", &DbStageReward::FirstClearReward},
         {"FirstClearRewardCounts", &DbStageReward::FirstClearRewardCounts}}};
    return binding;
}

namespace {

// Both ends are allowed: 0 and 100 give an empty list, while -1 or 101 gives one finding that
// names the column.
std::vector<RowProblem> CheckPercent(std::size_t row, std::int32_t percent, const std::string& column) {
    if (percent >= 0 && percent <= 100) return {};
    return {{row, column, std::to_string(percent) + " is not a percent from 0 to 100"}};
}

// A drop that can happen must have something to pick.
std::vector<RowProblem> CheckDrop(std::size_t row, std::int32_t percent, const std::vector<std::int32_t>& items,
                                  const std::string& column) {
    // A chance of 0 needs no items, and a negative one is already reported by CheckPercent. A
    // chance of 25 with an empty list is reported.
    if (percent <= 0 || !items.empty()) return {};
    return {{row, column, "empty, though the drop chance is " + std::to_string(percent) + "%"}};
}

// Item is the table class the ids refer to; its Have answers the lookup and its binding supplies
// the name for the message. An id listed twice is reported twice.
template <class Item>
void MissingItems(const DbStageReward& row, const std::vector<std::int32_t>& items, const char* column,
                  std::vector<std::string>& problems) {
    for (std::int32_t item : items) {
        if (!Item::Have(item)) {
            problems.push_back("row " + std::to_string(row.Id) + ", " + column + ": " + std::to_string(item) +
                               " is not in " + Item::Binding().Schema().className);
        }
    }
}

}  // namespace

// A finding carries the row's position in the list, not its Id. GrowthStoneProbability gets no
// CheckDrop because it has no item list beside it.
std::vector<RowProblem> DbStageReward::CheckRows(const RowList<DbStageReward>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DbStageReward& row = *rows[i];
        Append(problems, CheckPercent(i, row.GrowthStoneProbability, "GrowthStoneProbability"));
        Append(problems, CheckPercent(i, row.WeaponProbability, "WeaponProbability"));
        Append(problems, CheckPercent(i, row.AccessoryProbability, "AccessoryProbability"));
        Append(problems, CheckDrop(i, row.WeaponProbability, row.Weapons, "Weapons"));
        Append(problems, CheckDrop(i, row.AccessoryProbability, row.Accessories, "Accessories"));
    }
    return problems;
}

std::vector<std::string> DbStageReward::CheckLinks() {
    std::vector<std::string> problems;
    // Rewards are keyed by stage number, so the stage's Id is looked up directly in this table.
    // The check runs from stages to rewards; a reward row without a stage is not reported.
    DbStageLevel::ForEach([&](const DbStageLevel& stage) {
        if (!Have(stage.Id)) problems.push_back("no row for stage " + std::to_string(stage.Id));
    });
    ForEach([&](const DbStageReward& row) {
        MissingItems<DbWeapon>(row, row.Weapons, "Weapons", problems);
        MissingItems<DbAccessory>(row, row.Accessories, "Accessories", problems);
    });
    return problems;
}

DesignTable DbStageRewardEntry() {
    return RuledTable<DbStageReward>();
}

}  // namespace Data
