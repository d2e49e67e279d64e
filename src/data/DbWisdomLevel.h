#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// Row L: reaching wisdom level L and the bonuses at that level.
class DbWisdomLevel : public DbModel<DbWisdomLevel> {
public:
    std::int64_t NeedExp = 0;  // wisdom experience from level L - 1 to L
    std::int32_t Attack = 0;
    std::int32_t Hp = 0;

    static std::vector<RowProblem> CheckRows(const RowList<DbWisdomLevel>& rows);
    static const platform::nrbf::RowBinding<DbWisdomLevel>& Binding();
};

// A row of the level-keyed table T for every wisdom level.
template <class T>
std::vector<std::string> MissingWisdomLevels() {
    std::vector<std::string> problems;
    DbWisdomLevel::ForEach([&](const DbWisdomLevel& level) {
        if (!T::Have(level.Id)) problems.push_back("no row for wisdom level " + std::to_string(level.Id));
    });
    return problems;
}

}  // namespace Data
