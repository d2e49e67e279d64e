#include "core/LoginScene.h"

#include <utility>

#include "core/DeviceSettings.h"
#include "core/ILoginScreen.h"
#include "core/StartupHooks.h"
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
    const auto& screen = LoginHook().loginScreen;
    if (UIs::ILoginScreen* shown = screen ? screen() : nullptr) {
        (shown->*step)();
    } else {
        engine::Log::Warning("LoginScene: no login screen to show the step on");
    }
}

}  // namespace

int LoginScene::TextureLimitFor(int systemMemoryMB) {
    return systemMemoryMB < kLowMemoryMB ? kLowMemoryTextureLimit : 0;
}

void LoginScene::Awake() {
    const LoginHooks& hooks = LoginHook();
    if (engine::ui::Button* button = guestLogin.Get()) {
        button->onClick.AddListener([scene = engine::Handle<LoginScene>(this)] {
            if (scene) scene->OnGuestLogin();
        });
        button->gameObject().SetActive(false);
    }
    const int memory = hooks.systemMemorySize ? hooks.systemMemorySize() : DeviceSettings::SystemMemorySize();
    DeviceSettings::globalTextureMipmapLimit = TextureLimitFor(memory);
    if (hooks.createSettings) hooks.createSettings();
    DeviceSettings::neverSleep = true;
}

void LoginScene::Start() {
    const LoginHooks& hooks = LoginHook();
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    if (hooks.gameServicesInit) hooks.gameServicesInit();
    engine::Time::SetTimeScale(1);
    // Every table is loaded before the connection starts; without them nothing after can run.
    if (hooks.loadDesignTables && !hooks.loadDesignTables()) {
        engine::Log::Error("LoginScene: the design tables cannot be loaded; the login stops");
        return;
    }
    NetworkInit();
}

void LoginScene::NetworkInit() {
    const LoginHooks& hooks = LoginHook();
    if (!hooks.backendSdkInit || !hooks.backendSdkInit()) {
        Tell(&UIs::ILoginScreen::NetworkCheck);
        return;
    }
    const SERVER_STATUS status = hooks.getServerState ? hooks.getServerState() : SERVER_STATUS::OFFLINE;
    if (status != SERVER_STATUS::ONLINE) {
        Tell(&UIs::ILoginScreen::NetworkMaintenance);
        return;
    }
    if (!hooks.gameServicesLogin) {
        OnLoginResult(false);
        return;
    }
    hooks.gameServicesLogin([scene = engine::Handle<LoginScene>(this)](bool success) {
        if (scene) scene->OnLoginResult(success);
    });
}

void LoginScene::OnGuestLogin() {
    engine::Log::Info("===> Guest Login, Backend Custom Login");
    engine::ui::Button* button = guestLogin.Get();
    if (button) button->gameObject().SetActive(false);
    const auto showAgain = [scene = engine::Handle<LoginScene>(this)] {
        if (scene && scene->guestLogin) scene->guestLogin->gameObject().SetActive(true);
    };
    const auto& login = LoginHook().guestLogin;
    if (!login) {
        showAgain();
        return;
    }
    login([scene = engine::Handle<LoginScene>(this), showAgain](bool success) {
        if (!scene) return;
        if (success) {
            scene->OnLoginResult(true);
        } else {
            showAgain();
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
    // Each step waits for the one before; what the guild and the mail answer is not examined.
    // The steps are named locals: GCC 12 may destroy a co_await's temporaries twice.
    const LoginHooks& hooks = LoginHook();
    if (hooks.getUserInfo) {
        engine::Routine fetch = hooks.getUserInfo({}, [] { engine::Log::Info("===> fail"); });
        co_await std::move(fetch);
    }
    for (const auto* step : {&hooks.loadUserData, &hooks.getMyGuildInfo, &hooks.checkMail}) {
        if (!*step) continue;
        engine::Routine next = (*step)();
        co_await std::move(next);
    }
    Tell(&UIs::ILoginScreen::StartLoading);
}

}  // namespace Scenes
