/*
 * Holds the device side of the kit: reading the API level and country code, running the store's
 * immediate update, and setting up local and push notifications. The API level steers both
 * notification managers: it decides whether the permission is asked for, whether a channel is
 * registered and whether a received push is displayed. The grant of the notification permission is
 * kept in the user setting IsPushAlarm. The update check is a routine that polls the store's
 * operations frame by frame.
 */
#include "services/QuillfenKit.h"

#include <cctype>
#include <memory>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace QuillfenKit {
namespace {

using platform::kit::UpdateAvailability;
using platform::kit::UpdateStatus;

void SetPushAlarm(bool on) { Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsPushAlarm.SetValue(on); }

int ReadApiLevel(const platform::kit::IDeviceInfo& device) {
    const std::string description = device.OperatingSystem();
    const int level = ApiLevel(description);
    engine::Log::Info("===> androidInfo: ", description);
    engine::Log::Info("===> apiLevel: ", level);
    return level;
}

}  // namespace

// Reads the two characters after the first dash, so "API-33" gives 3 * 10 + 3 = 33. No dash, fewer
// than two characters or a non-digit gives 0, which callers treat as a very old system.
int ApiLevel(std::string_view operatingSystem) {
    const auto dash = operatingSystem.find('-');
    if (dash == std::string_view::npos) return 0;
    const std::string_view digits = operatingSystem.substr(dash + 1, 2);
    if (digits.size() != 2 || !std::isdigit(static_cast<unsigned char>(digits[0])) ||
        !std::isdigit(static_cast<unsigned char>(digits[1]))) {
        return 0;
    }
    return (digits[0] - '0') * 10 + (digits[1] - '0');
}

std::string GetCountryCode(const platform::kit::IDeviceInfo& device) {
    const std::string culture = device.CultureName();
    // The region is taken as the last two characters, so "ko-KR" gives "KR"; a shorter name is
    // returned whole, which keeps substr from starting before the text.
    std::string code = culture.size() >= 2 ? culture.substr(culture.size() - 2) : culture;
    engine::Log::Info("Country Code: ", code);
    return code;
}

engine::Routine InAppUpdateManager::CheckForUpdate() {
    co_await engine::WaitForSeconds(0.5f);
    // Shared: the answer may come after the routine was stopped.
    struct Answer {
        // A flag of its own is needed, because an empty info is also an answer: it means the
        // request failed.
        bool answered = false;
        std::optional<UpdateAvailability> info;
    };
    std::shared_ptr<Answer> answer = std::make_shared<Answer>();
    store_.RequestUpdateInfo([answer](std::optional<UpdateAvailability> info) {
        answer->info = info;
        answer->answered = true;
    });
    // Named, not a temporary of the co_await: GCC 12 destroys such a temporary's captures twice.
    const engine::WaitUntil untilAnswered([answer] { return answer->answered; });
    co_await untilAnswered;
    const std::optional<UpdateAvailability> info = answer->info;
    if (!info) {
        engine::Log::Warning("업데이트 에러");
        co_return;
    }
    if (*info == UpdateAvailability::NotAvailable) {
        engine::Log::Info("업데이트가 없습니다");
        co_return;
    }
    if (*info != UpdateAvailability::Available) {
        engine::Log::Info("정보 없음");
        co_return;
    }
    // From here the routine only polls: it looks once a frame until the start operation is done,
    // and only then asks the store to complete the update.
    const auto start = store_.StartImmediateUpdate(false);
    while (!start->IsDone()) {
        if (start->Status() == UpdateStatus::Downloaded) engine::Log::Info("다운로드가 완료");
        if (start->Status() == UpdateStatus::Downloading) engine::Log::Info("업데이트 다운로드 진행중");
        co_await engine::NextFrame();
    }
    const auto complete = store_.CompleteUpdate();
    while (!complete->IsDone()) co_await engine::WaitForEndOfFrame();
}

void LocalPushManager::InitializeAndroidLocalPush() {
    const int apiLevel = ReadApiLevel(device_);
    // From API level 33 on, Android lets an app post notifications only after the user has granted
    // it at run time; below that there is nothing to ask and the setting is left alone.
    if (apiLevel > 32) {
        const bool granted = permissions_.HasGranted(kPermission);
        engine::Log::Info("bGrant : ", granted ? "True" : "False");
        // Written at once, so the setting already matches the present grant while the request is
        // open; the answer then writes it again.
        SetPushAlarm(granted);
        if (!granted) {
            permissions_.Request(
                kPermission,
                [](const std::string& permission) {
                    engine::Log::Info("Permission Granted: ", permission);
                    SetPushAlarm(true);
                },
                [](const std::string& permission) {
                    engine::Log::Info("Permission Denied: ", permission);
                    SetPushAlarm(false);
                });
        }
    }
    // Notification channels exist from API level 26 on. An unreadable level of 0 registers none.
    if (apiLevel >= 26) scheduler_.RegisterChannel({CHANNEL_ID, 4, kChannelLabel, kChannelLabel});
}

void PushMessagingManager::InitializePushMessaging() {
    // The callbacks hold a plain pointer to this manager, so it must live as long as the client
    // may call them. The token and message handlers are set only once the dependencies are
    // available.
    client_.CheckAndFixDependencies([this](platform::kit::DependencyStatus status) {
        if (status != platform::kit::DependencyStatus::Available) {
            engine::Log::Error("Could not resolve the push messaging dependencies: unavailable");
            return;
        }
        engine::Log::Info("Google Play version OK");
        client_.OnTokenReceived([this](const std::string& token) { OnTokenReceived(token); });
        client_.OnMessageReceived([this](const platform::kit::PushMessage& message) { OnMessageReceived(message); });
        client_.RequestNotificationPermission(
            [](const std::string& result) { engine::Log::Info("===> push permission: ", result); });
    });
}

void PushMessagingManager::OnMessageReceived(const platform::kit::PushMessage& message) {
    const int apiLevel = ReadApiLevel(device_);
    std::string type;
    platform::kit::Notification shown{.title = {}, .text = {}, .smallIcon = LocalPushManager::kSmallIcon};
    // A missing key gives an empty text, so a data message without "title" is still sent on with
    // its body.
    const auto entry = [&message](const char* key) {
        const auto found = message.data.find(key);
        return found == message.data.end() ? std::string() : found->second;
    };
    // The notification part wins when a message carries both; the data entries are then not read.
    // With neither, the type, title and text stay empty.
    if (message.notification) {
        type = "notification";
        shown.title = message.notification->title;
        shown.text = message.notification->text;
    } else if (!message.data.empty()) {
        type = "data";
        shown.title = entry("title");
        shown.text = entry("body");
    }
    engine::Log::Info("message type: ", type, ", title: ", shown.title, ", body: ", shown.text);
    // The message is logged before this check, so it leaves a trace even where it is not
    // displayed. A level of 0 also ends here.
    if (apiLevel <= 25) {
        engine::Log::Error("Android 8.0 이상의 디바이스에서만 푸시 알림이 정상적으로 표시됩니다.");
        return;
    }
    scheduler_.Send(shown, CHANNEL_ID);
}

}  // namespace QuillfenKit
