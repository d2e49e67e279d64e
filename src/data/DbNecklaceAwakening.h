#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// A necklace's awakening ladder, keyed by the necklace's id; lists by awakening count.
class DbNecklaceAwakening : public DbModel<DbNecklaceAwakening> {
public:
    std::vector<std::int32_t> Levels;  // the growth-level cap at awakening count a
    std::vector<StatType> Options;     // the stat the a-th awakening adds
    std::vector<std::int32_t> Stats;   // and its value

    static constexpr std::int32_t kMaxAwakening = 7;

    std::int32_t GetLevel(std::int32_t level) const;
    StatType GetOption(std::int32_t level) const;
    std::int32_t GetStat(std::int32_t level) const;

    static std::vector<RowProblem> CheckRows(const RowList<DbNecklaceAwakening>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbNecklaceAwakening>& Binding();
};

}  // namespace Data
