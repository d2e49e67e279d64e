// The settings, language and account popups in the running game, opened from the HUD.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "core/Define.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "core/UI_EventHandler.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "rules/CurrencyController.h"
#include "rules/SettingController.h"
#include "services/FileSave.h"
#include "ui/hud/login/UI_AccountSetting.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/hud/notices/UI_RewardToast.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_SettingToggle.h"
#include "ui/world/settings/UI_LanguageSet.h"
#include "ui/world/settings/UI_Setting.h"

namespace {

using engine::GameObject;
using UIs::UI_AccountSetting;
using UIs::UI_LanguageSet;
using UIs::UI_Setting;

// Returns a reference to the controller's live data, so a field written here is the one the
// screens read, and a field read after a tap shows what the tap stored.
Data::DbUserSetting& Settings() { return Controller::SettingController::Data(); }

// Preferences that can never be made durable, as on a full disk.
class UnwritableStore final : public engine::PreferenceStore {
public:
    // Save is the single override; setting and reading values goes on as in the base store, so
    // just the last step, making them durable, reports failure.
    bool Save() override { return false; }
};

// Test bodies run inside AtField and reach the screens through these helpers. Those that tap or
// run frames are members, since they need the fixture, while the plain lookups are static.
class SettingScreensTest : public AppTest::FieldFixture {
protected:
    // Through the HUD's sub-menu, as the player opens it.
    UI_Setting& OpenSettings() {
        // The settings button is reached through the sub-menu, so the sub-menu has to be tapped
        // first.
        auto* right = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainRight>();
        Tap(right->Get<engine::ui::Button>(UIs::UI_MainRight::Buttons::B_SubMenu)->gameObject());
        Tap(right->Get<engine::ui::Button>(UIs::UI_MainRight::Buttons::B_Setting)->gameObject());
        auto* settings = Managers::Manager::UI()->GetPopupUI<UI_Setting>();
        // A throw instead of an ASSERT: gtest's fatal assertions return from a void function, and
        // this one must return a reference.
        if (!settings) throw std::logic_error("the settings popup did not open");
        return *settings;
    }
    static GameObject& Part(UI_Setting& popup, UI_Setting::GameObjects member) {
        return *popup.Get<GameObject>(member);
    }
    // Gives an empty string when the toast does not exist or is hidden, so comparing with "" means
    // that no message is on screen.
    static std::string ToastText() {
        GameObject* toast = GameObject::Find("UI_Toast");
        if (!toast || !toast->activeInHierarchy()) return {};
        return toast->GetComponent<UIs::UI_Toast>()->Get<engine::ui::Text>(UIs::UI_Toast::Texts::T_Toast)->text;
    }
    // Ends a visible toast as its finished animation would. Called before a tap, it makes sure
    // that the text read afterwards comes from that tap and not from an earlier message.
    static void HideToast() {
        if (GameObject* toast = GameObject::Find("UI_Toast")) {
            if (toast->activeInHierarchy()) toast->GetComponent<UIs::UI_Toast>()->WhenAnimationDone();
        }
    }
    // Waits in game time by running frames, not by sleeping. It stops at the first frame at or
    // past the end, so the wait may overrun by part of a frame but does not fall short.
    void Wait(float seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) RunFrames(1);
    }
    // The backdrop lies under the panel at its middle: clicked as its handler takes it.
    static void Click(GameObject& control) {
        // The handler is invoked directly with default pointer data, so what covers the control
        // does not matter. A passing click therefore does not show that a touch would reach it.
        engine::ui::PointerEventData data;
        control.GetComponent<UIBases::UI_EventHandler>()->OnClickHandler.Invoke(data);
    }
    // Grey is told by the material the image uses, compared with the one GetUIMaterial(true)
    // returns, and not by the image's colour.
    static bool IsGrey(const engine::ui::Image& image) { return image.material == Define::GetUIMaterial(true); }
};

