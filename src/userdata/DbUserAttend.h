#pragma once

#include <cstdint>
#include <vector>

#include "core/IDayDiffChecker.h"
#include "data/DbField.h"
#include "data/DbUserModel.h"

namespace Data {

// The monthly attendance calendar: which days of the current month were rewarded.
class DbUserAttend : public DbUserModel<DbUserAttend>, public Utils::IDayDiffChecker {
public:
    DbUserAttend() = default;
    // From the save, which keeps only the month and its rewarded days.
    DbUserAttend(std::int32_t id, std::int32_t currentMonth, std::vector<std::int32_t> rewarded)
        : DbUserModel(id), CurrentMonth(currentMonth, id, this), Rewarded(std::move(rewarded), id, this) {}

    // The month number, 1 to 12, the calendar belongs to; the year is not kept.
    DbField<std::int32_t> CurrentMonth{0, Id(), this};
    // Days of that month claimed, in the order claimed; claims append in place.
    DbField<std::vector<std::int32_t>> Rewarded{{}, Id(), this};
    // Day of the month of the last handled day.
    DbField<std::int32_t> Today{0, Id(), this};
    // Year of the last handled day, for drawing the calendar.
    std::int32_t Year = 0;

    Rows AdjustDataModification(Rows saved) override { return saved; }

    // A new month number clears the claimed days; a new day moves Today and Year. dayDiff is
    // not used.
    void HandleDayDiff(platform::DateTime now, int dayDiff) override;

protected:
    Rows GetInitials() override { return OneRow(); }
};

}  // namespace Data
