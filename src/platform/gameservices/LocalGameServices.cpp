/*
 * Simulates a sign-in whose outcome comes from a public flag, and issues codes only once it has
 * succeeded.
 */
#include "platform/gameservices/LocalGameServices.h"

#include <utility>

#include "engine/Log.h"
#include "platform/backend/LaterFrame.h"

namespace platform::gameservices {

void LocalGameServices::Init() { engine::Log::Info("LocalGameServices: ready"); }

void LocalGameServices::Authenticate(std::function<void(bool)> callback) {
    // Takes effect before the callback runs; a later call with the flag off signs out again.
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
