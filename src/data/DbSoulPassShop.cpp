/*
 * Loads the soul pass seasons, works out each one's start time and tells whether a season is
 * running. IsRunning depends on Load having parsed the start, and CheckRows asks for the positive
 * length that both of them need.
 */
#include "data/DbSoulPassShop.h"

#include "data/DbDate.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbSoulPassShop>& DbSoulPassShop::Binding() {
    using Row = DbSoulPassShop;
    using platform::nrbf::ColumnSource;
    // StartDateCal is marked Filled because Load computes it from the StartDate text.
    static const platform::nrbf::RowBinding<Row> binding{"DbSoulPassShop",
                                                         "SoulPassShop",
                                                         {{"Id", &Row::Id},
                                                          {"NameId", &Row::NameId},
                                                          {"PassType", &Row::PassType},
                                                          {"DisplayPrice", &Row::DisplayPrice},
                                                          {"Resource", &Row::Resource},
                                                          {"ResourceBg", &Row::ResourceBg},
                                                          {"ProductId", &Row::ProductId},
                                                          {"StartDate", &Row::StartDate},
                                                          {"StartDateCal", &Row::StartDateCal, ColumnSource::Filled},
                                                          {"ResetDay", &Row::ResetDay},
                                                          {"Mileage", &Row::Mileage}}};
    return binding;
}

void DbSoulPassShop::Load() {
    DbModel::Load();
    ForEach([](DbSoulPassShop& row) {
        // A row without a positive length keeps the StartDateCal it had, and its date text is not
        // parsed.
        if (row.ResetDay > 0) row.StartDateCal = ParseStartDate(row.StartDate);
    });
}

bool DbSoulPassShop::IsRunning(platform::DateTime now) const {
    // Both ends are excluded. A season of 30 days is off at its exact start, on just after it, and
    // off again exactly 30 days later. With a length of 0 no moment fits between the two.
    return StartDateCal < now && now < StartDateCal + platform::TimeSpan(ResetDay, 0, 0, 0);
}

// Seasons are dated, so each needs a length.
std::vector<RowProblem> DbSoulPassShop::CheckRows(const RowList<DbSoulPassShop>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->ResetDay <= 0) problems.push_back({i, "ResetDay", "a season needs a length above 0"});
    }
    return problems;
}

DesignTable DbSoulPassShopEntry() {
    return RuledTable<DbSoulPassShop>({{"StartDate", OptionalStartDateText}});
}

}  // namespace Data
