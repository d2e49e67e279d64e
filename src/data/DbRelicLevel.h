#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The stat value of every relic at a relic level.
class DbRelicLevel : public DbModel<DbRelicLevel> {
public:
    std::vector<std::int32_t> Stat;  // relic k at index k - 1

    std::int32_t GetStat(std::int32_t id) const;

    static std::vector<RowProblem> CheckRows(const RowList<DbRelicLevel>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbRelicLevel>& Binding();
};

}  // namespace Data
