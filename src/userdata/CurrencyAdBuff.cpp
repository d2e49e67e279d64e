/*
 * Converts an advertisement buff between its wallet entry and its saved record, and fills in a
 * missing buff type.
 */
#include "userdata/CurrencyAdBuff.h"

#include "data/DbAdBuff.h"

namespace Data {

CurrencyAdBuff CurrencyAdBuff::From(const DbUserAdBuff& row) {
    // The 0 is the leftTime: DbUserAdBuff::CatchUp works out the time left of a running buff from
    // its start time.
    return CurrencyAdBuff{static_cast<std::int32_t>(row.AdBuffType), static_cast<std::int32_t>(row.BuffType),
                          row.StartTime, row.IsUsing.Value(), 0, row.UseCount};
}

DbUserAdBuff::Values CurrencyAdBuff::ToValues() const {
    return DbUserAdBuff::Values{static_cast<AdBuffType>(type), static_cast<StatType>(buffType), startTime, isUsing,
                                leftTime, useCount};
}

void CurrencyAdBuff::ApplyReadingDefaults() {
    if (buffType != 0) return;
    // Without a table row for the kind, the buff type stays 0.
    if (const DbAdBuff* row = DbAdBuff::Get(static_cast<AdBuffType>(type))) {
        buffType = static_cast<std::int32_t>(row->BuffType);
    }
}

}  // namespace Data
