#include "platform/gameservices/LocalGameServices.h"

#include <utility>

#include "engine/Log.h"
#include "platform/backend/LaterFrame.h"
#include "platform/backend/LocalBackend.h"

namespace platform::gameservices {

LocalGameServices::LocalGameServices(backend::LocalBackend& backend)
    : issueCode_([&backend] { return backend.IssueAccessCode(); }) {}

void LocalGameServices::Init() { engine::Log::Info("LocalGameServices: ready"); }

void LocalGameServices::Authenticate(std::function<void(bool)> callback) {
    signedIn_ = signInSucceeds;
    backend::AnswerOnLaterFrame([callback = std::move(callback), ok = signedIn_] {
        if (callback) callback(ok);
    });
}

std::optional<std::string> LocalGameServices::RequestServerSideAccess() {
    if (!signedIn_) return std::nullopt;
    return issueCode_();
}

}  // namespace platform::gameservices
