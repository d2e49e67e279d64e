#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The titles, earned by counting deeds, level by level.
class DbTitle : public DbModel<DbTitle> {
public:
    QuestType ToDo{};
    std::vector<std::int32_t> Goal;  // the count each title level needs
    bool IsSecret = false;           // the goal stays hidden until earned
    StatType Option{};
    std::int32_t Value = 0;
    std::int32_t MaxLevel = 0;
    std::int32_t NameId = 0;
    std::int32_t GoalId = 0;  // text id of the goal description
    std::string ColorCode;    // a rich-text colour value

    // The localised name wrapped in its colour.
    std::string GetNameWithColor() const;

    static std::vector<RowProblem> CheckRows(const RowList<DbTitle>& rows);
    static const platform::nrbf::RowBinding<DbTitle>& Binding();
};

}  // namespace Data
