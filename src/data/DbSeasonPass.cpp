/*
 * Loads the dated seasons, works out when each one ends and checks its length and its shop
 * product. Load turns the StartDate text into StartDateCal, and End adds the duration to that, so
 * the time-left methods give meaningful results only after Load. Both of them start from End,
 * which keeps the text and its refresh time in agreement.
 */
#include "data/DbSeasonPass.h"

#include "core/ServerClock.h"
#include "data/DbDate.h"
#include "data/DbInAppShop.h"
#include "data/DbInGameShop.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbSeasonPass>& DbSeasonPass::Binding() {
    using Row = DbSeasonPass;
    using platform::nrbf::ColumnSource;
    // StartDateCal is marked Filled because its value comes from Load, not from a column of the
    // table.
    static const platform::nrbf::RowBinding<Row> binding{"DbSeasonPass",
                                                         "SeasonPass",
                                                         {{"Id", &Row::Id},
                                                          {"StartDate", &Row::StartDate},
                                                          {"StartDateCal", &Row::StartDateCal, ColumnSource::Filled},
                                                          {"Duration", &Row::Duration},
                                                          {"ShopId", &Row::ShopId},
                                                          {"NameId", &Row::NameId}}};
    return binding;
}

void DbSeasonPass::Load() {
    // The base load has to come first, since the loop below works on the rows it brings in.
    DbModel::Load();
    ForEach([](DbSeasonPass& row) { row.StartDateCal = ParseStartDate(row.StartDate); });
}

// Duration counts whole days: a start on the 1st at midnight with 7 days ends on the 8th at
// midnight.
platform::DateTime DbSeasonPass::End() const { return StartDateCal + platform::TimeSpan(Duration, 0, 0, 0); }

std::string DbSeasonPass::GetLeftTime() const { return GetLeftTimeText(End()); }

std::int32_t DbSeasonPass::GetNextUpdateSeconds() const {
    // The namespace is spelled out because the member of the same name hides the free function.
    return Data::GetNextUpdateSeconds(End() - ServerClock::Now());
}

std::vector<RowProblem> DbSeasonPass::CheckRows(const RowList<DbSeasonPass>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->Duration <= 0) problems.push_back({i, "Duration", "a season needs a length above 0"});
    }
    return problems;
}

// The shop tables load before this one, so each season's product is checked here.
std::vector<std::string> DbSeasonPass::CheckLinks() {
    std::vector<std::string> problems;
    ForEach([&](const DbSeasonPass& row) {
        // A product in either shop table is enough; only an id found in neither is reported.
        if (!DbInAppShop::Have(row.ShopId) && !DbInGameShop::Have(row.ShopId)) {
            problems.push_back(RowName(row) + ": ShopId " + std::to_string(row.ShopId) + " is no shop product");
        }
    });
    return problems;
}

DesignTable DbSeasonPassEntry() {
    return RuledTable<DbSeasonPass>({{"StartDate", StartDateText}});
}

}  // namespace Data
