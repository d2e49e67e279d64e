#include "core/LoginScene.h"

#include <memory>
#include <utility>

#include "core/DeviceSettings.h"
#include "core/ILoginScreen.h"
#include "core/LoginSeams.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"

namespace Scenes {
namespace {

using platform::backend::SERVER_STATUS;

// Tells the login screen, when there is one.
void Tell(void (UIs::ILoginScreen::*step)()) {
    if (UIs::ILoginScreen* shown = LoginScreen()) (shown->*step)();
}

}  // namespace

int LoginScene::TextureLimitFor(int systemMemoryMB) {
    return systemMemoryMB < kLowMemoryMB ? kLowMemoryTextureLimit : 0;
}

void LoginScene::Awake() {
    if (engine::ui::Button* button = guestLogin.Get()) {
        button->onClick.AddListener([scene = engine::Handle<LoginScene>(this)] {
            if (scene) scene->OnGuestLogin();
        });
        button->gameObject().SetActive(false);
    }
    DeviceSettings::globalTextureMipmapLimit =
        TextureLimitFor(LoginPreparation().Call(&ILoginPreparation::SystemMemorySize));
    LoginPreparation().Call(&ILoginPreparation::CreateSettings);
    DeviceSettings::neverSleep = true;
}

void LoginScene::Start() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    PlatformSignIn().Call(&IPlatformSignIn::Init);
    engine::Time::SetTimeScale(1);
    // Every table is loaded before the connection starts; without them nothing after can run.
    if (!LoginPreparation().Call(&ILoginPreparation::LoadDesignTables)) {
        engine::Log::Error("LoginScene: the design tables cannot be loaded; the login stops");
        return;
    }
    NetworkInit();
}

void LoginScene::NetworkInit() {
    if (!BackendLogin().Call(&IBackendLogin::BackendSDKInit)) {
        Tell(&UIs::ILoginScreen::NetworkCheck);
        return;
    }
    if (BackendLogin().Call(&IBackendLogin::GetServerState) != SERVER_STATUS::ONLINE) {
        Tell(&UIs::ILoginScreen::NetworkMaintenance);
        return;
    }
    PlatformSignIn().Call(&IPlatformSignIn::Login, [scene = engine::Handle<LoginScene>(this)](bool success) {
        if (scene) scene->OnLoginResult(success);
    });
}

void LoginScene::OnGuestLogin() {
    engine::Log::Info("===> Guest Login, Backend Custom Login");
    engine::ui::Button* button = guestLogin.Get();
    if (button) button->gameObject().SetActive(false);
    BackendLogin().Call(&IBackendLogin::GuestLogin, [scene = engine::Handle<LoginScene>(this)](bool success) {
        if (!scene) return;
        if (success) {
            scene->OnLoginResult(true);
        } else if (scene->guestLogin) {
            scene->guestLogin->gameObject().SetActive(true);
        }
    });
}

void LoginScene::OnLoginResult(bool success) {
    if (!success) {
        Tell(&UIs::ILoginScreen::NetworkLoginFailed);
        return;
    }
    Tell(&UIs::ILoginScreen::StartLoading);
    engine::Engine::Current().scheduler().Start(UserInformation(), {}, Life());
}

engine::Routine LoginScene::UserInformation() {
    // Without the account's own id nothing after can be read or saved under it: a failed read
    // stops the login at the login-failed look.
    auto failed = std::make_shared<bool>(false);
    engine::Routine fetch = BackendLogin().Call(&IBackendLogin::GetUserInfo, std::function<void()>(), [failed] {
        *failed = true;
        if (UIs::ILoginScreen* shown = LoginScreen()) shown->FailLogin(true);
    });
    // The steps are named locals: GCC 12 may destroy a co_await's temporaries twice.
    co_await std::move(fetch);
    if (*failed) co_return;
    // Each step waits for the one before; what the guild and the mail answer is not examined.
    for (const auto step :
         {&IUserDataSteps::LoadUserData, &IUserDataSteps::GetMyGuildInfo, &IUserDataSteps::CheckMail}) {
        engine::Routine next = UserDataSteps().Call(step);
        co_await std::move(next);
    }
    Tell(&UIs::ILoginScreen::StartLoading);
}

}  // namespace Scenes
