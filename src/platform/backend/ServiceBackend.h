#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/ServiceReply.h"

namespace platform::backend {

// The game's connection to the service through a channel: the core in this process, or the
// HTTP client. Blocking calls wait up to the channel's timeouts; calls with a callback run on a
// worker thread and answer on a later frame on the main thread.
class ServiceBackend final : public IBackend {
public:
    // The frame after a call with a callback waits up to nextFrameWait for its answer. With
    // kAnswerNextFrame the answer comes on that frame however fast frames run (a service in this
    // process, or a run that counts frames rather than time); with kNoWait a frame never waits.
    explicit ServiceBackend(IServiceChannel& channel, std::chrono::milliseconds nextFrameWait = kNoWait);
    static constexpr std::chrono::milliseconds kNoWait{0};
    // Longer than a remote call's timeouts.
    static constexpr std::chrono::milliseconds kAnswerNextFrame{10000};
    // Waits for the requests still running, which use the channel.
    ~ServiceBackend() override;
    ServiceBackend(const ServiceBackend&) = delete;
    ServiceBackend& operator=(const ServiceBackend&) = delete;

    bool BackendSDKInit() override;
    std::optional<SERVER_STATUS> GetServerState() override;
    ServiceReply CustomLogin(const std::string& id, const std::string& credential) override;
    ServiceReply CustomSignUp(const std::string& id, const std::string& credential) override;
    void ExchangeAccessCode(std::string code, std::function<void(const ServiceReply&)> callback) override;
    ServiceReply FederationLogin(const std::string& accessToken) override;
    void UpdateNickname(std::string nickname, std::function<void(const ServiceReply&)> callback) override;
    void Logout(std::function<void(const ServiceReply&)> callback) override;
    void DeleteAccount(std::function<void(const ServiceReply&)> callback) override;
    void GetUserInfo(std::function<void(std::optional<UserInfoReply>)> callback) override;
    std::optional<DateTime> GetServerTime() override;
    GameDataRow GetMyData(std::string_view table) override;
    bool Insert(std::string_view table, const json::Value& columns) override;
    bool WriteRows(const std::vector<TableRow>& rows) override;

    bool IsLoggedIn() const { return !token_.empty(); }

private:
    // Runs the request off the main thread; answer gets the reply on the main thread.
    void Later(std::function<ServiceReply()> request, std::function<void(const ServiceReply&)> answer);
    ServiceReply Call(std::string_view call, const json::Value& args);
    // A login's reply starts the session of the calls after it.
    ServiceReply StartSession(ServiceReply reply);

    IServiceChannel& channel_;
    std::chrono::milliseconds nextFrameWait_;
    // Only the main thread reads or writes them.
    std::string token_;
    std::vector<std::shared_future<ServiceReply>> running_;
};

}  // namespace platform::backend
