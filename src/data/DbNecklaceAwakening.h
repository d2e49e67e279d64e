#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"

namespace Data {

// A necklace's awakening ladder, keyed by the necklace's id; lists by awakening count.
class DbNecklaceAwakening : public DbModel<DbNecklaceAwakening> {
public:
    std::vector<std::int32_t> Levels;  // the growth-level cap at awakening count a
    std::vector<StatType> Options;     // the stat the a-th awakening adds
    std::vector<std::int32_t> Stats;   // and its value

    std::int32_t GetLevel(std::int32_t level) const { return Levels.at(level); }
    StatType GetOption(std::int32_t level) const { return Options.at(level); }
    std::int32_t GetStat(std::int32_t level) const { return Stats.at(level); }

    static const platform::nrbf::RowBinding<DbNecklaceAwakening>& Binding();
};

}  // namespace Data
