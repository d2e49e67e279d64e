#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform::gameservices {

// The platform's game-services client: it signs the player in and hands out the one-time
// server-side access code that the backend's federated login exchanges.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual void Init() = 0;
    // Answers on a later frame, on the main thread.
    virtual void Authenticate(std::function<void(bool)> callback) = 0;
    // None while the player is not signed in.
    virtual std::optional<std::string> RequestServerSideAccess() = 0;
};

}  // namespace platform::gameservices
