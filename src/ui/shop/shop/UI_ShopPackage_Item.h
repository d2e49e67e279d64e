/*
 * Declares a package card that is filled once with a row and then keeps itself current through
 * language changes, day changes and its own purchases. The child names and bound enums tie the
 * code to the template, so they must match its object names.
 */
#pragma once

#include <functional>

#include "core/IDayDiffChecker.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/time/DateTime.h"
#include "ui/shop/shop/ShopParts.h"

namespace Data {
class IDbShop;
}
namespace engine::ui {
class Text;
}

namespace UIs {

// The card of a package: its background and picture, name, price or free claim, bonus value,
// one cell per reward, the purchases left, its tags, a sold-out mark and the time left of a sale
// window.
class UI_ShopPackage_Item final : public UIBases::UI_Base, public Utils::IDayDiffChecker {
public:
    static constexpr int kFreeClaimText = 210134;
    // Format text that receives the bonus value.
    static constexpr int kValueText = 210307;
    static constexpr int kAdSkipAskText = 700000;
    // Buying this package asks first while AdSkipTickets are held.
    static constexpr std::int32_t kAdSkipPackageId = 7011;
    static constexpr const char* kBg = "IMG_Bg";
    static constexpr const char* kItem = "IMG_Item";
    static constexpr const char* kBuy = "B_Buy";
    // A path from the card's root, because the cells sit inside a scroll view.
    static constexpr const char* kRewards = "Scroll View/Viewport/G_PackageRewards";
    static constexpr const char* kName = "T_Name";
    static constexpr const char* kValue = "IMG_Value/T_Value";

    IDLE_BIND_ENUM(Texts, T_Count, T_RemoveTime, T_Cost)
    IDLE_BIND_ENUM(Objects, IMG_SoldOutBG, IMG_NewTag, IMG_BestTag, IMG_Value, IMG_Limited, IMG_Timer)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The row is kept by address and must outlive the card's use of it. afterBuy may be empty;
    // otherwise it runs after each grant.
    void SetInfo(platform::DateTime now, const Data::IDbShop& row, std::function<void()> afterBuy);
    void SetCount();
    // False while no row is set.
    bool BuyCondition() const;
    void Buy();
    void CheckValidate(platform::DateTime now);
    void SetTime();
    void HandleDayDiff(platform::DateTime now, int dayDiff) override;
    virtual void OnLanguageChanged();

    const Data::IDbShop* Row() const { return item_; }

private:
    void ShowPrice();
    void MakeRewardCells();
    void AfterGrant();

    // Not owned; null until SetInfo.
    const Data::IDbShop* item_ = nullptr;
    std::function<void()> afterBuy_;
    engine::Subscription languageWatch_;
    // Registers the card by address, so OnDestroy must leave it.
    ShopSaleWindow saleWindow_;
};

}  // namespace UIs
