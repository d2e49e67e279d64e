#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The main quest chain: consecutive ids from 11001; after the last it starts again at 11001 with
// the loop count raised by one.
class DbMainQuest : public DbModel<DbMainQuest> {
public:
    static constexpr std::int32_t kFirstId = 11001;

    QuestType ToDo{};
    std::int32_t NameId = 0;
    std::int32_t Goal = 0;
    std::int32_t IncreasingGoal = 0;  // added to the goal on each further loop
    bool HaveEnd = false;
    CurrencyType RewardType{};
    std::int32_t RewardCounts = 0;
    std::map<std::int32_t, std::int32_t> GoToGuide;  // loop count from 0 -> guide quest; from GoTo
    std::vector<std::string> GoTo;                   // "a:b": on the a-th loop (from 1) go to guide quest b

    void Load() override;

    // The goal on loop count loop (from 0).
    std::int32_t GetGoal(std::int32_t loop) const { return Goal + loop * IncreasingGoal; }

    // The table tool's rule for a GoTo text.
    static std::optional<std::string> GoToText(std::string_view text);

    static std::vector<RowProblem> CheckRows(const RowList<DbMainQuest>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbMainQuest>& Binding();
};

}  // namespace Data