// Every switch is checked through its stored setting, and the music and yes/no switches through
// their widgets as well, so a widget that flips without storing, or the reverse, fails.
TEST_F(SettingScreensTest, TheSwitchesStoreWhatTheyShow) {
    AtField([this] {
        UI_Setting& settings = OpenSettings();
        EXPECT_EQ(settings.Get<engine::ui::Text>(UI_Setting::Texts::T_Id)->text, Controller::SettingController::Id);
        EXPECT_FALSE(settings.Get<engine::ui::Text>(UI_Setting::Texts::T_AppVersion)->text.empty());
        auto toggle = [&](UI_Setting::GameObjects member) {
            return Part(settings, member).GetComponent<UIs::UI_SettingToggle>();
        };

        // The default volume 0.8 shows on; a tap stores silence, the next full volume.
        ASSERT_FLOAT_EQ(Settings().BGMSound.Value(), 0.8f);
        EXPECT_TRUE(toggle(UI_Setting::GameObjects::B_BGMToggle)->IsOn());
        Tap(Part(settings, UI_Setting::GameObjects::B_BGMToggle));
        EXPECT_FLOAT_EQ(Settings().BGMSound.Value(), 0.f);
        // The earlier level is not restored: the volume goes from 0.8 to 0 and then to 1.
        Tap(Part(settings, UI_Setting::GameObjects::B_BGMToggle));
        EXPECT_FLOAT_EQ(Settings().BGMSound.Value(), 1.f);
        Tap(Part(settings, UI_Setting::GameObjects::B_SFXToggle));
        EXPECT_FLOAT_EQ(Settings().SfxSound.Value(), 0.f);

        struct Switch {
            UI_Setting::GameObjects member;
            // A reference to the live field; a copy would still hold the old value after the tap.
            Data::DbField<bool>& setting;
        };
        for (const Switch& s : {Switch{UI_Setting::GameObjects::B_CameraShakingToggle, Settings().IsCameraShaking},
                                Switch{UI_Setting::GameObjects::B_AutoPowerSavingToggle, Settings().IsAutoPowerSaving},
                                Switch{UI_Setting::GameObjects::B_PushAlarmToggle, Settings().IsPushAlarm},
                                Switch{UI_Setting::GameObjects::B_NightPushAlarmToggle, Settings().IsNightPushAlarm}}) {
            // Read just before the tap, so the check depends neither on the default of the setting
            // nor on what the earlier taps in this loop changed.
            const bool before = s.setting.Value();
            EXPECT_EQ(toggle(s.member)->IsOn(), before);
            Tap(Part(settings, s.member));
            // The part's name goes into the message because all four switches share this line.
            EXPECT_EQ(s.setting.Value(), !before) << Part(settings, s.member).Name();
            EXPECT_EQ(toggle(s.member)->IsOn(), !before);
        }
    });
}

TEST_F(SettingScreensTest, OnlyLongCodesReachTheServiceAndAGrantIsSavedAtOnce) {
    AtField([this] {
        // The two coupons differ just in their length, 16 and 15 characters, so a refusal of the
        // shorter one can come only from the length check. Both must exist, or the shorter would
        // be refused as unknown and prove nothing.
        ASSERT_TRUE(core_->CreateCoupon("SPRING-2026-ABCD", {{"Dia", 300, 0}}, 10, 7));
        ASSERT_TRUE(core_->CreateCoupon("SPRING-2026-ABC", {{"Dia", 300, 0}}, 10, 7));
        UI_Setting& settings = OpenSettings();
        auto* entry = settings.Get<engine::ui::InputField>(UI_Setting::InputFields::I_CouponInputField);
        const auto dia = [] {
            return Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::Dia).Value();
        };
        const platform::BigInteger before = dia();

        // Fifteen characters are never sent, though the service knows the code.
        for (const char* code : {"SPRING-2026-ABC", "NO-SUCH-COUPON-CODE", ""}) {
            // Without this the message of the previous round would still be on screen and satisfy
            // the check.
            HideToast();
            entry->SetText(code);
            Tap(Part(settings, UI_Setting::GameObjects::B_UseCoupon));
            // The same text answers all three failures: a known code that is too short, a
            // 19-character code the service does not know, and an empty field.
            EXPECT_EQ(ToastText(), "This coupon code cannot be used.") << code;
        }
        EXPECT_EQ(dia(), before);

        // The stored text is kept as it is and later compared for a difference, which shows that a
        // write took place without reading the save format.
        const std::string savedBefore =
            engine::PlayerPrefs::GetString(std::string(Managers::FileSave::savedKeyCurrency));
        entry->SetText("SPRING-2026-ABCD");
        Tap(Part(settings, UI_Setting::GameObjects::B_UseCoupon));
        EXPECT_EQ(dia(), before + platform::BigInteger(300));
        GameObject* rewardToast = GameObject::Find("UI_RewardToast");
        EXPECT_TRUE(rewardToast && rewardToast->activeInHierarchy());
        EXPECT_NE(engine::PlayerPrefs::GetString(std::string(Managers::FileSave::savedKeyCurrency)), savedBefore)
            << "the grant is saved locally at once";
        // The field keeps its text after a success. The second attempt below relies on this, as it
        // taps the button without entering the code again.
        EXPECT_EQ(entry->text(), "SPRING-2026-ABCD");

        // Used up for this player: refused the second time.
        HideToast();
        Tap(Part(settings, UI_Setting::GameObjects::B_UseCoupon));
        // Compared with the balance from before the first use, so both taps together have paid 300
        // and not 600.
        EXPECT_EQ(dia(), before + platform::BigInteger(300));
    });
}

