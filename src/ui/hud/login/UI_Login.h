#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/ILoginScreen.h"
#include "core/Seam.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "services/Terms.h"

namespace engine {
class GameObject;
}

namespace UIs {

// The maker's kit at the end of the login: the terms consent, the update check, the notifications.
class ILoginKit {
public:
    virtual ~ILoginKit() = default;
    // Asks for the player's consent on the object "Terms"; accepted runs once it is given (and
    // stored as the preference "Terms").
    virtual void ProcessTerms(engine::GameObject& terms, std::function<void()> accepted) = 0;
    // The in-app update check; the start waits until it ends.
    virtual engine::Routine CheckForUpdate() = 0;
    // Clears local notifications and sets them and push messaging up.
    virtual void SetUpNotifications() = 0;
    // The device's culture, such as "ko-KR".
    virtual std::string CultureName() const = 0;
};

// The title screen of the login scene: the language and title logo of the device's culture, the loading bar, the failure panels (siblings of the
// screen), the terms consent on a first start, the update check and the notification set-up,
// and at last the touch-to-start prompt, whose touch fades to black and loads the prologue, or
// the field once the prologue has started before.
class UI_Login : public engine::Component, public ILoginScreen {
public:
    static Utils::Seam<ILoginKit>& Kit();

    static constexpr const char* kTermsKey = Managers::Terms::kTermsKey;
    // The login scene's template and the screen's object in it.
    static constexpr const char* kTemplate = "Prefabs/Scenes/LoginScene";
    static constexpr const char* kObjectPath = "UI_Login";
    // Its child the touch-to-start prompt.
    static constexpr const char* kTouchToStart = "TouchToStart";

    // Its child the title logo.
    static constexpr const char* kTitleLogo = "Img_TitleLogo";
    // The title logo of each locale index.
    static constexpr std::array<const char*, 8> kTitleLogos = {"TitleLogo_en", "TitleLogo_ko", "TitleLogo_zh",
                                                               "TitleLogo_tw", "TitleLogo_ja", "TitleLogo_en",
                                                               "TitleLogo_en", "TitleLogo_en"};

    // The locale index of a culture name: its position in the localisation's list of locales.
    static int NationCode(std::string_view cultureName);

    // The children it reads and the panels beside it.
    static engine::ScreenDecl Declaration();

    // The screen of the running login scene, or none.
    static UI_Login* I();

    // Set on the template: the touch always loads the prologue.
    bool ShowPrologue = false;

    void Awake() override;
    void OnDestroy() override;

    void NetworkCheck() override;
    void NetworkMaintenance() override;
    void NetworkLoginFailed() override;
    void Kick() override;
    void FailLogin(bool loginFailed) override;
    void StartLoading() override;
    void SetLoadingPercent(float percent) override;
    void FinishLoading() override;

    // The touch-to-start prompt shows.
    bool IsReady() const;
    // A failure panel shows: the login goes no further.
    bool HasStopped() const;

    // The codes the login-failed look shows: a failed login, a log-out.
    static constexpr const char* kLoginFailedCode = "L";
    static constexpr const char* kLoggedOutCode = "O";

private:
    enum class Look { LoggingIn, Loading, LoginFailed, Ready };

    void SetLook(Look look);
    // Selects the locale of the device's culture and shows its title logo.
    void ChooseLanguage();
    engine::GameObject* Child(std::string_view path) const;
    // A panel beside the screen, under the screen's parent.
    engine::GameObject* Panel(std::string_view name) const;
    // Shows the panel and has its button quit the application.
    void ShowQuittingPanel(std::string_view name);
    engine::Routine InitDevKit();
    void LoadScene();

    bool loadingScene_ = false;
};

}  // namespace UIs
