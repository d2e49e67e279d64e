#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// Settings of each kind of stage.
class DbStageBase : public DbModel<DbStageBase, StageType> {
public:
    std::int32_t TimeLimit = 0;  // seconds a run may last; negative for no limit
    bool IsCenterSpawn = false;  // spawn from the field's centre spawner

    static std::vector<RowProblem> CheckRows(const RowList<DbStageBase>& rows) { return EveryMemberKeyed(rows); }
    static const platform::nrbf::RowBinding<DbStageBase>& Binding();
};

}  // namespace Data