TEST_F(SettingScreensTest, TheServerSaveWaitsSixtySecondsForBothSaveButtons) {
    AtField([this] {
        UI_Setting& settings = OpenSettings();
        auto& save = *settings.Get<engine::ui::Image>(UI_Setting::Images::B_Save);
        // The HUD's image outlives the settings popup, so this reference can still be used after
        // the popup is closed.
        auto& hudSave = *Managers::Manager::UI()->GetSceneUI<UIs::UI_MainRight>()->Get<engine::ui::Image>(
            UIs::UI_MainRight::Images::B_Save);
        // The test has to start with no wait running; otherwise the first tap would not save.
        ASSERT_FALSE(IsGrey(save));
        Tap(save.gameObject());
        EXPECT_TRUE(IsGrey(save));
        EXPECT_TRUE(IsGrey(hudSave));
        // The buttons turn grey at the tap itself, while the result of the save is given a few
        // frames to arrive.
        RunFrames(5);
        EXPECT_EQ(ToastText(), "Saved.");

        Wait(20);
        HideToast();
        Tap(save.gameObject());
        // Slightly more than 20 of the 60 seconds have passed, so a little under 40 remain and are
        // shown as 40.
        EXPECT_EQ(ToastText(), "You can save again in 40 s.");

        // Closed before the wait ends, the popup still gives the HUD's button back.
        Click(Part(settings, UI_Setting::GameObjects::IMG_Dimmed));
        // From here on `save` must not be used, since its image belonged to the closed popup.
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UI_Setting>(), nullptr);
        // 20 + 41 seconds is past the 60, with a second to spare.
        Wait(41);
        EXPECT_TRUE(Managers::Manager::Field()->CanSave());
        EXPECT_FALSE(IsGrey(hudSave));
    });
}

TEST_F(SettingScreensTest, TheLanguagePickerMarksTheSelectedLocaleAndSelectsAnother) {
    AtField([this] {
        UI_Setting& settings = OpenSettings();
        Tap(Part(settings, UI_Setting::GameObjects::B_Languages));
        auto* picker = Managers::Manager::UI()->GetPopupUI<UI_LanguageSet>();
        ASSERT_NE(picker, nullptr);
        // Gives the picker a frame to fill its list before the buttons are counted.
        RunFrames(1);
        GameObject* buttons = picker->Get<GameObject>(UI_LanguageSet::GameObjects::Languages);
        // There is one button for each available locale; the indices below rely on it, with 0 for
        // "en" and 1 for "ko".
        ASSERT_EQ(buttons->childCount(), engine::Localization::AvailableLocales().size());
        // Collects the index of every marked button, so comparing with a one-element vector also
        // proves that no other button is marked.
        const auto marked = [&] {
            std::vector<std::size_t> selected;
            for (std::size_t i = 0; i < buttons->childCount(); ++i) {
                if (buttons->GetChild(i)->GetComponent<engine::ui::Image>()->sprite->name ==
                    UI_LanguageSet::kSelectedSprite) {
                    selected.push_back(i);
                }
            }
            return selected;
        };
        EXPECT_EQ(marked(), std::vector<std::size_t>{0});
        Tap(*buttons->GetChild(1));
        EXPECT_EQ(engine::Localization::Current().SelectedLocale(), "ko");
        EXPECT_EQ(marked(), std::vector<std::size_t>{1});
        EXPECT_EQ(Part(settings, UI_Setting::GameObjects::B_Languages).GetComponentInChildren<engine::ui::Text>()->text,
                  "언어")
            << "the settings popup's labels follow the locale";
        // Tapping the selected locale again keeps it; the button does not toggle or move on to the
        // next one.
        Tap(*buttons->GetChild(1));
        EXPECT_EQ(engine::Localization::Current().SelectedLocale(), "ko");
        Tap(*buttons->GetChild(0));
        EXPECT_EQ(engine::Localization::Current().SelectedLocale(), "en");
    });
}

