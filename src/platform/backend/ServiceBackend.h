#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/GuestIdentity.h"
#include "platform/backend/ServiceReply.h"

namespace platform::backend {

// The game's connection to the service through a channel: the core in this process, or the
// HTTP client. Blocking calls wait up to the channel's timeouts; calls with a callback run on a
// worker thread and answer on a later frame on the main thread.
class ServiceBackend final : public IBackend {
public:
    // A GPGS login takes the platform's one-time code. A guest login, and a GPGS login without a
    // code (the platform sign-in cannot vouch to a server elsewhere), is the guest identity's
    // custom login, signing it up the first time; without an identity it is refused.
    // The frame after a call with a callback waits up to nextFrameWait for its answer. With
    // kAnswerNextFrame the answer comes on that frame however fast frames run (a service in this
    // process, or a run that counts frames rather than time); with kNoWait a frame never waits.
    ServiceBackend(IServiceChannel& channel, std::optional<GuestIdentity> guest,
                   std::chrono::milliseconds nextFrameWait = kNoWait);
    static constexpr std::chrono::milliseconds kNoWait{0};
    // Longer than a remote call's timeouts.
    static constexpr std::chrono::milliseconds kAnswerNextFrame{10000};
    // Waits for the requests still running, which use the channel.
    ~ServiceBackend() override;
    ServiceBackend(const ServiceBackend&) = delete;
    ServiceBackend& operator=(const ServiceBackend&) = delete;

    bool BackendSDKInit() override;
    SERVER_STATUS GetServerState() override;
    void Login(LOGINTYPE loginType, std::string code, std::function<void(bool)> callback) override;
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
    ServiceReply GuestLogin() const;

    IServiceChannel& channel_;
    std::optional<GuestIdentity> guest_;
    std::chrono::milliseconds nextFrameWait_;
    // Only the main thread reads or writes them.
    std::string token_;
    std::vector<std::shared_future<ServiceReply>> running_;
};

}  // namespace platform::backend
