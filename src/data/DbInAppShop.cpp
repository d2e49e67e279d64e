/*
 * Loads the store products, derives their parsed rewards and start times, and narrows the table by
 * platform. Load must run before GetRewards and GetStartTime give parsed values, since both return
 * fields that it fills. CheckLinks compares the ids left in the table with those of DbInGameShop,
 * so it needs both tables loaded.
 */
#include "data/DbInAppShop.h"

#include <algorithm>

#include "data/DbDate.h"
#include "data/DbInGameShop.h"
#include "data/DbRewardList.h"
#include "data/DesignRules.h"
#include "data/NotDefinedExceptions.h"
#include "data/RowRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbInAppShop>& DbInAppShop::Binding() {
    using Row = DbInAppShop;
    using platform::nrbf::ColumnSource;
    // StartDateCal is marked Filled because Load computes it from StartDate; Reward, also
    // computed, is left out of the binding.
    static const platform::nrbf::RowBinding<Row> binding{"DbInAppShop",
                                                         "InAppShop",
                                                         {{"Id", &Row::Id},
                                                          {"NameId", &Row::NameId},
                                                          {"Category", &Row::Category},
                                                          {"Resource", &Row::Resource},
                                                          {"BackgroundResource", &Row::BackgroundResource},
                                                          {"Rewards", &Row::Rewards},
                                                          {"RenewalInterval", &Row::RenewalInterval},
                                                          {"BuyLimit", &Row::BuyLimit},
                                                          {"ProductId", &Row::ProductId},
                                                          {"DisplayPrice", &Row::DisplayPrice},
                                                          {"Mileage", &Row::Mileage},
                                                          {"UnlockStage", &Row::UnlockStage},
                                                          {"Platform", &Row::Platform},
                                                          {"StartDate", &Row::StartDate},
                                                          {"StartDateCal", &Row::StartDateCal, ColumnSource::Filled},
                                                          {"Duration", &Row::Duration},
                                                          {"IsBest", &Row::IsBest},
                                                          {"IsNew", &Row::IsNew},
                                                          {"Value", &Row::Value},
                                                          {"IsLimited", &Row::IsLimited}}};
    return binding;
}

void DbInAppShop::Load() {
    DbModel::Load();
    ForEach([](DbInAppShop& row) {
        row.Reward = ParseRewards(row.Rewards);
        // A product with a Duration of 0 or less keeps the default StartDateCal, and its StartDate
        // text is not parsed here.
        if (row.Duration > 0) row.StartDateCal = ParseStartDate(row.StartDate);
    });
    // Runs after the parsing, so the rows dropped here have had their rewards parsed too, and
    // their start dates where Duration is above 0.
    RemoveRows([](const DbInAppShop& row) {
        return row.Platform != PlatformType::All && row.Platform != PlatformType::GooglePlay;
    });
}

void DbInAppShop::Remove(const std::vector<std::int32_t>& ids) {
    // An id that no row has is passed over, and an empty list removes nothing.
    RemoveRows([&](const DbInAppShop& row) { return std::find(ids.begin(), ids.end(), row.Id) != ids.end(); });
}

CurrencyType DbInAppShop::GetPriceType() const {
    // IsInApp tells the two cases apart beforehand: it is true exactly when this method throws.
    if (ProductId == kFreeProductId) return CurrencyType::None;
    throw Exceptions::NotDefinedValueException("PriceType of InAppShop");
}

std::vector<std::string> DbInAppShop::CheckLinks() {
    std::vector<std::string> problems;
    ForEach([&](const DbInAppShop& row) {
        // Only products still in the table are compared, so one dropped by Load or Remove may
        // share its id with an in-game product without being reported.
        if (DbInGameShop::Have(row.Id)) {
            problems.push_back(RowName(row) + ": DbInGameShop has a product of the same id, which buying never reaches");
        }
    });
    return problems;
}

DesignTable DbInAppShopEntry() {
    return RuledTable<DbInAppShop>({{"Rewards", RewardText}, {"StartDate", OptionalStartDateText}});
}

}  // namespace Data
