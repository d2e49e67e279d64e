/*
 * Runs the login screen from its template on a private engine and follows it from loading to the
 * first scene. LoginScreen redirects the shared preferences, assets and libraries to the test's
 * own, installs a recording kit in place of the platform steps, and registers scenes that merely
 * note their names. Tests call the screen's methods or click its buttons, then read which objects
 * are active, what the texts say and which steps or scenes were recorded. Finishing the loading
 * goes through the terms, the update check and the notifications before a touch can start the
 * game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/localization/Localization.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/login/UI_Login.h"
#include "userdata/SettingType.h"

namespace {

using engine::GameObject;
using UIs::UI_Login;

// The preference key is the enum member's name; a stored 1 under it tells the screen that the
// prologue has started.
const std::string kPrologueKey = Utils::EnumToString(Data::SettingType::DoPrologue1);

// The login scene's screen from the game's own template, with its panels beside it, on an
// engine of its own.
class LoginScreen {
public:
    // The order matters: the preference store is replaced before the localization is made, and the
    // libraries are emptied once the asset root is set, so that templates come from that root. The
    // kit is already installed by the member initializers, so the component added at the end finds
    // the test's culture.
    explicit LoginScreen(std::string culture = "en-US") {
        kit_.culture = std::move(culture);
        engine::PlayerPrefs::SetStore(&preferences_);
        localization_.emplace(IDLE_ASSET_DIR "/strings");
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        ClearLibraries();
        for (const char* scene : {"Prologue", "Field"}) {
            // Loading a scene here does nothing but record its name, which lets a test see both
            // the choice and the number of loads.
            engine_.scenes().Register(scene, [this, scene] { loaded_.push_back(scene); });
        }
        GameObject* scene = engine::TemplateLibrary::Shared().Instantiate("Prefabs/Scenes/LoginScene");
        EXPECT_NE(scene, nullptr);
        root_ = scene;
        login_ = scene->FindChild("UI_Login")->AddComponent<UI_Login>();
    }
    // The shared store points at a member of this object, so it is detached here, before the
    // members are destroyed.
    ~LoginScreen() {
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Assets::SetRoot({});
        ClearLibraries();
    }

    static void ClearLibraries() {
        engine::TemplateLibrary::Shared().Clear();
        engine::AtlasLibrary::Shared().Clear();
    }

    GameObject* Find(const char* path) const { return root_->FindChild(path); }
    bool Shown(const char* path) const { return Find(path)->activeSelf(); }
    // Invokes the click event itself, with no pointer or hit test involved.
    void Click(const char* path) { Find(path)->GetComponent<engine::ui::Button>()->onClick.Invoke(); }
    // Counts scaled engine time in whole frames, so it can run past the end by part of a frame.
    void RunFor(double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) engine_.RunFrame();
    }
    // Finishes the loading with the terms already accepted and no update to wait for.
    void MakeReady() {
        // Without the stored acceptance, FinishLoading would stop at the terms and wait for the
        // callback. As updateChecked starts out true, the rest completes within the call, and the
        // screen is ready without a frame being run.
        engine::PlayerPrefs::SetInt(UI_Login::kTermsKey, 1);
        login_->FinishLoading();
        ASSERT_TRUE(login_->IsReady());
    }

    // The kit's steps, each recorded; the terms wait for accept, the update check for updateChecked.
    class Kit final : public UIs::ILoginKit {
    public:
        void ProcessTerms(GameObject& terms, std::function<void()> accepted) override {
            steps.push_back("terms on " + terms.Name());
            // The callback is kept and not called, so the test decides when the terms are
            // accepted.
            accept = std::move(accepted);
        }
        engine::Routine CheckForUpdate() override {
            // Recorded before the wait, so "update" means that the check has begun, not that it
            // has ended.
            steps.push_back("update");
            const engine::WaitUntil checked([this] { return updateChecked; });
            co_await checked;
        }
        void SetUpNotifications() override { steps.push_back("notifications"); }
        std::string CultureName() const override { return culture; }

        std::string culture;
        std::vector<std::string> steps;
        std::function<void()> accept;
        bool updateChecked = true;
    };

    engine::MemoryPreferenceStore preferences_;
    // Made once the preferences are the test's, since it reads them.
    std::optional<engine::Localization> localization_;
    engine::Engine engine_;
    Kit kit_;
    // Declared after kit_ so that the kit exists when it is installed and is uninstalled before it
    // is destroyed.
    Utils::SeamInstall<UIs::ILoginKit> kitInstall_{UI_Login::Kit(), kit_};
    GameObject* root_ = nullptr;
    UI_Login* login_ = nullptr;
    std::vector<std::string> loaded_;
};

// Gives each test one fresh screen. Tests that need a new screen for each case use plain TEST and
// build a LoginScreen themselves.
class UI_LoginTest : public ::testing::Test, protected LoginScreen {};

TEST(UI_LoginLanguageTest, TheDevicesCultureChoosesTheLocaleAndTheTitleLogo) {
    struct Case {
        const char* culture;
        const char* locale;
        const char* logo;
    } cases[] = {
        {"ko-KR", "ko", "TitleLogo_ko"},      {"fr-FR", "en", "TitleLogo_en"},
        {"de-DE", "de", "TitleLogo_en"},      {"zh-TW", "zh-hant", "TitleLogo_tw"},
        {"zh-CN", "zh-hans", "TitleLogo_zh"}, {"zh-HK", "zh-hans", "TitleLogo_zh"},
        {"ja-JP", "ja", "TitleLogo_ja"},      {"es-MX", "es", "TitleLogo_en"},
        {"th-TH", "th", "TitleLogo_en"},      {"en-GB", "en", "TitleLogo_en"},
        {"", "en", "TitleLogo_en"},
    };
    // A new screen is built for each culture because the choice is made while the screen is set
    // up. The locale and the logo are chosen separately: de-DE has its own strings but the English
    // logo. Among the Chinese cultures tried, only zh-TW leads to the traditional ones, while
    // zh-HK gets the simplified ones. An unsupported or empty culture falls back to English.
    for (const Case& c : cases) {
        LoginScreen screen(c.culture);
        EXPECT_EQ(screen.localization_->SelectedLocale(), c.locale) << c.culture;
        const auto* logo = screen.Find("UI_Login/Img_TitleLogo")->GetComponent<engine::ui::Image>()->sprite;
        ASSERT_NE(logo, nullptr) << c.culture;
        EXPECT_EQ(logo->name, c.logo) << c.culture;
    }
}

TEST_F(UI_LoginTest, EachFailureShowsItsOwnPanel) {
    struct Case {
        void (UI_Login::*step)();
        const char* panel;
    } cases[] = {
        {&UI_Login::NetworkCheck, "UI_Network"},
        {&UI_Login::NetworkMaintenance, "UI_Maintenance"},
        {&UI_Login::NetworkLoginFailed, "UI_FailLogin"},
        {&UI_Login::Kick, "UI_Kick"},
    };
    const char* panels[] = {"UI_Network", "UI_Maintenance", "UI_FailLogin", "UI_Kick"};
    for (const Case& c : cases) {
        // Hides all four first, so a panel left open by the previous step cannot pass for this
        // one's.
        for (const char* panel : panels) Find(panel)->SetActive(false);
        (login_->*c.step)();
        EXPECT_TRUE(login_->HasStopped());
        for (const char* panel : panels) {
            EXPECT_EQ(Shown(panel), std::string(panel) == c.panel) << panel << " after the step for " << c.panel;
        }
    }
    // The static accessor gives the component that was attached to the scene.
    EXPECT_EQ(UI_Login::I(), login_);
}

TEST(UI_LoginPanelTest, TheLoginFailedAndKickPanelsButtonsQuit) {
    for (const auto& [step, button] : {std::pair{&UI_Login::NetworkLoginFailed, "UI_FailLogin/SafeArea/B_Yes"},
                                       std::pair{&UI_Login::Kick, "UI_Kick/SafeArea/B_Yes"}}) {
        // A quit request stays with its engine, so each button gets a new one; the check before
        // the click shows that opening the panel does not quit by itself.
        LoginScreen screen;
        (screen.login_->*step)();
        EXPECT_FALSE(screen.engine_.quitRequested());
        screen.Click(button);
        EXPECT_TRUE(screen.engine_.quitRequested()) << button;
    }
}

TEST_F(UI_LoginTest, AFailedBackendLoginAndALogOutShowTheLoginFailedLookWithTheirCodes) {
    for (const auto& [loginFailed, code] :
         {std::pair{true, UI_Login::kLoginFailedCode}, std::pair{false, UI_Login::kLoggedOutCode}}) {
        // The first round leaves this panel open, so it is hidden again to make the second round
        // prove that it is shown.
        Find("UI_Network")->SetActive(false);
        // Turns the loading look on, so that FailLogin has something to take away.
        login_->StartLoading();
        login_->FailLogin(loginFailed);
        EXPECT_TRUE(Shown("UI_Login/TouchToLogin"));
        EXPECT_FALSE(Shown("UI_Login/LoadingText"));
        EXPECT_FALSE(Shown("UI_Login/TouchToStart"));
        EXPECT_EQ(Find("UI_Login/T_Error")->GetComponent<engine::ui::Text>()->text, code);
        EXPECT_TRUE(Shown("UI_Network"));
        // The touch goes back to the logging-in look.
        Click("UI_Login/TouchToLogin");
        EXPECT_FALSE(Shown("UI_Login/TouchToLogin"));
        EXPECT_EQ(Find("UI_Login/T_Error")->GetComponent<engine::ui::Text>()->text, "");
    }
}

TEST_F(UI_LoginTest, TheLoadingBarShowsTheFractionAsAPercentAndAsItsFill) {
    EXPECT_FALSE(Shown("UI_Login/LoadingText")) << "logging in";
    login_->StartLoading();
    EXPECT_TRUE(Shown("UI_Login/LoadingText"));
    EXPECT_FALSE(Shown("UI_Login/TouchToStart"));
    EXPECT_FALSE(Shown("UI_Login/TouchToLogin"));
    struct Case {
        float percent;
        const char* text;
    } cases[] = {{0, "0%"}, {1.f / 126, "1%"}, {0.456f, "46%"}, {125.f / 126, "99%"}, {1, "100%"}};
    // The text is rounded to the nearest whole percent while the fill keeps the exact fraction:
    // 1/126 is about 0.79 percent and reads "1%", and 125/126 is about 99.2 percent and reads
    // "99%", so 100% is not shown early.
    for (const Case& c : cases) {
        login_->SetLoadingPercent(c.percent);
        EXPECT_EQ(Find("UI_Login/LoadingText/T_LoadingPercent")->GetComponent<engine::ui::Text>()->text, c.text);
        EXPECT_FLOAT_EQ(Find("UI_Login/LoadingText/IMG_LoadingGauge")->GetComponent<engine::ui::Image>()->fillAmount(),
                        c.percent);
    }
}

TEST(UI_LoginStartTest, FinishingRunsTheTermsOnAFirstStartThenTheUpdateCheckThenThePrompt) {
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "terms accepted before" : "first start");
        LoginScreen screen;
        if (accepted) engine::PlayerPrefs::SetInt(UI_Login::kTermsKey, 1);
        std::vector<std::string>& steps = screen.kit_.steps;
        std::function<void()>& accept = screen.kit_.accept;
        bool& updateChecked = screen.kit_.updateChecked;
        // Holds the update check open, so that the state in the middle of the sequence can be
        // observed.
        updateChecked = false;

        screen.login_->StartLoading();
        screen.login_->FinishLoading();
        if (!accepted) {
            EXPECT_EQ(steps, (std::vector<std::string>{"terms on Terms"}));
            ASSERT_TRUE(accept);
            accept();
        }
        // However many frames pass, the screen must not become ready while the check is pending;
        // three are run to show it.
        screen.engine_.RunFrames(3);
        EXPECT_FALSE(screen.login_->IsReady()) << "the update check is still running";
        updateChecked = true;
        // Lets the waiting routine notice the flag and carry on to the notifications.
        screen.engine_.RunFrames(2);
        EXPECT_TRUE(screen.login_->IsReady());
        EXPECT_FALSE(screen.Shown("UI_Login/LoadingText"));
        std::vector<std::string> expected{"update", "notifications"};
        if (!accepted) expected.insert(expected.begin(), "terms on Terms");
        EXPECT_EQ(steps, expected);
    }
}

TEST(UI_LoginStartTest, ATouchFadesOutThenLoadsThePrologueUntilItHasStarted) {
    struct Case {
        bool prologueStarted;
        bool showPrologue;
        const char* scene;
    } cases[] = {{false, false, "Prologue"}, {true, false, "Field"}, {true, true, "Prologue"}};
    for (const Case& c : cases) {
        LoginScreen run;
        if (c.prologueStarted) engine::PlayerPrefs::SetInt(kPrologueKey, 1);
        // This switch outweighs the stored progress: with both set, the prologue is loaded again.
        run.login_->ShowPrologue = c.showPrologue;
        run.MakeReady();
        run.Click("UI_Login/TouchToStart");
        // Stops in the middle of the fade, which lasts longer than 0.3 seconds and is over by 0.6,
        // so the second touch lands while the first is still being carried out.
        run.RunFor(0.3);
        run.Click("UI_Login/TouchToStart");
        EXPECT_TRUE(run.loaded_.empty()) << "the fade runs first";
        run.RunFor(0.3);
        EXPECT_EQ(run.loaded_, std::vector<std::string>{c.scene});
        // Leaves time for a second fade, had the second touch begun one, to end and load its
        // scene.
        run.RunFor(1);
        EXPECT_EQ(run.loaded_.size(), 1u) << "a second touch during the fade loads nothing more";
    }
}

}  // namespace
