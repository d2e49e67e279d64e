#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include "platform/backend/ServiceReply.h"

namespace platform::backend {

// Puts scripted failures between the game and either way of reaching the service: no network,
// a failed reply for one call, a slow reply. Maintenance and blocks are the service's own
// state, set through its operator commands.
class FaultyChannel final : public IServiceChannel {
public:
    explicit FaultyChannel(IServiceChannel& inner) : inner_(inner) {}

    // Every call fails as a request that never reached the service.
    void SetOffline(bool offline);
    // The next calls named `call` answer `reply` instead of reaching the service, `times` times.
    void FailNext(std::string call, ServiceReply reply, int times = 1);
    // Every reply is held back this long.
    void SetDelay(std::chrono::milliseconds delay);

    static ServiceReply Offline();

    ServiceReply Call(std::string_view call, const json::Value& args, std::string_view token) override;

private:
    struct Failure {
        ServiceReply reply;
        int times = 0;
    };

    IServiceChannel& inner_;
    std::mutex mutex_;
    bool offline_ = false;
    std::chrono::milliseconds delay_{0};
    std::map<std::string, Failure, std::less<>> failures_;
};

}  // namespace platform::backend
