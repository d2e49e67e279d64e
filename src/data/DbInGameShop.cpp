/*
 * Loads the products bought inside the game, derives their parsed rewards and start times, and
 * checks that each wallet price names a usable currency. CheckLinks looks into DbCurrency, so that
 * table must be loaded before it runs.
 */
#include "data/DbInGameShop.h"

#include <stdexcept>

#include "data/DbCurrency.h"
#include "data/DbDate.h"
#include "data/DbRewardList.h"
#include "data/DesignRules.h"
#include "data/RowRules.h"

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
        // A Duration of 0 or less leaves StartDateCal at its default, whatever StartDate says.
        if (row.Duration > 0) row.StartDateCal = ParseStartDate(row.StartDate);
    });
}

std::string DbInGameShop::GetProductId() const {
    // Code that holds a product as an IDbShop must ask IsInApp first, which is false for this
    // class.
    throw std::logic_error("GetProductId of InGameShop is not implemented");
}

std::vector<std::string> DbInGameShop::CheckLinks() {
    std::vector<std::string> problems;
    ForEach([&](const DbInGameShop& row) {
        // The price type alone decides: a product with a Price of 0 in another currency still
        // needs its currency row.
        if (row.PriceType == CurrencyType::Ad || row.PriceType == CurrencyType::None) return;
        const DbCurrency* currency = DbCurrency::Get(row.PriceType);
        // The null test stands first, as Category is read through the pointer; a missing row and
        // one of category None give the same line.
        if (!currency || currency->Category == CurrencyCategoryType::None) {
            problems.push_back(RowName(row) + ": the price in " + Utils::EnumToString(row.PriceType) +
                               " needs a DbCurrency row held in the wallet, not of category None");
        }
    });
    return problems;
}

DesignTable DbInGameShopEntry() {
    return RuledTable<DbInGameShop>({{"Rewards", RewardText}, {"StartDate", OptionalStartDateText}});
}

}  // namespace Data
