#pragma once

#include <cstdint>

#include "core/StringMaker.h"
#include "data/DbModel.h"

namespace Data {

// How each stat is named and shown.
class DbStat : public DbModel<DbStat, StatType> {
public:
    std::int32_t NameId = 0;        // a format with the value as {0}, for option and bonus lists
    std::int32_t StaticNameId = 0;  // the plain name, for fixed stat labels
    float ShowMultiply = 0;         // stored value x ShowMultiply = shown value
    bool IsPercent = false;         // the shown value carries a percent sign

    static const platform::nrbf::RowBinding<DbStat>& Binding();
    // The stat texts' view of the loaded rows; a stat without a row throws NotDefinedValueException.
    static const IStatFormats& Formats();
};

}  // namespace Data
