#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/kit/DeviceKit.h"

namespace platform::kit {

// The desktop has no app store, notification tray or push service: one stand-in answers for all of
// them as a device with nothing to show would, logs what it is asked, and lets tests script every
// outcome.
class DesktopKit final : public IInAppUpdate,
                         public INotificationScheduler,
                         public IPermissions,
                         public IPushClient,
                         public IDeviceInfo {
public:
    struct Script {
        // None: the update-information request fails.
        std::optional<UpdateAvailability> availability = UpdateAvailability::NotAvailable;
        // Frames an update operation takes, downloading then downloaded.
        int updateFrames = 2;
        bool notificationsGranted = true;
        // The answer to a permission request.
        bool grantOnRequest = true;
        DependencyStatus dependencies = DependencyStatus::Available;
        // Read for the API level: "-" and two digits.
        std::string operatingSystem = "Desktop Linux-34";
        std::string cultureName = "en-US";
    };

    Script script;
    // What was asked, in order, for tests: "RequestUpdateInfo", "CancelAll", "RegisterChannel <id>", ...
    std::vector<std::string> calls;
    std::vector<Notification> sent;

    void RequestUpdateInfo(std::function<void(std::optional<UpdateAvailability>)> answer) override;
    std::shared_ptr<IUpdateOperation> StartImmediateUpdate(bool allowAssetPackDeletion) override;
    std::shared_ptr<IUpdateOperation> CompleteUpdate() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;

    bool HasGranted(const std::string& permission) const override;
    void Request(const std::string& permission, std::function<void(std::string)> granted,
                 std::function<void(std::string)> denied) override;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;
    void OnTokenReceived(std::function<void(std::string)> handler) override;
    void OnMessageReceived(std::function<void(PushMessage)> handler) override;
    void RequestNotificationPermission(std::function<void(std::string)> answer) override;

    std::string OperatingSystem() const override { return script.operatingSystem; }
    std::string CultureName() const override { return script.cultureName; }

    // A push message arriving, as the service would deliver it.
    void Deliver(const PushMessage& message);

private:
    void Called(std::string call);

    std::function<void(PushMessage)> onMessage_;
};

}  // namespace platform::kit
