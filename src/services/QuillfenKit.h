#pragma once

#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "platform/kit/DeviceKit.h"

namespace QuillfenKit {

// The Android API level in an operating-system description: the two characters after its first
// "-"; 0 when there are no two digits there.
int ApiLevel(std::string_view operatingSystem);

// The last two characters of a culture name ("ko-KR" gives "KR"), logged.
std::string GetCountryCode(const platform::kit::IDeviceInfo& device);

// The in-app update check at start-up: an available update is installed at once.
class InAppUpdateManager {
public:
    explicit InAppUpdateManager(platform::kit::IInAppUpdate& store) : store_(store) {}
    engine::Routine CheckForUpdate();

private:
    platform::kit::IInAppUpdate& store_;
};

// The game's one notification channel; the push setting follows the notification permission.
class LocalPushManager {
public:
    static constexpr const char* CHANNEL_ID = "mobile_notification_channel";
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* kChannelLabel = "Push notifications";
    static constexpr const char* kSmallIcon = "icon_0";

    LocalPushManager(platform::kit::INotificationScheduler& scheduler, platform::kit::IPermissions& permissions,
                     const platform::kit::IDeviceInfo& device)
        : scheduler_(scheduler), permissions_(permissions), device_(device) {}

    void CancelAllNotifications() { scheduler_.CancelAll(); }
    void InitializeAndroidLocalPush();

private:
    platform::kit::INotificationScheduler& scheduler_;
    platform::kit::IPermissions& permissions_;
    const platform::kit::IDeviceInfo& device_;
};

// Push messages that arrive while the game runs are shown as notifications. The client's events
// may come on any thread; they touch no game state, only the notification scheduler and the log.
class PushMessagingManager {
public:
    static constexpr const char* CHANNEL_ID = LocalPushManager::CHANNEL_ID;

    PushMessagingManager(platform::kit::IPushClient& client, platform::kit::INotificationScheduler& scheduler,
                         const platform::kit::IDeviceInfo& device)
        : client_(client), scheduler_(scheduler), device_(device) {}

    void InitializePushMessaging();
    // The device token is neither kept nor logged.
    void OnTokenReceived(const std::string&) {}
    void OnMessageReceived(const platform::kit::PushMessage& message);

private:
    platform::kit::IPushClient& client_;
    platform::kit::INotificationScheduler& scheduler_;
    const platform::kit::IDeviceInfo& device_;
};

}  // namespace QuillfenKit
