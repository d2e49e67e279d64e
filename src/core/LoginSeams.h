#pragma once

#include <functional>

#include "core/Seam.h"
#include "engine/Routine.h"
#include "platform/backend/Backend.h"

namespace UIs {
class ILoginScreen;
}

namespace Scenes {

// The device and the data the login scene prepares before it connects.
class ILoginPreparation {
public:
    virtual ~ILoginPreparation() = default;
    // The device's memory in MB.
    virtual int SystemMemorySize() = 0;
    // Builds the settings table from the preferences and writes every later change back.
    virtual void CreateSettings() = 0;
    // Loads every design table in the fixed order, each complete before the next; false when one
    // cannot be loaded, and the login goes no further.
    virtual bool LoadDesignTables() = 0;
};

// GameServiceManager: the platform sign-in, which ends in the backend login.
class IPlatformSignIn {
public:
    virtual ~IPlatformSignIn() = default;
    virtual void Init() = 0;
    // done gets the result on a later frame; a refusal the login screen shows itself (the kick
    // panel, the login-failed look) never reaches it.
    virtual void Login(std::function<void(bool)> done) = 0;
};

// BackendManager as the login scene drives it.
class IBackendLogin {
public:
    virtual ~IBackendLogin() = default;
    // False when the service client cannot be started.
    virtual bool BackendSDKInit() = 0;
    // OFFLINE as well when the request fails.
    virtual platform::backend::SERVER_STATUS GetServerState() = 0;
    // The guest login; done as for IPlatformSignIn::Login.
    virtual void GuestLogin(std::function<void(bool)> done) = 0;
    // Ends once the service has answered; exactly one of success and fail runs before.
    virtual engine::Routine GetUserInfo(std::function<void()> success, std::function<void()> fail) = 0;
};

// The steps after the user information, each awaited before the next.
class IUserDataSteps {
public:
    virtual ~IUserDataSteps() = default;
    // DataManager.Load: the user tables, counted by the load countdown.
    virtual engine::Routine LoadUserData() = 0;
    // BackendManager.GetMyGuildInfo and CheckMail; their results are not examined.
    virtual engine::Routine GetMyGuildInfo() = 0;
    virtual engine::Routine CheckMail() = 0;
};

// UI_Login.I: the login screen of the running login scene, or none.
class ILoginScreens {
public:
    virtual ~ILoginScreens() = default;
    virtual UIs::ILoginScreen* Current() = 0;
};

Utils::Seam<ILoginPreparation>& LoginPreparation();
Utils::Seam<IPlatformSignIn>& PlatformSignIn();
Utils::Seam<IBackendLogin>& BackendLogin();
Utils::Seam<IUserDataSteps>& UserDataSteps();
Utils::Seam<ILoginScreens>& LoginScreens();

// The login screen, when there is one; a missing one is logged with the step it was told.
UIs::ILoginScreen* LoginScreen();

}  // namespace Scenes
