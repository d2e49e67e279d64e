#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The design data of each kind of run: its name, its ticket and its picture.
class DbDungeonMeta : public DbModel<DbDungeonMeta, FieldType> {
public:
    std::int32_t NameId = 0;  // also the stage name shown during a run of the dungeon
    CurrencyType Use{};       // the ticket one run uses up; None for runs without tickets
    std::string Resource;

    // A row for every kind of run.
    static std::vector<RowProblem> CheckRows(const RowList<DbDungeonMeta>& rows) { return EveryMemberKeyed(rows); }
    // The ticket of a run is held with the tickets, where the runs look it up.
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbDungeonMeta>& Binding();
};

}  // namespace Data
