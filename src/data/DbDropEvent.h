#pragma once

#include <cstdint>
#include <string>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The dated drop events: kills drop the event currency for some days, and its shop stays open a
// little longer.
class DbDropEvent : public DbModel<DbDropEvent> {
public:
    std::string StartDate;
    platform::DateTime StartDateCal;  // parsed from StartDate
    std::int32_t DropDuration = 0;    // days from the start during which kills may drop
    std::int32_t ShopDuration = 0;    // days from the start during which the event and its shop run

    void Load() override;

    // Whether the event is current at now: from its start through its shop's last moment.
    bool IsShopOpen(platform::DateTime now) const;
    // Whether kills drop the event currency at now.
    bool IsDropping(platform::DateTime now) const;

    // The shop's time left at the server time, as the screens show it.
    std::string GetLeftTime() const;
    // Seconds until that text changes.
    std::int32_t GetNextUpdateSeconds() const;

    static std::vector<RowProblem> CheckRows(const RowList<DbDropEvent>& rows);
    static const platform::nrbf::RowBinding<DbDropEvent>& Binding();

private:
    platform::DateTime ShopEnd() const;
};

}  // namespace Data
