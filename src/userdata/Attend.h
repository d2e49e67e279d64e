/*
 * Holds the attendance data that is saved, with a table in Keys() pairing each record member with
 * its row member.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "userdata/DbUserAttend.h"
#include "userdata/SaveField.h"

namespace Data {

// The saved attendance calendar: the month and its rewarded days.
struct Attend {
    std::int32_t currentMonth = 0;
    // Absent differs from empty here, also under operator==: a record without the list does not
    // equal one with no days.
    std::optional<std::vector<std::int32_t>> rewarded;

    static constexpr auto Keys() {
        return std::tuple{SaveField{"currentMonth", &Attend::currentMonth, &DbUserAttend::CurrentMonth},
                          SaveField{"rewarded", &Attend::rewarded, &DbUserAttend::Rewarded}};
    }

    void Set(const DbUserAttend& row) { CopyFromRow(*this, row); }
    std::unique_ptr<DbUserAttend> ToRow() const { return RowFromRecord<DbUserAttend>(*this); }
    friend bool operator==(const Attend&, const Attend&) = default;
};

}  // namespace Data
