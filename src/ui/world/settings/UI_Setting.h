#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Seam.h"
#include "core/UI_Popup.h"
#include "data/DbReward.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
class InputField;
class Text;
}  // namespace engine::ui

namespace UIs {

// What the settings popup asks of the backend service and of the device.
class ISettingServices {
public:
    virtual ~ISettingServices() = default;
    // The code's rewards; none when the service refused it.
    virtual std::optional<std::vector<Data::DbReward>> UseCoupon(const std::string& code) = 0;
    // False when the system clipboard did not take the text.
    virtual bool CopyText(const std::string& text) = 0;
    // The maker's privacy-policy page in the system browser.
    virtual void OpenPrivacyPolicy() = 0;
    virtual std::string AppVersion() const = 0;

protected:
    ISettingServices() = default;
    ISettingServices(const ISettingServices&) = default;
    ISettingServices& operator=(const ISettingServices&) = default;
};

// The settings popup: the gamer id and version, the switches of the settings row, coupons, the
// id's copy, the server save under the field's save wait, the privacy page, the language picker
// and the account popup.
class UI_Setting : public UIBases::UI_Popup {
public:
    // Shorter codes are never sent.
    static constexpr std::size_t kShortestCoupon = 16;
    static constexpr int kBadCouponText = 200000;
    static constexpr int kCopiedText = 200003;
    static constexpr int kCouponRewardTitle = 210212;

    IDLE_BIND_ENUM(GameObjects, B_UseCoupon, IMG_Dimmed, B_Copy, B_Privacy, B_Languages, B_Account, B_BGMToggle,
                   B_SFXToggle, B_CameraShakingToggle, B_AutoPowerSavingToggle, B_PushAlarmToggle,
                   B_NightPushAlarmToggle, Coupon)
    IDLE_BIND_ENUM(InputFields, I_CouponInputField)
    IDLE_BIND_ENUM(Images, B_Save)
    IDLE_BIND_ENUM(Texts, T_Id, T_AppVersion)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::ui::InputField, InputFields>,
                             UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>>;

    static Utils::Seam<ISettingServices>& Services();
    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    void UseCoupon();
    void CopyId();
    void Save();
    void OpenPrivacy();
    void OpenLanguageSet();
    // Its own save button and the HUD's, grey while the field's save wait runs.
    void SetSaveBlock();

private:
    void BindButtons();
    void SetToggles();
};

}  // namespace UIs
