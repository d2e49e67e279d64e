#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/LoginSeams.h"
#include "services/BackendManager.h"
#include "services/Leaderboard.h"
#include "services/ErrorToast.h"
#include "services/UserDataLoad.h"
#include "ui/hud/login/UI_Logout.h"
#include "ui/world/ranking/UI_Ranking.h"
#include "ui/world/settings/UI_Nickname.h"

namespace Game {

// The settings, the design tables and the device's memory, as the login scene prepares them.
class LoginPreparation final : public Scenes::ILoginPreparation {
public:
    int SystemMemorySize() override;
    void CreateSettings() override;
    bool LoadDesignTables() override;
};

// The user-data load, then the player's guild and the mail box from the backend.
class LoginDataSteps final : public Scenes::IUserDataSteps {
public:
    LoginDataSteps(Managers::UserDataLoad& userData, Managers::BackendManager& connection)
        : userData_(userData), connection_(connection) {}
    engine::Routine LoadUserData() override { return userData_.Load(); }
    engine::Routine GetMyGuildInfo() override;
    engine::Routine CheckMail() override;

private:
    Managers::UserDataLoad& userData_;
    Managers::BackendManager& connection_;
};

// The login screen of the running login scene.
class SceneLoginScreen final : public Scenes::ILoginScreens {
public:
    UIs::ILoginScreen* Current() override;
};

// The account popup's log-out goes to the backend connection.
class BackendLogout final : public UIs::ILogout {
public:
    explicit BackendLogout(Managers::BackendManager& connection) : connection_(connection) {}
    void Logout() override { connection_.Logout(); }

private:
    Managers::BackendManager& connection_;
};

// The nickname popup's name goes to the backend connection.
class BackendNickname final : public UIs::INicknameBackend {
public:
    explicit BackendNickname(Managers::BackendManager& connection) : connection_(connection) {}
    bool IsOnline() const override { return connection_.IsAvailable(); }
    void UpdateNickname(const std::string& name, std::function<void(std::string)> onSuccess,
                        std::function<void(Managers::BACKEND_ERROR_CODE)> onError) override {
        connection_.UserNickNameUpdate(name, std::move(onSuccess), std::move(onError));
    }

private:
    Managers::BackendManager& connection_;
};

// The ranking popup's boards and other players' records come from the backend connection.
class BackendRanking final : public UIs::IRankingBackend {
public:
    explicit BackendRanking(Managers::BackendManager& connection) : connection_(connection) {}
    std::unique_ptr<Managers::Leaderboard> OpenBoards(Managers::IRankingPopup& popup) override {
        return std::make_unique<Managers::Leaderboard>(connection_, popup);
    }
    std::optional<Data::PlayerDisplayInfo> GetOtherData(const std::string& playerInDate) override {
        return connection_.GetOtherData(playerInDate);
    }

private:
    Managers::BackendManager& connection_;
};

// The backend's error toast is the HUD's toast.
class HudErrorToast final : public Managers::IErrorToast {
public:
    void Show(int textId) override;
    void ShowSlowly(int textId, float speed) override;
};

}  // namespace Game
