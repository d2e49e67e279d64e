#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbReward.h"
#include "data/Enums.h"
#include "platform/time/DateTime.h"

namespace Data {

// A shop product as the shop screens and rules see it, bought in the store or with a currency.
class IDbShop {
public:
    virtual ~IDbShop() = default;

    virtual std::string GetProductId() const = 0;
    virtual std::int32_t GetId() const = 0;
    virtual bool IsInApp() const = 0;
    virtual std::int32_t GetNameId() const = 0;
    virtual ShopCategoryType GetCategory() const = 0;
    virtual std::string GetResource() const = 0;
    virtual std::string GetBackgroundResource() const = 0;
    virtual RenewalType GetRenewalInterval() const = 0;
    virtual std::int32_t GetBuyLimit() const = 0;  // -1: no limit
    virtual CurrencyType GetPriceType() const = 0;
    virtual std::int32_t GetPrice() const = 0;
    virtual std::int32_t GetIncreasePrice() const = 0;  // added per earlier purchase
    virtual std::string GetDisplayPrice() const = 0;
    virtual std::int32_t GetMileage() const = 0;
    virtual std::int32_t GetDuration() const = 0;  // days on offer; 0 or less means always
    virtual platform::DateTime GetStartTime() const = 0;
    virtual bool GetIsBest() const = 0;
    virtual bool GetIsNew() const = 0;
    virtual bool GetIsLimited() const = 0;
    virtual float GetValue() const = 0;
    virtual const std::vector<DbReward>& GetRewards() const = 0;

protected:
    IDbShop() = default;
    IDbShop(const IDbShop&) = default;
    IDbShop& operator=(const IDbShop&) = default;
};

}  // namespace Data
