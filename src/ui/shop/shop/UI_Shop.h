#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/EventsManager.h"
#include "core/Seam.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/time/DateTime.h"

namespace Data {
class IDbShop;
}
namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace UIs {

// The main shop: six tabs of cards built from the in-game and in-app shop tables, the player's
// mileage, the VIP gauge and the three VIP benefit panels with their packages.
class UI_Shop : public UIBases::UI_Popup {
public:
    // The tab identifiers, in the order of their buttons.
    enum class Tab { Package = 0, Costume, Dia, Normal, Mileage, VIP };
    static constexpr int kTabs = 6;

    static constexpr const char* kTabSprite = "UI_TAB_Btn";
    static constexpr const char* kTabSelectedSprite = "UI_TAB_Btn_Selected";
    static constexpr const char* kNoVipSprite = "0_NonVip";
    static constexpr const char* kMax = "MAX";
    static constexpr int kTitleText = 210108;
    static constexpr int kInfoText = 210110;
    static constexpr int kMileageInfoText = 210293;
    static constexpr int kResetTimeText = 210112;
    static constexpr int kGradeText = 210517;
    static constexpr int kPointText = 210497;
    static constexpr int kTopPackageText = 216035;
    static constexpr int kPackageText = 216046;
    static constexpr int kVipDiaText = 216028;
    static constexpr int kVVipOfflineText = 216017;
    static constexpr int kVVipDungeonText = 216018;
    static constexpr int kSVipTicketsText = 216049;
    static constexpr int kSVipGoldText = 216029;
    // The package row kept out of the package list.
    static constexpr std::int32_t kHiddenPackageId = 7010;

    // Children read by path.
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kResetTime = "Panel/Header/T_ResetTime";
    static constexpr const char* kPackageParent = "Panel/V_Package/Viewport/G_PackageParent";
    static constexpr const char* kCostumeParent = "Panel/V_Special/Viewport/G_CostumeParent";
    static constexpr const char* kDiaParent = "Panel/V_Dia/Viewport/G_DiaParent";
    static constexpr const char* kNormalParent = "Panel/V_Normal/Viewport/G_NormalParent";
    static constexpr const char* kMileageParent = "Panel/V_Mileage/Viewport/G_MileageParent";

    IDLE_BIND_ENUM(Images, B_PackageTab, B_CostumeTab, B_DiaTab, B_NormalTab, B_MileageTab, B_VIPTab, IMG_VVIP,
                   IMG_PackageVIP, IMG_PackageVVIP, IMG_PackageSVIP)
    IDLE_BIND_ENUM(Objects, V_Package, V_Special, V_Dia, V_Normal, V_Mileage, B_Detail, T_Detail, V_VIP,
                   B_VIPPackageBuy, B_VVIPPackageBuy, B_SVIPPackageBuy, IMG_BuyCompleteVIP, IMG_BuyCompleteVVIP,
                   IMG_BuyCompleteSVIP, B_ViewVipGrade, B_ViewVVipGrade, B_ViewSVipGrade)
    IDLE_BIND_ENUM(Texts, T_TitleShop, T_Info, T_Mileage, T_Accumulate, T_PackageBuy, T_VIPLevel, T_SVIP,
                   T_VIPRewardTitle, T_VVIPRewardTitle, T_SVIPRewardTitle, T_VIPReward1, T_VVIPReward1, T_VVIPReward2,
                   T_SVIPReward1, T_SVIPReward2, T_VIPPackageTitle, T_VIPPacakgeReward1, T_VIPPacakgeReward2,
                   T_VIPPackageBuy, T_VVIPPackageTitle, T_VVIPPacakgeReward1, T_VVIPPacakgeReward2, T_VVIPPackageBuy,
                   T_SVIPPackageTitle, T_SVIPPacakgeReward1, T_SVIPPacakgeReward2, T_SVIPPackageBuy)
    IDLE_BIND_ENUM(Sliders, V_AccumulateSlider)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::GameObject, Objects>,
                             UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Slider, Sliders>>;

    // The maker's terms-of-service page, opened in the device's browser; installed by the start-up.
    class ITermsPage {
    public:
        virtual ~ITermsPage() = default;
        virtual void OpenTermsOfService() = 0;
    };
    static Utils::Seam<ITermsPage>& TermsPage();

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override;
    void OnEnable() override;
    void OnDisable() override;

    // Opens the tab of the category; a category without a tab changes nothing.
    void OpenTab(Data::ShopCategoryType category);
    void OnTabClicked(Tab tab);
    void WhenMileageChanged();
    // The gauge and the three panels.
    void WhenVIPPointChanged();
    void OpenVipGrade();
    void OpenVVipGrade();
    void OpenSVipGrade();
    void OpenDetail();
    void OpenVipBuy();
    virtual void OnLanguageChanged();

    std::optional<Tab> curOpened() const { return curOpened_; }
    // The VIP benefit rows sold in the three panels, by their tier (1 VIP, 2 VVIP, 3 SVIP).
    static const Data::IDbShop* VipRow(int tier);

    // One of the three benefit panels: its controls and the lines of a grade.
    struct Panel;

private:
    void MakeCards(platform::DateTime now);
    void MakeCard(platform::DateTime now, const Data::IDbShop& row);
    void PointGage();
    void NextVipInfo();
    void NextVVipInfo();
    void NextSVipInfo();
    void ShowPanel(const Panel& panel, bool usable, bool bought);
    void BuyVipPackage(int tier);
    void SetTabView(Tab tab, bool open);
    void ShowResetTime();
    void SetShown(Objects member, bool shown) const;
    void SetText(Texts member, const std::string& text) const;
    engine::GameObject* ListParent(Tab tab) const;

    const engine::Sprite* tabSprites_[2]{};
    std::optional<Tab> curOpened_;
    std::unique_ptr<Utils::EventsManager> mileageEventHandler_;
    std::unique_ptr<Utils::EventsManager> vipEventHandler_;
    engine::Subscription languageWatch_;
    engine::Handle<engine::GameObject> listParents_[kTabs - 1];
    // Whether each panel's package button takes clicks, by tier (1 to 3, 0 unused).
    bool usable_[4]{};
};

}  // namespace UIs
