#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/IDbShop.h"

namespace Data {

// Products bought with an in-game currency.
class DbInGameShop : public DbModel<DbInGameShop>, public IDbShop {
public:
    std::int32_t NameId = 0;
    ShopCategoryType Category{};
    std::string Resource;
    std::vector<std::string> Rewards;
    RenewalType RenewalInterval{};
    std::int32_t BuyLimit = 0;
    CurrencyType PriceType{};
    std::int32_t Price = 0;
    std::int32_t IncreasePrice = 0;  // the n-th purchase costs Price + (n - 1) x IncreasePrice
    std::string StartDate;
    platform::DateTime StartDateCal;  // parsed when Duration > 0
    std::int32_t Duration = 0;
    std::vector<DbReward> Reward;     // parsed from Rewards

    void Load() override;

    // Not a store product: throws std::logic_error.
    std::string GetProductId() const override;
    std::int32_t GetId() const override { return Id; }
    bool IsInApp() const override { return false; }
    std::int32_t GetNameId() const override { return NameId; }
    ShopCategoryType GetCategory() const override { return Category; }
    std::string GetResource() const override { return Resource; }
    std::string GetBackgroundResource() const override { return {}; }
    RenewalType GetRenewalInterval() const override { return RenewalInterval; }
    std::int32_t GetBuyLimit() const override { return BuyLimit; }
    CurrencyType GetPriceType() const override { return PriceType; }
    std::int32_t GetPrice() const override { return Price; }
    std::int32_t GetIncreasePrice() const override { return IncreasePrice; }
    std::string GetDisplayPrice() const override { return {}; }
    std::int32_t GetMileage() const override { return 0; }
    std::int32_t GetDuration() const override { return Duration; }
    platform::DateTime GetStartTime() const override { return StartDateCal; }
    bool GetIsBest() const override { return false; }
    bool GetIsNew() const override { return false; }
    bool GetIsLimited() const override { return false; }
    float GetValue() const override { return 0; }
    const std::vector<DbReward>& GetRewards() const override { return Reward; }

    // A price is paid from the wallet, so its currency must be held there; Ad and None are paid
    // by watching an advertisement and by nothing.
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbInGameShop>& Binding();
};

}  // namespace Data
