/*
 * Converts the attendance record from and to its row.
 */
#include "userdata/Attend.h"

#include "userdata/DbUserAttend.h"

namespace Data {

void Attend::Set(const DbUserAttend& row) {
    currentMonth = row.CurrentMonth.Value();
    rewarded = row.Rewarded.Value();
}

std::unique_ptr<DbUserAttend> Attend::ToRow() const {
    // The row id is 0, and an absent day list becomes an empty one.
    return std::make_unique<DbUserAttend>(0, currentMonth, rewarded.value_or(std::vector<std::int32_t>()));
}

}  // namespace Data
