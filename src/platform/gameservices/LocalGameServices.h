#pragma once

#include "platform/gameservices/GameServices.h"

namespace platform::backend {
class LocalBackend;
}

namespace platform::gameservices {

// A stand-in for the platform's sign-in: the local account always signs in (unless told
// otherwise) and its access codes come from the local backend, which accepts each once.
class LocalGameServices final : public IGameServices {
public:
    explicit LocalGameServices(backend::LocalBackend& backend) : backend_(backend) {}

    bool signInSucceeds = true;

    void Init() override;
    void Authenticate(std::function<void(bool)> callback) override;
    std::optional<std::string> RequestServerSideAccess() override;

private:
    backend::LocalBackend& backend_;
    bool signedIn_ = false;
};

}  // namespace platform::gameservices
