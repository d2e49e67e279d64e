/*
 * Binds the dungeon reward tables and picks the text rules that go with each of them. The tables
 * come in three shapes: clear and first-clear texts, clear texts with an amount per kill, and a
 * single reward held in plain columns. For the first two, Load turns the texts into reward lines
 * and empties them, so later readers must use the built lists.
 */
#include "data/DbDungeonRewards.h"

namespace Data {

const platform::nrbf::RowBinding<DbAwakeningDungeonReward>& DbAwakeningDungeonReward::Binding() {
    static const auto binding = MakeBinding("DbAwakeningDungeonReward", "AwakeningDungeonReward");
    return binding;
}

const platform::nrbf::RowBinding<DbSkillGrowthDungeonReward>& DbSkillGrowthDungeonReward::Binding() {
    static const auto binding = MakeBinding("DbSkillGrowthDungeonReward", "SkillGrowthDungeonReward");
    return binding;
}

const platform::nrbf::RowBinding<DbGuildDungeonReward>& DbGuildDungeonReward::Binding() {
    static const auto binding = MakeBinding("DbGuildDungeonReward", "GuildDungeonReward");
    return binding;
}

const platform::nrbf::RowBinding<DbWeaponGrowthDungeonReward>& DbWeaponGrowthDungeonReward::Binding() {
    static const auto binding = MakeBinding("DbWeaponGrowthDungeonReward", "WeaponGrowthDungeonReward");
    return binding;
}

const platform::nrbf::RowBinding<DbAccessoryGrowthDungeonReward>& DbAccessoryGrowthDungeonReward::Binding() {
    static const auto binding = MakeBinding("DbAccessoryGrowthDungeonReward", "AccessoryGrowthDungeonReward");
    return binding;
}

const platform::nrbf::RowBinding<DbTrainingGroundReward>& DbTrainingGroundReward::Binding() {
    // The two ground tables bind type, count and id directly, so they need no parsing step after
    // the base load.
    static const auto binding = MakeBinding("DbTrainingGroundReward", "TrainingGroundReward");
    return binding;
}

const platform::nrbf::RowBinding<DbUnlimitedGroundReward>& DbUnlimitedGroundReward::Binding() {
    static const auto binding = MakeBinding("DbUnlimitedGroundReward", "UnlimitedGroundReward");
    return binding;
}
namespace {

// The names are those that MakeBinding gives the text columns, so renaming a column means changing
// both places. These lists are built during start-up, so the entry functions below must not be
// called from another file's static initialiser.
const std::vector<TextColumnRule> kClearAndFirstClear{{"FirstClearReward", RewardText}, {"Reward", RewardText}};
const std::vector<TextColumnRule> kClear{{"Reward", RewardText}};
}  // namespace

DesignTable DbAwakeningDungeonRewardEntry() {
    return RuledTable<DbAwakeningDungeonReward>(kClearAndFirstClear);
}

DesignTable DbSkillGrowthDungeonRewardEntry() {
    return RuledTable<DbSkillGrowthDungeonReward>(kClearAndFirstClear);
}

DesignTable DbGuildDungeonRewardEntry() {
    return RuledTable<DbGuildDungeonReward>(kClearAndFirstClear);
}

// Growth rewards have no FirstClearReward column, hence the shorter rule list.
DesignTable DbWeaponGrowthDungeonRewardEntry() {
    return RuledTable<DbWeaponGrowthDungeonReward>(kClear);
}

DesignTable DbAccessoryGrowthDungeonRewardEntry() {
    return RuledTable<DbAccessoryGrowthDungeonReward>(kClear);
}

// No text rules are passed, as the reward is an enum and two numbers.
DesignTable DbTrainingGroundRewardEntry() {
    return RuledTable<DbTrainingGroundReward>();
}

DesignTable DbUnlimitedGroundRewardEntry() {
    return RuledTable<DbUnlimitedGroundReward>();
}

}  // namespace Data
