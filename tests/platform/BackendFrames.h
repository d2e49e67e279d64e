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

    std::optional<bool> LogIn(platform::backend::IBackend& backend, platform::backend::LOGINTYPE type,
                              std::string code) {
        std::optional<bool> result;
        backend.Login(type, std::move(code), [&](bool ok) { result = ok; });
        // Never within the call that asked.
        EXPECT_FALSE(result.has_value());
        RunUntil(result);
        return result;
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
