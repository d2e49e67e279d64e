#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::kit {

// The store's in-app update service.
enum class UpdateAvailability { Unknown = 0, NotAvailable = 1, Available = 2 };
enum class UpdateStatus { Unknown = 0, Pending = 1, Downloading = 2, Downloaded = 3 };

// A request to the update service that is polled frame by frame until it is done.
class IUpdateOperation {
public:
    virtual ~IUpdateOperation() = default;
    virtual bool IsDone() const = 0;
    virtual UpdateStatus Status() const = 0;
};

class IInAppUpdate {
public:
    virtual ~IInAppUpdate() = default;
    // None when the request failed; the answer may come on a later frame.
    virtual void RequestUpdateInfo(std::function<void(std::optional<UpdateAvailability>)> answer) = 0;
    virtual std::shared_ptr<IUpdateOperation> StartImmediateUpdate(bool allowAssetPackDeletion) = 0;
    virtual std::shared_ptr<IUpdateOperation> CompleteUpdate() = 0;
};

// The local-notification scheduler.
struct NotificationChannel {
    std::string id;
    int importance = 0;
    std::string name;
    std::string description;
};
struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
};
class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
    // Every scheduled and every shown notification of the game.
    virtual void CancelAll() = 0;
};

// The platform's runtime permissions.
class IPermissions {
public:
    virtual ~IPermissions() = default;
    virtual bool HasGranted(const std::string& permission) const = 0;
    virtual void Request(const std::string& permission, std::function<void(std::string)> granted,
                         std::function<void(std::string)> denied) = 0;
};

// The push-messaging client. Its answers and events may come on any thread.
enum class DependencyStatus { Available, Unavailable };
struct PushMessage {
    std::optional<Notification> notification;
    std::map<std::string, std::string> data;
};
class IPushClient {
public:
    virtual ~IPushClient() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
    // Each replaces the one set before.
    virtual void OnTokenReceived(std::function<void(std::string token)> handler) = 0;
    virtual void OnMessageReceived(std::function<void(PushMessage)> handler) = 0;
    // The final status of the request, as a text.
    virtual void RequestNotificationPermission(std::function<void(std::string status)> answer) = 0;
};

// What the device says of itself.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    // As the engine reports it; the Android API level follows its first "-".
    virtual std::string OperatingSystem() const = 0;
    // Such as "ko-KR".
    virtual std::string CultureName() const = 0;
};

}  // namespace platform::kit
