/*
 * Picks one way to sign in and carries its result to the backend login. The platform route first
 * obtains an access code and passes it on, while the custom route goes straight to the backend.
 * Once the backend answers, both raise the login event before calling the caller's action.
 */
#include "services/GameServiceManager.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "platform/gameservices/GameServices.h"
#include "services/BackendManager.h"

namespace Managers {
namespace {

using platform::backend::LOGINTYPE;

// The backend login's answer: the login event first, then the caller's action.
std::function<void(bool)> Report(engine::Event<bool>& event, std::function<void(bool)> action) {
    return [&event, action = std::move(action)](bool success) {
        event.Raise(success);
        if (action) action(success);
    };
}

// In debug builds, a variable that is set but empty counts as not set.
bool EditorWanted() {
#ifdef NDEBUG
    return false;
#else
    const char* id = std::getenv(BackendManager::kEditorIdVariable);
    return id && *id;
#endif
}

}  // namespace

void GameServicePlatform::Init() { client_.Init(); }

void GameServicePlatform::Login(std::function<void(bool)> actionLoginResult) {
    // self_ dies with the service, so an answer that arrives after its destruction fails to lock
    // and is dropped without calling the action.
    client_.Authenticate([self = std::weak_ptr(self_), action = std::move(actionLoginResult)](bool signedIn) mutable {
        const auto alive = self.lock();
        if (!alive) return;
        GameServicePlatform& service = **alive;
        // A refused sign-in and a missing code end alike: the action gets false, and the event is
        // not raised because the backend was never asked.
        const std::optional<std::string> code = signedIn ? service.client_.RequestServerSideAccess() : std::nullopt;
        if (!code) {
            engine::Log::Info("===> Login Failed");
            if (action) action(false);
            return;
        }
        engine::Log::Info("Login Success");
        service.backend_.Login(LOGINTYPE::GPGS, *code, Report(service.eventChangeLogin, std::move(action)));
    });
}

void GameServiceCustom::Login(std::function<void(bool)> actionLoginResult) {
    if (loginType_ == LOGINTYPE::EDITOR) engine::Log::Info("===> Editer Backend Custom Login");
    backend_.Login(loginType_, {}, Report(eventChangeLogin, std::move(actionLoginResult)));
}

void GameServiceManager::Init() {
    // The developer account comes first, so it wins even when a platform client exists.
    if (EditorWanted()) {
        gameService_ = std::make_unique<GameServiceCustom>(backend_, LOGINTYPE::EDITOR);
    } else if (client_) {
        gameService_ = std::make_unique<GameServicePlatform>(*client_, backend_);
    } else {
        gameService_ = std::make_unique<GameServiceCustom>(backend_, LOGINTYPE::GUEST);
    }
    gameService_->Init();
}

void GameServiceManager::Login(std::function<void(bool)> done) {
    engine::Log::Info("===> Login !!!!!");
    // Login works without a prior Init, and a service already chosen is kept.
    if (!gameService_) Init();
    gameService_->Login(std::move(done));
}

}  // namespace Managers