TEST_F(SettingScreensTest, TheAccountPopupShowsTheGuestAndSavesLocallyWithATenSecondWait) {
    AtField([this] {
        // A guest's account, linked with no provider.
        Settings().IsGuest.SetValue(true);
        // Pointers, because an initializer list cannot hold references and copies would leave the
        // real settings unchanged. The flags must be set before the popup opens, as it reads them
        // when it shows.
        for (Data::DbField<bool>* linked : {&Settings().IsGoogle, &Settings().IsZorvik, &Settings().IsApple}) {
            linked->SetValue(false);
        }
        UI_Setting& settings = OpenSettings();
        Tap(Part(settings, UI_Setting::GameObjects::B_Account));
        auto* account = Managers::Manager::UI()->GetPopupUI<UI_AccountSetting>();
        ASSERT_NE(account, nullptr);
        // Captures the `account` pointer by reference, so after the popup is opened again below
        // the same lambda looks at the new one.
        const auto shown = [&](UI_AccountSetting::GameObjects member) {
            return account->Get<GameObject>(member)->activeSelf();
        };
        EXPECT_TRUE(shown(UI_AccountSetting::GameObjects::T_Guest));
        EXPECT_FALSE(shown(UI_AccountSetting::GameObjects::B_Logout));
        for (auto member :
             {UI_AccountSetting::GameObjects::B_SignInWithGoogle, UI_AccountSetting::GameObjects::B_SignInWithZorvik,
              UI_AccountSetting::GameObjects::B_SignInWithApple}) {
            EXPECT_TRUE(shown(member));
        }
        EXPECT_FALSE(shown(UI_AccountSetting::GameObjects::IMG_CompleteLoginZorvik));

        auto& save = *account->Get<engine::ui::Image>(UI_AccountSetting::Images::B_Save);
        HideToast();
        Tap(save.gameObject());
        EXPECT_EQ(ToastText(), "Saved.");
        EXPECT_TRUE(IsGrey(save));
        Wait(3.5f);
        HideToast();
        Tap(save.gameObject());
        // 10 - 3.5 leaves 6.5 seconds, which the message rounds up to 7.
        EXPECT_EQ(ToastText(), "You can save again in 7 s.");
        // 3.5 + 7 seconds passes the 10, so the button is free again and the next tap really tries
        // to save instead of showing the wait message.
        Wait(7);
        EXPECT_FALSE(IsGrey(save));

        // A save that could not be written is not reported as saved.
        UnwritableStore unwritable;
        engine::PlayerPrefs::SetStore(&unwritable);
        HideToast();
        Tap(save.gameObject());
        // The fixture's store goes back before `unwritable` leaves its scope; otherwise
        // PlayerPrefs would keep a pointer to a destroyed object.
        engine::PlayerPrefs::SetStore(&preferences_);
        EXPECT_EQ(ToastText(), "");

        // The flags are read again each time the popup shows.
        Settings().IsZorvik.SetValue(true);
        Click(*account->Get<GameObject>(UI_AccountSetting::GameObjects::IMG_Dimmed));
        // Opens the popup directly, without the settings popup's button. The old pointer and the
        // `save` reference taken from it are no longer valid.
        account = UIs::ShowAccountSetting();
        ASSERT_NE(account, nullptr);
        RunFrames(1);
        EXPECT_TRUE(shown(UI_AccountSetting::GameObjects::IMG_CompleteLoginZorvik));
        EXPECT_FALSE(shown(UI_AccountSetting::GameObjects::B_SignInWithZorvik));
        // This wait belongs to the popup that was open, unlike the server save's wait, which goes
        // on after its popup is closed.
        EXPECT_TRUE(account->CanSave()) << "a new popup starts without a wait";
    });
}

}  // namespace
