#pragma once

#include <cstdint>

#include "data/DbModel.h"

namespace Data {

// The season-pass quest of each counted deed.
class DbSeasonPassQuest : public DbModel<DbSeasonPassQuest, QuestType> {
public:
    std::int32_t Goal = 0;
    std::int32_t Point = 0;  // season points it pays
    std::int32_t NameId = 0;

    static const platform::nrbf::RowBinding<DbSeasonPassQuest>& Binding();
};

}  // namespace Data
