#pragma once

// A game backend whose answers a test sets: the login chain's calls answer as scripted, a login
// on a later frame as the service does; the player has no rows.

#include <functional>
#include <optional>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/backend/LaterFrame.h"

namespace Scenes::test {

class ScriptedBackend final : public platform::backend::IBackend {
public:
    bool sdkInit = true;
    // None: the status request fails, which reads as offline.
    std::optional<platform::backend::SERVER_STATUS> status = platform::backend::SERVER_STATUS::ONLINE;
    bool login = true;

    bool BackendSDKInit() override { return sdkInit; }
    platform::backend::SERVER_STATUS GetServerState() override {
        return status.value_or(platform::backend::SERVER_STATUS::OFFLINE);
    }
    void Login(platform::backend::LOGINTYPE, std::string, std::function<void(bool)> callback) override {
        platform::backend::AnswerOnLaterFrame([callback = std::move(callback), ok = login] { callback(ok); });
    }
    void GetUserInfo(std::function<void(std::optional<platform::backend::UserInfoReply>)> callback) override {
        platform::backend::AnswerOnLaterFrame([callback = std::move(callback)] {
            callback(platform::backend::UserInfoReply{"00000000-0000-4000-8000-000000000000", ""});
        });
    }
    std::optional<platform::DateTime> GetServerTime() override { return std::nullopt; }
    platform::backend::GameDataRow GetMyData(std::string_view) override {
        return {platform::backend::GAMEDATA_STATE::NODATA, {}, {}};
    }
    bool Insert(std::string_view, const platform::json::Value&) override { return true; }
    bool WriteRows(const std::vector<platform::backend::TableRow>&) override { return true; }
};

}  // namespace Scenes::test
