#pragma once

#include <functional>
#include <string>

#include "platform/gameservices/GameServices.h"

namespace platform::gameservices {

// A stand-in for the platform's sign-in: the local account always signs in (unless told
// otherwise) and its one-time access codes come from issueCode, such as the service core in this
// process, which accepts each once.
class LocalGameServices final : public IGameServices {
public:
    explicit LocalGameServices(std::function<std::string()> issueCode) : issueCode_(std::move(issueCode)) {}

    bool signInSucceeds = true;

    void Init() override;
    void Authenticate(std::function<void(bool)> callback) override;
    std::optional<std::string> RequestServerSideAccess() override;

private:
    std::function<std::string()> issueCode_;
    bool signedIn_ = false;
};

}  // namespace platform::gameservices
