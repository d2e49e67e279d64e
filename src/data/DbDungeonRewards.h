#pragma once

// The reward tables of the dungeons, one row per dungeon level. The pet dungeon's, which draws
// its reward, is DbPetDungeonReward.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/DbDungeonLevels.h"
#include "data/DbModel.h"
#include "data/DbRewardList.h"
#include "data/DbTrainingGroundLevel.h"
#include "data/IDbDungeonReward.h"
#include "data/NotDefinedExceptions.h"
#include "data/RowRules.h"

namespace Data {

// Where the level table loads before the reward table, every level has its reward row.
template <class T, class Levels>
struct LevelRewardLinks {
    static std::vector<std::string> CheckLinks() requires(!std::is_void_v<Levels>) {
        return LevelsWithoutReward<Levels, T>();
    }
};

// A clear reward fixed by its texts, as every dungeon reward but the pet dungeon's has.
template <class T, class Levels>
class FixedDungeonReward : public DbModel<T>, public IDbDungeonReward, public LevelRewardLinks<T, Levels> {
public:
    std::vector<DbReward> Rewards;  // built at load from Reward
    std::vector<std::string> Reward;

    bool IsRewardStatic() const override { return true; }
    const std::vector<DbReward>& GetRewards() override { return Rewards; }
    std::int32_t GetRewardCounts() const override {
        throw Exceptions::NotDefinedValueException("RewardCounts of " + T::Binding().Schema().className);
    }
    const std::vector<DbProbability<CurrencyType>>& GetProbabilities() const override {
        throw Exceptions::NotDefinedValueException("Probabilities of " + T::Binding().Schema().className);
    }

protected:
    // The texts as reward lines; the texts are emptied.
    static std::vector<DbReward> Take(std::vector<std::string>& texts) {
        std::vector<DbReward> rewards = ParseRewards(texts);
        texts.clear();
        return rewards;
    }
};

// A clear reward and a first-clear reward.
template <class T, class Levels>
class StaticDungeonReward : public FixedDungeonReward<T, Levels> {
public:
    std::vector<DbReward> FirstRewards;  // built at load from FirstClearReward
    std::vector<std::string> FirstClearReward;

    void Load() override {
        DbModel<T>::Load();
        T::ForEach([](T& row) {
            row.FirstRewards = StaticDungeonReward::Take(row.FirstClearReward);
            row.Rewards = StaticDungeonReward::Take(row.Reward);
        });
    }

    std::vector<DbReward> GetFirstClearReward() const override { return FirstRewards; }
    std::int32_t GetMonsterReward() const override {
        throw Exceptions::NotDefinedValueException("Monster Reward of " + T::Binding().Schema().assetName);
    }

    static platform::nrbf::RowBinding<T> MakeBinding(std::string className, std::string assetName) {
        return {std::move(className),
                std::move(assetName),
                {{"Id", &T::Id}, {"FirstClearReward", &T::FirstClearReward}, {"Reward", &T::Reward}}};
    }
};

// A clear reward that grows by a fixed amount per kill; no first-clear reward.
template <class T, class Levels>
class GrowthDungeonReward : public FixedDungeonReward<T, Levels> {
public:
    std::int32_t MonsterReward = 0;  // added to the first line per monster killed

    void Load() override {
        DbModel<T>::Load();
        T::ForEach([](T& row) { row.Rewards = GrowthDungeonReward::Take(row.Reward); });
    }

    // A new list each time, so a caller adding to it changes nothing here.
    std::vector<DbReward> GetFirstClearReward() const override { return {}; }
    std::int32_t GetMonsterReward() const override { return MonsterReward; }

    static platform::nrbf::RowBinding<T> MakeBinding(std::string className, std::string assetName) {
        return {std::move(className),
                std::move(assetName),
                {{"Id", &T::Id}, {"Reward", &T::Reward}, {"MonsterReward", &T::MonsterReward}}};
    }
};

// What reaching a level of the training or unlimited ground pays once.
template <class T, class Levels>
class GroundReward : public DbModel<T>, public LevelRewardLinks<T, Levels> {
public:
    CurrencyType RewardType{};
    std::int32_t RewardCount = 0;
    std::int32_t RewardId = 0;  // the item's id when RewardType is an item kind

    static platform::nrbf::RowBinding<T> MakeBinding(std::string className, std::string assetName) {
        return {std::move(className),
                std::move(assetName),
                {{"Id", &T::Id},
                 {"RewardType", &T::RewardType},
                 {"RewardCount", &T::RewardCount},
                 {"RewardId", &T::RewardId}}};
    }
};

// Its levels load after it and check the pairing.
class DbAwakeningDungeonReward : public StaticDungeonReward<DbAwakeningDungeonReward, void> {
public:
    static const platform::nrbf::RowBinding<DbAwakeningDungeonReward>& Binding();
};

class DbSkillGrowthDungeonReward : public StaticDungeonReward<DbSkillGrowthDungeonReward, DbSkillGrowthDungeonLevel> {
public:
    static const platform::nrbf::RowBinding<DbSkillGrowthDungeonReward>& Binding();
};

// Loaded with the others, though nothing reads it yet.
class DbGuildDungeonReward : public StaticDungeonReward<DbGuildDungeonReward, DbGuildDungeonLevel> {
public:
    static const platform::nrbf::RowBinding<DbGuildDungeonReward>& Binding();
};

class DbWeaponGrowthDungeonReward
    : public GrowthDungeonReward<DbWeaponGrowthDungeonReward, DbWeaponGrowthDungeonLevel> {
public:
    static const platform::nrbf::RowBinding<DbWeaponGrowthDungeonReward>& Binding();
};

class DbAccessoryGrowthDungeonReward
    : public GrowthDungeonReward<DbAccessoryGrowthDungeonReward, DbAccessoryGrowthDungeonLevel> {
public:
    static const platform::nrbf::RowBinding<DbAccessoryGrowthDungeonReward>& Binding();
};

// Keyed by training level.
class DbTrainingGroundReward : public GroundReward<DbTrainingGroundReward, DbTrainingGroundLevel> {
public:
    static const platform::nrbf::RowBinding<DbTrainingGroundReward>& Binding();
};

// Keyed by unlimited-ground stage.
class DbUnlimitedGroundReward : public GroundReward<DbUnlimitedGroundReward, DbUnlimitedGroundLevel> {
public:
    static const platform::nrbf::RowBinding<DbUnlimitedGroundReward>& Binding();
};

}  // namespace Data
