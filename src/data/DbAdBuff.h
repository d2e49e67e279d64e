#pragma once

#include <cstdint>
#include <string>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The advertisement-paid buffs, one row per kind.
class DbAdBuff : public DbModel<DbAdBuff, AdBuffType> {
public:
    StatType BuffType{};  // the stat the buff raises
    std::int32_t NameId = 0;
    std::int32_t Buff = 0;      // by how much
    std::int32_t Duration = 0;  // seconds one use lasts
    std::int32_t LimitPerDay = 0;
    std::int32_t DescriptionId = 0;
    std::string Resource;
    std::string MainResource;
    std::string RewardResource;

    static std::vector<RowProblem> CheckRows(const RowList<DbAdBuff>& rows);
    static const platform::nrbf::RowBinding<DbAdBuff>& Binding();
};

}  // namespace Data
