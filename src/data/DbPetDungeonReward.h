#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/IDbDungeonReward.h"
#include "data/RowRules.h"

namespace Data {

// The pet dungeon pays a drawn reward: Counts single draws, each one unit of a category drawn by
// percent from the row's draw table.
class DbPetDungeonReward : public DbModel<DbPetDungeonReward>, public IDbDungeonReward {
public:
    std::int32_t Counts = 0;
    std::vector<DbProbability<CurrencyType>> Probabilities;  // built at load from Probability
    std::vector<DbReward> Rewards;                           // the latest draw
    std::vector<DbReward> FirstRewards;                      // built at load from FirstClearReward
    std::vector<std::string> FirstClearReward;
    std::vector<std::string> Probability;  // "Currency:percent"

    // Also refuses a row whose draws could never hit, which would draw forever.
    void Load() override;

    bool IsRewardStatic() const override { return false; }
    // A new draw into the row's one list, replacing the last.
    const std::vector<DbReward>& GetRewards() override;
    std::int32_t GetRewardCounts() const override { return Counts; }
    const std::vector<DbProbability<CurrencyType>>& GetProbabilities() const override { return Probabilities; }
    std::vector<DbReward> GetFirstClearReward() const override { return FirstRewards; }
    std::int32_t GetMonsterReward() const override;

    static std::vector<RowProblem> CheckRows(const RowList<DbPetDungeonReward>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbPetDungeonReward>& Binding();

private:
    // Whether the row's draws can hit at all.
    bool CanDraw() const;
};

}  // namespace Data
