#pragma once

#include <cstdint>
#include <string>

#include "data/DbModel.h"

namespace Data {

// What the drop event's shop sells for the event currency.
class DbDropEventShop : public DbModel<DbDropEventShop> {
public:
    std::string Resource;
    RenewalType RenewalInterval{};
    std::int32_t BuyLimit = 0;
    std::int32_t Price = 0;
    CurrencyType RewardType{};
    std::int32_t RewardCount = 0;
    std::int32_t RewardId = 0;

    // The smallest price of the shop; the largest int when it sells nothing.
    static std::int32_t GetMinCost();

    static const platform::nrbf::RowBinding<DbDropEventShop>& Binding();
};

}  // namespace Data
