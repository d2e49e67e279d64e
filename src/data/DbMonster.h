#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SoundTypes.h"
#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The monsters that stages spawn.
class DbMonster : public DbModel<DbMonster> {
public:
    // The training ground's one fixed target.
    static constexpr std::int32_t kTrainingTarget = 32;

    float AttackRange = 0;  // in field units
    std::string Resource;   // template and sprite name
    std::int32_t NameId = 0;
    Managers::Base::SFXType Sound{};

    // The row of a stage's monster id; throws std::out_of_range when the table has none.
    static const DbMonster& Of(std::int32_t id);

    static std::vector<RowProblem> CheckRows(const RowList<DbMonster>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbMonster>& Binding();
};

}  // namespace Data
