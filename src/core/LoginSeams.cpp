/*
 * Holds the login scene's five connection points as file-local objects and hands each out by
 * reference, so the code that fills one and the code that calls through it share the same object.
 */
#include "core/LoginSeams.h"

#include "engine/Log.h"

namespace Scenes {
namespace {

Utils::Seam<ILoginPreparation> g_preparation("Scenes::LoginPreparation");
Utils::Seam<IPlatformSignIn> g_signIn("Scenes::PlatformSignIn");
Utils::Seam<IBackendLogin> g_backend("Scenes::BackendLogin");
Utils::Seam<IUserDataSteps> g_userData("Scenes::UserDataSteps");
Utils::Seam<ILoginScreens> g_screens("Scenes::LoginScreens");

}  // namespace

Utils::Seam<ILoginPreparation>& LoginPreparation() { return g_preparation; }
Utils::Seam<IPlatformSignIn>& PlatformSignIn() { return g_signIn; }
Utils::Seam<IBackendLogin>& BackendLogin() { return g_backend; }
Utils::Seam<IUserDataSteps>& UserDataSteps() { return g_userData; }
Utils::Seam<ILoginScreens>& LoginScreens() { return g_screens; }

UIs::ILoginScreen* LoginScreen() {
    // The screen is asked for on each call and not kept, so callers must handle null every time.
    UIs::ILoginScreen* screen = g_screens.Call(&ILoginScreens::Current);
    if (!screen) engine::Log::Warning("LoginScene: no login screen to show the step on");
    return screen;
}

}  // namespace Scenes
