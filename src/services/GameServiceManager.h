#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/LoginSeams.h"
#include "engine/Event.h"
#include "platform/backend/Backend.h"

namespace platform::gameservices {
class IGameServices;
}

namespace Managers {

class BackendManager;

// One way to sign in to the platform's game services, ending in the backend login.
class IGameService {
public:
    virtual ~IGameService() = default;
    virtual void Init() = 0;
    // The result goes to the action once the backend login has answered.
    virtual void Login(std::function<void(bool)> actionLoginResult) = 0;
    // Raised with the backend login's answer, before the login's own action.
    engine::Event<bool> eventChangeLogin;
};

// The platform's sign-in: its one-time server-side access code goes to the backend's federated
// login. The code is a credential and never reaches the log.
class GameServicePlatform final : public IGameService {
public:
    GameServicePlatform(platform::gameservices::IGameServices& client, BackendManager& backend)
        : client_(client), backend_(backend) {}
    void Init() override;
    void Login(std::function<void(bool)> actionLoginResult) override;

private:
    platform::gameservices::IGameServices& client_;
    BackendManager& backend_;
    std::shared_ptr<GameServicePlatform*> self_ = std::make_shared<GameServicePlatform*>(this);
};

// A custom login of the service in place of the platform's: the device's guest account where no
// platform can vouch for the player to the service (a service on another machine), or the
// developer account of debug builds, chosen when its environment names one.
class GameServiceCustom final : public IGameService {
public:
    GameServiceCustom(BackendManager& backend, platform::backend::LOGINTYPE loginType)
        : backend_(backend), loginType_(loginType) {}
    void Init() override {}
    void Login(std::function<void(bool)> actionLoginResult) override;

private:
    BackendManager& backend_;
    platform::backend::LOGINTYPE loginType_;
};

// The game's single entry to the platform game services; Init picks the way to sign in.
class GameServiceManager final : public Scenes::IPlatformSignIn {
public:
    // No client: the platform cannot vouch for the player to this service.
    GameServiceManager(platform::gameservices::IGameServices* client, BackendManager& backend)
        : client_(client), backend_(backend) {}

    void Init() override;
    void Login(std::function<void(bool)> done) override;
    // The way Init picked; none before it.
    IGameService* gameService() const { return gameService_.get(); }

private:
    platform::gameservices::IGameServices* client_;
    BackendManager& backend_;
    std::unique_ptr<IGameService> gameService_;
};

}  // namespace Managers
