#pragma once

#include "services/UserDataLoad.h"
#include "core/LoginSeams.h"
#include "services/ErrorToast.h"

namespace Game {

// The settings, the design tables and the device's memory, as the login scene prepares them.
class LoginPreparation final : public Scenes::ILoginPreparation {
public:
    int SystemMemorySize() override;
    void CreateSettings() override;
    bool LoadDesignTables() override;
};

// The user-data load; until the guild and mail requests exist their steps end at once.
class LoginDataSteps final : public Scenes::IUserDataSteps {
public:
    explicit LoginDataSteps(Managers::UserDataLoad& userData) : userData_(userData) {}
    engine::Routine LoadUserData() override { return userData_.Load(); }
    engine::Routine GetMyGuildInfo() override;
    engine::Routine CheckMail() override;

private:
    Managers::UserDataLoad& userData_;
};

// The login screen of the running login scene.
class SceneLoginScreen final : public Scenes::ILoginScreens {
public:
    UIs::ILoginScreen* Current() override;
};

// Until the toasts exist the backend's error toast is logged.
class LoggedErrorToast final : public Managers::IErrorToast {
public:
    void Show(int textId) override;
};

}  // namespace Game
