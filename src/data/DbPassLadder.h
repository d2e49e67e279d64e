#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/Define.h"
#include "data/DbModel.h"
#include "data/DesignRules.h"
#include "data/RowRules.h"
#include "data/IDbPass.h"

namespace Data {

// The two rewards of a pass row: currency type, item id and count of each.
struct DbPassReward {
    CurrencyType FreeRewardType{};
    std::int32_t FreeRewardValue = 0;
    std::int32_t FreeRewardCounts = 0;
    CurrencyType PremiumRewardType{};
    std::int32_t PremiumRewardValue = 0;
    std::int32_t PremiumRewardCounts = 0;
};

// What the three pass ladders share: a design table of rows that answer IDbPass. The rows of
// one specific pass are consecutive, ordered by goal, with consecutive ids.
template <class T>
class DbPassLadder : public DbModel<T>, public DbPassReward, public IDbPass {
public:
    std::int32_t NextId = 0;

    std::int32_t GetId() const override { return this->Id; }
    CurrencyType GetFreeRewardType() const override { return FreeRewardType; }
    std::int32_t GetFreeRewardValue() const override { return FreeRewardValue; }
    std::int32_t GetFreeRewardCounts() const override { return FreeRewardCounts; }
    CurrencyType GetPremiumRewardType() const override { return PremiumRewardType; }
    std::int32_t GetPremiumRewardValue() const override { return PremiumRewardValue; }
    std::int32_t GetPremiumRewardCounts() const override { return PremiumRewardCounts; }
    std::int32_t GetNextId() const override { return NextId; }

    // Ids run on by one from first, and the rows of each specific pass stand together with their
    // goals climbing, since the pass rules count a row's place as its id minus its pass's first.
    // NextId leads to the end of the ladder.
    static std::vector<RowProblem> CheckLadder(const RowList<T>& rows, std::int32_t first) {
        std::vector<RowProblem> problems = ConsecutiveIds(rows, first);
        Append(problems, ChainEnds<T>(rows, &T::NextId, "NextId"));
        std::set<CurrencyType> seen;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const T& row = *rows[i];
            const CurrencyType specific = row.GetSpecificPassType();
            const auto& passes = Define::passToCurrency.at(row.GetPassType());
            if (std::find(passes.begin(), passes.end(), specific) == passes.end()) {
                problems.push_back({i, "PassType", Utils::EnumToString(specific) + " is no tier of " +
                                                       Utils::EnumToString(row.GetPassType())});
            }
            if (i > 0 && rows[i - 1]->GetSpecificPassType() == specific) {
                if (row.GetGoal() <= rows[i - 1]->GetGoal()) {
                    problems.push_back({i, "", "the goal " + std::to_string(row.GetGoal()) + " is not above the row before"});
                }
            } else if (!seen.insert(specific).second) {
                problems.push_back({i, "PassType", "the rows of " + Utils::EnumToString(specific) + " do not stand together"});
            }
        }
        return problems;
    }

protected:
    // The first row in table order whose goal is above progress, whatever its specific pass.
    static T* FirstAbove(std::int32_t progress) {
        return T::Get([progress](const T& row) { return row.GetGoal() > progress; });
    }

    // The id of the first row of a specific pass, 0 when it has none.
    static std::int32_t FirstIdOf(CurrencyType specific) {
        const T* row = T::Get([specific](const T& candidate) { return candidate.GetSpecificPassType() == specific; });
        return row ? row->Id : 0;
    }
};

}  // namespace Data
