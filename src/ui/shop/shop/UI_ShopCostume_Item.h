#pragma once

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

// The card of a costume bundle: its background, name and price, one cell per reward, a panel
// describing each costume that a button toggles, its tags, a sold-out mark and the time left of a
// sale window.
class UI_ShopCostume_Item final : public UIBases::UI_Base, public Utils::IDayDiffChecker {
public:
    static constexpr const char* kBg = "IMG_Bg";
    static constexpr const char* kInfoButton = "B_Info";
    static constexpr const char* kRewards = "G_PackageRewards";
    static constexpr const char* kBuy = "B_Buy";
    static constexpr const char* kName = "T_Name";
    // The panel's child of the k-th costume is this name followed by k.
    static constexpr const char* kCostumeCell = "UI_PackageEquip_Item";
    static constexpr const char* kCostumeText = "T_Info";

    IDLE_BIND_ENUM(Objects, IMG_SoldOutBG, IMG_CostumeInfo, IMG_Limited, IMG_NewTag, IMG_BestTag, IMG_Timer)
    IDLE_BIND_ENUM(Texts, T_RemoveTime, T_Cost)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetInfo(platform::DateTime now, const Data::IDbShop& row);
    void SetCount();
    void OpenInfo();
    bool BuyCondition() const;
    void CheckValidate(platform::DateTime now);
    void SetTime();
    void HandleDayDiff(platform::DateTime now, int dayDiff) override;
    virtual void OnLanguageChanged();

    const Data::IDbShop* Row() const { return item_; }

private:
    void ShowPrice();
    void MakeRewardCells();

    const Data::IDbShop* item_ = nullptr;
    engine::Subscription languageWatch_;
    ShopSaleWindow saleWindow_;
};

}  // namespace UIs
