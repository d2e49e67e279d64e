#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/IDbShop.h"

namespace Data {

// Store products; one whose ProductId is "0" is free. Only products of all platforms or of
// Google Play stay after the load.
class DbInAppShop : public DbModel<DbInAppShop>, public IDbShop {
public:
    static constexpr const char* kFreeProductId = "0";

    std::int32_t NameId = 0;
    ShopCategoryType Category{};  // Unlock products are offered from UnlockStage on
    std::string Resource;
    std::string BackgroundResource;
    std::vector<std::string> Rewards;
    RenewalType RenewalInterval{};
    std::int32_t BuyLimit = 0;
    std::string ProductId;
    std::string DisplayPrice;
    std::int32_t Mileage = 0;
    std::int32_t UnlockStage = 0;
    PlatformType Platform{};
    std::string StartDate;
    platform::DateTime StartDateCal;  // parsed when Duration > 0
    std::int32_t Duration = 0;
    bool IsBest = false;
    bool IsNew = false;
    float Value = 0;  // a bonus figure shown when above 0
    bool IsLimited = false;
    std::vector<DbReward> Reward;  // parsed from Rewards

    void Load() override;

    // Takes the products with these ids off the table.
    static void Remove(const std::vector<std::int32_t>& ids);

    std::string GetProductId() const override { return ProductId; }
    std::int32_t GetId() const override { return Id; }
    bool IsInApp() const override { return ProductId != kFreeProductId; }
    std::int32_t GetNameId() const override { return NameId; }
    ShopCategoryType GetCategory() const override { return Category; }
    std::string GetResource() const override { return Resource; }
    std::string GetBackgroundResource() const override { return BackgroundResource; }
    RenewalType GetRenewalInterval() const override { return RenewalInterval; }
    std::int32_t GetBuyLimit() const override { return BuyLimit; }
    // None for a free product; a store product has no in-game price and throws
    // NotDefinedValueException.
    CurrencyType GetPriceType() const override;
    std::int32_t GetPrice() const override { return 0; }
    std::int32_t GetIncreasePrice() const override { return 0; }
    std::string GetDisplayPrice() const override { return DisplayPrice; }
    std::int32_t GetMileage() const override { return Mileage; }
    std::int32_t GetDuration() const override { return Duration; }
    platform::DateTime GetStartTime() const override { return StartDateCal; }
    bool GetIsBest() const override { return IsBest; }
    bool GetIsNew() const override { return IsNew; }
    bool GetIsLimited() const override { return IsLimited; }
    float GetValue() const override { return Value; }
    const std::vector<DbReward>& GetRewards() const override { return Reward; }

    // Buying looks a product id up here before the in-game shop, so no id may be in both.
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbInAppShop>& Binding();
};

}  // namespace Data
