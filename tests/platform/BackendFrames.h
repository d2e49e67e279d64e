#pragma once

// Drives an IBackend's later-frame answers: each helper asks, then runs frames until the answer
// has come (a bounded number), as the game's main loop would.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "platform/backend/Backend.h"

namespace servicetest {

class BackendFrames {
public:
    template <class T>
    void RunUntil(const std::optional<T>& answer) {
        for (int frame = 0; frame < 2000 && !answer; ++frame) {
            engine_.RunFrame();
            if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The exchange of a one-time code, answered on a later frame.
    std::optional<platform::backend::ServiceReply> Exchange(platform::backend::IBackend& backend, std::string code) {
        std::optional<platform::backend::ServiceReply> reply;
        backend.ExchangeAccessCode(std::move(code), [&](const platform::backend::ServiceReply& answer) { reply = answer; });
        // Never within the call that asked.
        EXPECT_FALSE(reply.has_value());
        RunUntil(reply);
        return reply;
    }

    // The platform's login: the code exchanged for its access token, then the federated login.
    std::optional<bool> LogIn(platform::backend::IBackend& backend, std::string code) {
        const auto exchanged = Exchange(backend, std::move(code));
        if (!exchanged) return std::nullopt;
        const platform::json::Value* token = exchanged->ok() ? exchanged->body.Find("access_token") : nullptr;
        return token && backend.FederationLogin(token->GetString()).ok();
    }

    std::optional<std::optional<platform::backend::UserInfoReply>> UserInfo(platform::backend::IBackend& backend) {
        std::optional<std::optional<platform::backend::UserInfoReply>> reply;
        backend.GetUserInfo([&](std::optional<platform::backend::UserInfoReply> answer) { reply = std::move(answer); });
        RunUntil(reply);
        return reply;
    }

    engine::Engine& engine() { return engine_; }

private:
    engine::Engine engine_;
};

}  // namespace servicetest
