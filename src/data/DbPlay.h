#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The play tuning values, by kind; readers that need a count or seconds truncate them.
class DbPlay : public DbModel<DbPlay, PlayType> {
public:
    float Value = 0;

    // A row for every kind; the training-ground reset day is a weekday from 0 (Sunday) to 6.
    static std::vector<RowProblem> CheckRows(const RowList<DbPlay>& rows);
    static const platform::nrbf::RowBinding<DbPlay>& Binding();
};

}  // namespace Data
