/*
 * Drives the login screen from logging in, through loading, to the touch that loads the next
 * scene. SetLook switches between the loading, ready and failed prompts, while the network,
 * maintenance, failed-login and kick panels are siblings that are shown on top of that.
 * FinishLoading passes the terms, then InitDevKit checks for an update and sets up notifications
 * before the ready prompt appears, and LoadScene fades into the field or the prologue. Platform
 * work goes through the Kit seam.
 */
#include "ui/hud/login/UI_Login.h"

#include <array>
#include <string>
#include <utility>

#include "core/EnumNames.h"
#include "core/ResourceManager.h"
#include "core/SceneType.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/localization/Localization.h"
#include "engine/localization/NumberFormat.h"
#include "engine/render/Atlas.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/UI_FadeOnScene.h"
#include "userdata/SettingType.h"

namespace UIs {
namespace {

// The screen that woke last; Awake sets it and OnDestroy clears it.
engine::Handle<UI_Login> g_instance;

using From = engine::ChildDecl::From;

// The children the screen reads, by path from its object.
constexpr const char* kLoadingText = "LoadingText";
constexpr const char* kLoadingPercent = "LoadingText/T_LoadingPercent";
constexpr const char* kLoadingGauge = "LoadingText/IMG_LoadingGauge";
constexpr const char* kTouchToLogin = "TouchToLogin";
constexpr const char* kErrorText = "T_Error";
constexpr const char* kTerms = "Terms";
constexpr const char* kServerStatus = "ServerStatus";
// The panels beside it, and the button of a panel.
constexpr const char* kNetworkPanel = "UI_Network";
constexpr const char* kMaintenancePanel = "UI_Maintenance";
constexpr const char* kFailLoginPanel = "UI_FailLogin";
constexpr const char* kKickPanel = "UI_Kick";
constexpr const char* kPanelButton = "SafeArea/B_Yes";

// Accepts null, so a template without one of the optional objects simply shows nothing for it.
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

template <class T>
T* ComponentOf(engine::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

// Adds the action to the button's own click list.
void OnClick(engine::GameObject* go, std::function<void()> action) {
    if (auto* button = ComponentOf<engine::ui::Button>(go)) button->onClick.AddListener(std::move(action));
}

}  // namespace

Utils::Seam<ILoginKit>& UI_Login::Kit() {
    static Utils::Seam<ILoginKit> kit("UIs::UI_Login::Kit");
    return kit;
}

UI_Login* UI_Login::I() { return g_instance.Get(); }

engine::ScreenDecl UI_Login::Declaration() {
    using engine::Child;
    using engine::GameObject;
    using engine::ui::Button;
    // The entries marked From::Parent are resolved from the parent object, because those panels
    // lie beside this screen and not under it. The joined button paths read like
    // UI_Kick/SafeArea/B_Yes.
    return {
        .className = "UI_Login",
        .templatePath = kTemplate,
        .objectPath = kObjectPath,
        .children = {Child<GameObject>(kLoadingText), Child<engine::ui::Text>(kLoadingPercent),
                     Child<engine::ui::Image>(kLoadingGauge), Child<Button>(kTouchToStart),
                     Child<Button>(kTouchToLogin), Child<engine::ui::Text>(kErrorText), Child<GameObject>(kTerms),
                     Child<GameObject>(kServerStatus), Child<engine::ui::Image>(kTitleLogo),
                     Child<GameObject>(kNetworkPanel, From::Parent), Child<GameObject>(kMaintenancePanel, From::Parent),
                     Child<Button>(std::string(kFailLoginPanel) + "/" + kPanelButton, From::Parent),
                     Child<Button>(std::string(kKickPanel) + "/" + kPanelButton, From::Parent)}};
}

void UI_Login::Awake() {
    g_instance = this;
    SetLoadingPercent(0);
    // The click actions hold a handle instead of this, and test it before use, so a click that
    // outlives the screen does nothing.
    const engine::Handle<UI_Login> self(this);
    OnClick(Child(kTouchToStart), [self] {
        if (self) self->LoadScene();
    });
    // Only back to the logging-in look; it starts no new login.
    OnClick(Child(kTouchToLogin), [self] {
        if (self) self->SetLook(Look::LoggingIn);
    });
    ChooseLanguage();
    SetLook(Look::LoggingIn);
}

int UI_Login::NationCode(std::string_view cultureName) {
    // Has to come before the cut at the hyphen, which would turn zh-TW into zh and give 2. Other
    // names are matched by language alone: ko-KR gives 1, a bare ja gives 4, and a language
    // outside the table, such as fr-FR, gives 0.
    if (cultureName == "zh-TW") return 3;
    const std::string_view language = cultureName.substr(0, cultureName.find('-'));
    constexpr std::array<std::pair<std::string_view, int>, 6> kLanguages = {
        {{"ko", 1}, {"zh", 2}, {"ja", 4}, {"es", 5}, {"de", 6}, {"th", 7}}};
    for (const auto& [code, index] : kLanguages) {
        if (language == code) return index;
    }
    return 0;
}

void UI_Login::ChooseLanguage() {
    const int nation = NationCode(Kit().Call(&ILoginKit::CultureName));
    const auto index = static_cast<std::size_t>(nation);
    // One index picks both the locale and the title logo, so the two lists must keep the order of
    // NationCode and cover 0 to 7. A shorter locale list makes at() throw.
    engine::Localization::Current().SetLocale(engine::Localization::AvailableLocales().at(index));
    if (auto* logo = ComponentOf<engine::ui::Image>(Child(kTitleLogo))) {
        logo->sprite =
            engine::AtlasLibrary::Shared().GetSprite(Managers::Base::ResourceManager::kUIAtlas, kTitleLogos[index]);
    }
}

void UI_Login::OnDestroy() {
    // A newer screen may have registered itself before this one is destroyed, and its entry must
    // stay.
    if (g_instance.Get() == this) g_instance = nullptr;
}

engine::GameObject* UI_Login::Child(std::string_view path) const { return gameObject().FindChild(path); }

// Searches from the parent, as the panels are siblings of this object; without a parent there is
// no panel.
engine::GameObject* UI_Login::Panel(std::string_view name) const {
    engine::GameObject* parent = gameObject().parent();
    return parent ? parent->FindChild(name) : nullptr;
}

// At most one of the three prompts shows, and LoggingIn shows none of them. Only that look clears
// the error text and hides the server status, so the other looks leave an error message standing.
void UI_Login::SetLook(Look look) {
    SetShown(Child(kLoadingText), look == Look::Loading);
    SetShown(Child(kTouchToStart), look == Look::Ready);
    SetShown(Child(kTouchToLogin), look == Look::LoginFailed);
    if (look == Look::LoggingIn) {
        if (auto* error = ComponentOf<engine::ui::Text>(Child(kErrorText))) error->text.clear();
        SetShown(Child(kServerStatus), false);
    }
}

bool UI_Login::IsReady() const {
    const engine::GameObject* prompt = gameObject().FindChild(kTouchToStart);
    // Checks the whole hierarchy, so a prompt under a hidden parent does not count as ready.
    return prompt && prompt->activeInHierarchy();
}

void UI_Login::NetworkCheck() { SetShown(Panel(kNetworkPanel), true); }

void UI_Login::NetworkMaintenance() { SetShown(Panel(kMaintenancePanel), true); }

// Shows a panel whose button quits the game, which makes it an end state for the login.
void UI_Login::ShowQuittingPanel(std::string_view name) {
    engine::GameObject* panel = Panel(name);
    SetShown(panel, true);
    if (panel) OnClick(panel->FindChild(kPanelButton), [] { engine::Engine::Current().Quit(); });
}

void UI_Login::NetworkLoginFailed() { ShowQuittingPanel(kFailLoginPanel); }

void UI_Login::Kick() { ShowQuittingPanel(kKickPanel); }

void UI_Login::FailLogin(bool loginFailed) {
    // The failed look leaves the error text alone, so the code written next stays until the screen
    // returns to LoggingIn. The network panel comes up as well, after which HasStopped reports
    // true if that panel exists.
    SetLook(Look::LoginFailed);
    if (auto* error = ComponentOf<engine::ui::Text>(Child(kErrorText))) {
        error->text = loginFailed ? kLoginFailedCode : kLoggedOutCode;
    }
    NetworkCheck();
}

bool UI_Login::HasStopped() const {
    for (const char* name : {kNetworkPanel, kMaintenancePanel, kFailLoginPanel, kKickPanel}) {
        // activeSelf reads the panel's own switch, so a panel that was shown counts even while its
        // parent is hidden.
        if (const engine::GameObject* panel = Panel(name); panel && panel->activeSelf()) return true;
    }
    return false;
}

void UI_Login::StartLoading() { SetLook(Look::Loading); }

// Takes a fraction from 0 to 1 despite its name: 0.45 writes 45% and fills the gauge to 0.45.
void UI_Login::SetLoadingPercent(float percent) {
    if (auto* text = ComponentOf<engine::ui::Text>(Child(kLoadingPercent))) {
        text->text = engine::FormatNumber(percent * 100.f, 0) + "%";
    }
    if (auto* gauge = ComponentOf<engine::ui::Image>(Child(kLoadingGauge))) gauge->SetFillAmount(percent);
}

void UI_Login::FinishLoading() {
    const engine::Handle<UI_Login> self(this);
    auto startKit = [self] {
        // The handle is tested because the terms may be answered after the screen has gone. Life
        // ties the routine to this object.
        if (self) engine::Engine::Current().scheduler().Start(self->InitDevKit(), {}, self->Life());
    };
    engine::GameObject* terms = Child(kTerms);
    // The terms are skipped when a nonzero value is stored under the key or the template has no
    // terms object. Otherwise the kit receives the start action and the login goes on only once it
    // calls it.
    if (engine::PlayerPrefs::GetInt(kTermsKey, 0) != 0 || !terms) {
        startKit();
        return;
    }
    Kit().Call(&ILoginKit::ProcessTerms, *terms, std::move(startKit));
}

engine::Routine UI_Login::InitDevKit() {
    engine::Routine update = Kit().Call(&ILoginKit::CheckForUpdate);
    // The ready look waits for the update check and the notification setup, so the player gets no
    // start prompt before both have been gone through.
    co_await std::move(update);
    Kit().Call(&ILoginKit::SetUpNotifications);
    SetLook(Look::Ready);
}

void UI_Login::LoadScene() {
    // A second touch while the fade runs must not load a second scene.
    if (loadingScene_) return;
    loadingScene_ = true;
    // The touch sound is optional; without the sound object or its manager the scene still loads.
    if (engine::GameObject* sound = engine::GameObject::Find("@Sound")) {
        if (auto* manager = sound->GetComponent<Managers::Base::SoundManager>()) {
            manager->PlaySFX(Managers::Base::SFXType::TouchToStart);
        }
    }
    // ShowPrologue is copied at the touch and the action does not capture the screen, so it can
    // run later without it.
    const auto next = [prologue = ShowPrologue] {
        using Scenes::SceneType;
        // Only the key's presence counts, not its value. With the key stored and ShowPrologue
        // false the field loads; with no key, or with ShowPrologue true, the prologue does.
        const bool started = engine::PlayerPrefs::HasKey(Utils::EnumToString(Data::SettingType::DoPrologue1));
        const SceneType scene = !prologue && started ? SceneType::Field : SceneType::Prologue;
        engine::SceneManager::LoadScene(Utils::EnumToString(scene));
    };
    engine::GameObject* fade = engine::TemplateLibrary::Shared().Instantiate(UI_FadeOnScene::kTemplate, &gameObject());
    // Without the fade template the scene is loaded at once, so a missing effect cannot keep the
    // player on this screen.
    if (!fade) {
        next();
        return;
    }
    fade->GetOrAddComponent<UI_FadeOnScene>()->FadeIn(next);
}

}  // namespace UIs
