#pragma once

#include <optional>

#include "core/IDayDiffChecker.h"
#include "data/DbReward.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "platform/time/DateTime.h"
#include "ui/shop/shop/ShopParts.h"
#include "ui/shop/shop/UI_Shop_Item.h"

namespace UIs {

// The card of a normal shop row: a price that rises with each purchase, a sale window with its
// countdown (the card shows or hides anew on every day change), and costumes, whose purchase is
// confirmed first.
class UI_ShopNormal_Item final : public UI_Shop_Item, public Utils::IDayDiffChecker {
public:
    static constexpr int kResetTimeText = 210381;
    static constexpr int kPriceRiseText = 210380;
    static constexpr float kPriceRiseToastDelay = 1.0f;
    static constexpr engine::Color kRisingNameColor{0.64f, 0.99f, 0.36f, 1};
    static constexpr const char* kCell = "UI_Normal_Item";
    static constexpr const char* kInfo = "IMG_Info";
    static constexpr const char* kIncrease = "IMG_Increase";
    static constexpr const char* kTime = "Time";
    static constexpr const char* kTimeText = "Time/T_Time";

    static engine::ScreenDecl Declaration();

    void OnEnable() override;
    void OnDestroy() override;

    void SetInfo(platform::DateTime now, const Data::IDbShop& row);
    void WhenCurrencyChanged() override;
    void Buy() override;
    void RealBuy();
    void SetCostForDynamicPrice();
    void CheckValidate(platform::DateTime now);
    void SetTime();
    void HandleDayDiff(platform::DateTime now, int dayDiff) override;
    virtual void OnLanguageChanged();

private:
    bool RisesInPrice() const;

    bool isCostume_ = false;
    std::optional<Data::DbReward> costume_;
    engine::Handle<engine::GameObject> timeObj_;
    engine::Handle<engine::ui::Text> removeTime_;
    engine::Subscription languageWatch_;
    ShopSaleWindow saleWindow_;
};

}  // namespace UIs
