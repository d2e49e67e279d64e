/*
 * Binds the rows of the drop event's shop to their columns and finds the lowest price among them.
 */
#include "data/DbDropEventShop.h"

#include <algorithm>
#include <limits>

#include "data/RowRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbDropEventShop>& DbDropEventShop::Binding() {
    using Row = DbDropEventShop;
    static const platform::nrbf::RowBinding<Row> binding{"DbDropEventShop",
                                                         "DropEventShop",
                                                         {{"Id", &Row::Id},
                                                          {"Resource", &Row::Resource},
                                                          {"RenewalInterval", &Row::RenewalInterval},
                                                          {"BuyLimit", &Row::BuyLimit},
                                                          {"Price", &Row::Price},
                                                          {"RewardType", &Row::RewardType},
                                                          {"RewardCount", &Row::RewardCount},
                                                          {"RewardId", &Row::RewardId}}};
    return binding;
}

// Walks the whole table on each call and looks at Price alone, so a row counts whatever its
// BuyLimit.
std::int32_t DbDropEventShop::GetMinCost() {
    // Starting from the largest int lets the first row's price replace it: prices 30, 12 and 20
    // give 12. With no rows the start value comes back, and adding to it would overflow.
    std::int32_t cost = std::numeric_limits<std::int32_t>::max();
    ForEach([&](const DbDropEventShop& row) { cost = std::min(cost, row.Price); });
    return cost;
}

DesignTable DbDropEventShopEntry() {
    return RuledTable<DbDropEventShop>();
}

}  // namespace Data
