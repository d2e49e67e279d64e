/*
 * Answers platform requests from the script and records them in memory. Requests that take an
 * answer callback copy their scripted outcome when called and pass it on through
 * AnswerOnLaterFrame, while the update calls return an operation that counts down as it is polled.
 * Deliver hands a message straight to the handler last set through OnMessageReceived.
 */
#include "platform/kit/DesktopKit.h"

#include <utility>

#include "engine/Log.h"
#include "platform/backend/LaterFrame.h"

namespace platform::kit {
namespace {

// Done after the given number of polls, downloading until the last one.
class CountedOperation final : public IUpdateOperation {
public:
    explicit CountedOperation(int polls) : left_(polls) {}
    // Polling is what moves the operation on, hence the mutable counter behind a const method.
    // With 2, the first poll leaves 1 (Downloading), the second leaves 0 (Downloaded), both
    // returning false, and the third returns true.
    bool IsDone() const override { return left_-- <= 0; }
    UpdateStatus Status() const override { return left_ > 0 ? UpdateStatus::Downloading : UpdateStatus::Downloaded; }

private:
    mutable int left_;
};

}  // namespace

void DesktopKit::Called(std::string call) {
    // Logged before the move, which leaves call with unspecified content.
    engine::Log::Info("DesktopKit: ", call);
    calls.push_back(std::move(call));
}

void DesktopKit::RequestUpdateInfo(std::function<void(std::optional<UpdateAvailability>)> answer) {
    Called("RequestUpdateInfo");
    // The outcome is copied into the closure, so changing the script afterwards affects later
    // requests only.
    backend::AnswerOnLaterFrame(
        [answer = std::move(answer), availability = script.availability] { answer(availability); });
}

std::shared_ptr<IUpdateOperation> DesktopKit::StartImmediateUpdate(bool) {
    Called("StartImmediateUpdate");
    return std::make_shared<CountedOperation>(script.updateFrames);
}

std::shared_ptr<IUpdateOperation> DesktopKit::CompleteUpdate() {
    Called("CompleteUpdate");
    return std::make_shared<CountedOperation>(script.updateFrames);
}

void DesktopKit::RegisterChannel(const NotificationChannel& channel) { Called("RegisterChannel " + channel.id); }

void DesktopKit::Send(const Notification& notification, const std::string& channelId) {
    Called("Send " + channelId);
    sent.push_back(notification);
}

void DesktopKit::CancelAll() { Called("CancelAll"); }

// Gives the same answer for any permission, and a granted Request does not change it.
bool DesktopKit::HasGranted(const std::string&) const { return script.notificationsGranted; }

void DesktopKit::Request(const std::string& permission, std::function<void(std::string)> granted,
                         std::function<void(std::string)> denied) {
    Called("Request " + permission);
    // Taken into a local so that [=] copies the flag, the permission and both callbacks instead of
    // capturing this. An empty callback is skipped.
    const bool grants = script.grantOnRequest;
    backend::AnswerOnLaterFrame([=] {
        const auto& answer = grants ? granted : denied;
        if (answer) answer(permission);
    });
}

void DesktopKit::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    Called("CheckAndFixDependencies");
    backend::AnswerOnLaterFrame([answer = std::move(answer), status = script.dependencies] { answer(status); });
}

// The handler is dropped, so no token is ever reported; only the call is recorded.
void DesktopKit::OnTokenReceived(std::function<void(std::string)>) { Called("OnTokenReceived"); }

void DesktopKit::OnMessageReceived(std::function<void(PushMessage)> handler) {
    Called("OnMessageReceived");
    onMessage_ = std::move(handler);
}

void DesktopKit::RequestNotificationPermission(std::function<void(std::string)> answer) {
    Called("RequestNotificationPermission");
    backend::AnswerOnLaterFrame(
        [answer = std::move(answer), granted = script.grantOnRequest] { answer(granted ? "Authorized" : "Denied"); });
}

void DesktopKit::Deliver(const PushMessage& message) {
    if (onMessage_) onMessage_(message);
}

}  // namespace platform::kit
