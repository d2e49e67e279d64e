/*
 * Connects the settings popup's controls to the stored settings, the field's save and the device
 * and backend services behind the Services seam. Init binds the buttons, then fills in the texts
 * and switches from the current state. The switches write straight to the settings row when
 * toggled. The save button mirrors the field's state rather than keeping its own, and SetSaveBlock
 * redraws it together with its counterpart on the HUD.
 */
#include "ui/world/settings/UI_Setting.h"

#include <functional>
#include <string>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "rules/CurrencyController.h"
#include "rules/SettingController.h"
#include "ui/hud/login/UI_AccountSetting.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/hud/notices/UI_RewardToast.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_SettingToggle.h"
#include "ui/world/settings/UI_LanguageSet.h"

namespace UIs {
namespace {

using Controller::SettingController;
using Utils::Extension;
using Utils::UIEffectType;

Managers::Game::FieldManager& Field() { return *Managers::Manager::Field(); }

Data::DbUserSetting& Settings() { return SettingController::Data(); }

// A volume switch stores only silence or full volume.
float Flipped(const Data::DbField<float>& volume) { return volume.Value() == 0 ? 1.f : 0.f; }

void Flip(Data::DbField<bool>& setting) { setting.SetValue(!setting.Value()); }

void RefreshHudSave() {
    // The HUD's right side may not be on screen, and then there is nothing to refresh.
    if (auto* right = Managers::Manager::UI()->GetSceneUI<UI_MainRight>()) right->SetSaveBlock();
}

}  // namespace

Utils::Seam<ISettingServices>& UI_Setting::Services() {
    static Utils::Seam<ISettingServices> seam("UIs::UI_Setting::Services");
    return seam;
}

engine::ScreenDecl UI_Setting::Declaration() {
    return UIBases::DeclareScreen<UI_Setting>(Managers::Base::UIManager::kPopupFolder);
}

bool UI_Setting::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    BindButtons();
    Get<engine::ui::Text>(Texts::T_Id)->text = SettingController::Id;
    Get<engine::ui::Text>(Texts::T_AppVersion)->text = Services().Call(&ISettingServices::AppVersion);
    SetToggles();
    // Run at opening too, so a popup opened during a save wait starts with a grey button.
    SetSaveBlock();
    Get<engine::GameObject>(GameObjects::Coupon)->SetActive(true);
    return true;
}

// The local helper wraps a plain action as a tap handler. Each action is moved into its handler,
// so it lives as long as the binding and not just for this call.
void UI_Setting::BindButtons() {
    const auto bind = [this](GameObjects button, UIEffectType effect, bool sound, std::function<void()> action) {
        Extension::BindEvent(
            Get<engine::GameObject>(button), Functions::TrueCondition,
            [action = std::move(action)](auto&) { action(); }, effect, sound);
    };
    bind(GameObjects::B_UseCoupon, UIEffectType::Bounce, false, [this] { UseCoupon(); });
    bind(GameObjects::IMG_Dimmed, UIEffectType::None, false, [this] { ClosePopupUI(); });
    bind(GameObjects::B_Copy, UIEffectType::Bounce, true, [this] { CopyId(); });
    bind(GameObjects::B_Privacy, UIEffectType::Bounce, true, [this] { OpenPrivacy(); });
    bind(GameObjects::B_Languages, UIEffectType::Bounce, true, [this] { OpenLanguageSet(); });
    bind(GameObjects::B_Account, UIEffectType::Bounce, true, [] { ShowAccountSetting(); });
    Extension::BindEvent(&Get<engine::ui::Image>(Images::B_Save)->gameObject(), Functions::TrueCondition,
                         [this](auto&) { Save(); });
}

