#pragma once

#include <cstdint>
#include <string>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The dated seasons of the season pass.
class DbSeasonPass : public DbModel<DbSeasonPass> {
public:
    std::string StartDate;
    platform::DateTime StartDateCal;  // parsed from StartDate
    std::int32_t Duration = 0;        // days
    std::int32_t ShopId = 0;          // the season's product in the shop tables
    std::int32_t NameId = 0;

    void Load() override;

    // The season's time left at the server time, as the screens show it.
    std::string GetLeftTime() const;
    // Seconds until that text changes.
    std::int32_t GetNextUpdateSeconds() const;

    static std::vector<RowProblem> CheckRows(const RowList<DbSeasonPass>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbSeasonPass>& Binding();

private:
    platform::DateTime End() const;
};

}  // namespace Data
