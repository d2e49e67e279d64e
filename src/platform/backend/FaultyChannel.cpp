/*
 * Stands in front of another channel and may answer in its place. Call tries the offline state
 * first, then a scripted failure, and otherwise forwards.
 */
#include "platform/backend/FaultyChannel.h"

#include <thread>

namespace platform::backend {

void FaultyChannel::SetOffline(bool offline) {
    std::lock_guard lock(mutex_);
    offline_ = offline;
}

void FaultyChannel::FailNext(std::string call, ServiceReply reply, int times) {
    std::lock_guard lock(mutex_);
    // A new script for the same call replaces the old one, including its remaining count.
    failures_[std::move(call)] = {std::move(reply), times};
}

void FaultyChannel::SetDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    delay_ = delay;
}

ServiceReply FaultyChannel::Offline() {
    return ServiceReply::Fail(502, "HttpRequestException", "HttpRequestException: the network is unreachable");
}

ServiceReply FaultyChannel::Call(std::string_view call, const json::Value& args, std::string_view token) {
    std::chrono::milliseconds delay{0};
    {
        std::lock_guard lock(mutex_);
        delay = delay_;
        if (offline_) return Offline();
        if (const auto found = failures_.find(call); found != failures_.end() && found->second.times > 0) {
            --found->second.times;
            return found->second.reply;
        }
    }
    // Sleeping and forwarding happen outside the lock, so a slow call does not block others or the
    // setters. Offline and scripted replies return earlier, without the delay.
    if (delay.count() > 0) std::this_thread::sleep_for(delay);
    return inner_.Call(call, args, token);
}

}  // namespace platform::backend