// Each switch gets its state once, here, but its callback reads the settings again when toggled,
// so it flips the value stored at that moment and not the one seen at opening. A volume counts as
// on above 0.5.
void UI_Setting::SetToggles() {
    Data::DbUserSetting& settings = Settings();
    const auto set = [this](GameObjects child, bool isOn, std::function<void()> whenToggled) {
        Get<engine::GameObject>(child)->GetOrAddComponent<UI_SettingToggle>()->Set(isOn, std::move(whenToggled));
    };
    set(GameObjects::B_BGMToggle, settings.BGMSound.Value() > 0.5f,
        [] { SettingController::I().SetBGMSound(Flipped(Settings().BGMSound)); });
    set(GameObjects::B_SFXToggle, settings.SfxSound.Value() > 0.5f,
        [] { SettingController::I().SetSfxSound(Flipped(Settings().SfxSound)); });
    set(GameObjects::B_CameraShakingToggle, settings.IsCameraShaking.Value(), [] { Flip(Settings().IsCameraShaking); });
    set(GameObjects::B_AutoPowerSavingToggle, settings.IsAutoPowerSaving.Value(), [] {
        Flip(Settings().IsAutoPowerSaving);
        // Read after the flip: when the setting goes from off to on, it is true here and the call
        // gets false.
        Managers::Manager::UI()->SetPowerSavingTimer(!Settings().IsAutoPowerSaving.Value());
    });
    // Stored, so that the switch shows the same state at the next opening.
    set(GameObjects::B_PushAlarmToggle, settings.IsPushAlarm.Value(), [] { Flip(Settings().IsPushAlarm); });
    set(GameObjects::B_NightPushAlarmToggle, settings.IsNightPushAlarm.Value(),
        [] { Flip(Settings().IsNightPushAlarm); });
}

// Three cases end in the same bad-coupon toast: a code too short to send, one the service refused,
// and one that brought an empty list. A code of 15 units leaves rewards unset without any call to
// the service; 16 units are sent.
void UI_Setting::UseCoupon() {
    const std::string code = Get<engine::ui::InputField>(InputFields::I_CouponInputField)->text();
    std::optional<std::vector<Data::DbReward>> rewards;
    if (Utils::Utf16Units(code).size() >= kShortestCoupon) {
        rewards = Services().Call(&ISettingServices::UseCoupon, code);
    }
    if (!rewards || rewards->empty()) return ShowToast(kBadCouponText);
    // Granted before the forced save below, so that the save already contains the rewards.
    Controller::CurrencyController::I().GetRewards(*rewards);
    // The service has used the code up: saved at once, a crash cannot lose the rewards.
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::USECOUPON);
    // The toast only reports; if it cannot be shown, the rewards are already granted and saved.
    if (auto* toast = Managers::Manager::UI()->ShowSingleUI<UI_RewardToast>()) {
        toast->SetReward(kCouponRewardTitle, *rewards, false);
    }
}

void UI_Setting::CopyId() {
    // The toast appears only when the clipboard took the text.
    if (Services().Call(&ISettingServices::CopyText, SettingController::Id)) ShowToast(kCopiedText);
}

void UI_Setting::Save() {
    // Tested at the tap, since the grey button still receives taps: during the wait the player is
    // told the time left and no save starts.
    if (!Field().CanSave()) {
        return ShowSaveWaitToast(Field().SaveWaitTime());
    }
    // The wait outlives a closed popup: its end still restores the HUD's button.
    Field().ProcessSave([self = engine::Handle<UI_Setting>(this)] {
        if (self) {
            // Covers the HUD as well, because SetSaveBlock ends with RefreshHudSave; the other
            // branch does only that part, as the popup's own button is gone.
            self->SetSaveBlock();
        } else {
            RefreshHudSave();
        }
    });
}

void UI_Setting::SetSaveBlock() {
    // True selects the grey look, so the button is grey exactly when the field cannot save.
    Get<engine::ui::Image>(Images::B_Save)->material = Define::GetUIMaterial(!Field().CanSave());
    RefreshHudSave();
}

void UI_Setting::OpenPrivacy() { Services().Call(&ISettingServices::OpenPrivacyPolicy); }

// Opened on top of the settings popup, which is not closed here.
void UI_Setting::OpenLanguageSet() { Managers::Manager::UI()->ShowPopupUI<UI_LanguageSet>(); }

}  // namespace UIs
