#include "data/DbInGameShop.h"

#include <stdexcept>

#include "data/DbDate.h"
#include "data/DbRewardList.h"
#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbInGameShop>& DbInGameShop::Binding() {
    using Row = DbInGameShop;
    using platform::nrbf::ColumnSource;
    static const platform::nrbf::RowBinding<Row> binding{
        "DbInGameShop",
        "InGameShop",
        {{"Id", &Row::Id},
         {"NameId", &Row::NameId},
         {"Category", &Row::Category},
         {"Resource", &Row::Resource},
         {"Rewards", &Row::Rewards},
         {"RenewalInterval", &Row::RenewalInterval},
         {"BuyLimit", &Row::BuyLimit},
         {"PriceType", &Row::PriceType},
         {"Price", &Row::Price},
         {"IncreasePrice", &Row::IncreasePrice},
         {"StartDate", &Row::StartDate},
         {"StartDateCal", &Row::StartDateCal, ColumnSource::Filled},
         {"Duration", &Row::Duration}}};
    return binding;
}

void DbInGameShop::Load() {
    DbModel::Load();
    ForEach([](DbInGameShop& row) {
        row.Reward = ParseRewards(row.Rewards);
        if (row.Duration > 0) row.StartDateCal = ParseStartDate(row.StartDate);
    });
}

std::string DbInGameShop::GetProductId() const {
    throw std::logic_error("GetProductId of InGameShop is not implemented");
}

namespace {
const DesignTableRegistration<DbInGameShop> registration{
    {{"Rewards", RewardText}, {"StartDate", OptionalStartDateText}}};
}  // namespace

}  // namespace Data
