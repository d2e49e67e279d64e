#pragma once

#include <cstdint>
#include <string>

#include "data/DbModel.h"

namespace Data {

// The design data of each kind of run: its name, its ticket and its picture.
class DbDungeonMeta : public DbModel<DbDungeonMeta, FieldType> {
public:
    std::int32_t NameId = 0;  // also the stage name shown during a run of the dungeon
    CurrencyType Use{};       // the ticket one run uses up; None for runs without tickets
    std::string Resource;

    static const platform::nrbf::RowBinding<DbDungeonMeta>& Binding();
};

}  // namespace Data
