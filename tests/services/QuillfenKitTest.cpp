// The maker's start-up kit over the desktop's scripted device: the update check's outcomes, the
// notification permission by API level, the channel and push messages.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/kit/DesktopKit.h"
#include "services/QuillfenKit.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace {

using platform::kit::DesktopKit;
using platform::kit::UpdateAvailability;
using Calls = std::vector<std::string>;

class QuillfenKitTest : public ::testing::Test {
protected:
    // The settings row has to exist before PushAlarm() or SetPushAlarm() looks it up.
    QuillfenKitTest() { Data::DbUserSetting::Set(); }

    bool PushAlarm() { return Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsPushAlarm.Value(); }
    void SetPushAlarm(bool on) { Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsPushAlarm.SetValue(on); }

    // The login's order: the update check to its end, then the notifications.
    void RunStartUp() {
        QuillfenKit::InAppUpdateManager update(device_);
        const auto check = engine_.scheduler().Start(update.CheckForUpdate());
        // Bounded, so a check that never ends fails the assertion below and does not hang the
        // test. The notifications are set up only when the check is over.
        for (int frame = 0; frame < 200 && engine_.scheduler().IsRunning(check); ++frame) engine_.RunFrame();
        ASSERT_FALSE(engine_.scheduler().IsRunning(check));
        QuillfenKit::LocalPushManager local(device_, device_, device_);
        local.CancelAllNotifications();
        local.InitializeAndroidLocalPush();
        QuillfenKit::PushMessagingManager push(device_, device_, device_);
        push.InitializePushMessaging();
        // These frames run while local and push still exist, so answers that arrive a frame or
        // more later find them alive.
        engine_.RunFrames(4);
    }

    engine::Engine engine_;
    // One fake stands in for every interface the managers take and writes all calls into one list,
    // which is what makes the order across managers testable.
    DesktopKit device_;
};

TEST_F(QuillfenKitTest, TheUpdateCheckEndsForEveryOutcomeBeforeTheNotificationsAreSetUp) {
    // An empty availability stands for a request that failed, as opposed to one that answered with
    // no update.
    struct Case {
        const char* name;
        std::optional<UpdateAvailability> availability;
        const char* logged;
        Calls updateCalls;
    };
    const Case cases[] = {
        {"failed", std::nullopt, "업데이트 에러", {"RequestUpdateInfo"}},
        {"none", UpdateAvailability::NotAvailable, "업데이트가 없습니다", {"RequestUpdateInfo"}},
        {"unknown", UpdateAvailability::Unknown, "정보 없음", {"RequestUpdateInfo"}},
        {"available",
         UpdateAvailability::Available,
         "업데이트 다운로드 진행중",
         {"RequestUpdateInfo", "StartImmediateUpdate", "CompleteUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // Assigned in place: the recorded calls and the script start afresh for each case.
        device_ = DesktopKit();
        device_.script.availability = c.availability;
        RunStartUp();
        Calls expected = c.updateCalls;
        // The same six calls must follow whatever the update check found: seven calls in all for
        // the first three cases, nine for the available update.
        for (const char* call : {"CancelAll", "RegisterChannel mobile_notification_channel", "CheckAndFixDependencies",
                                 "OnTokenReceived", "OnMessageReceived", "RequestNotificationPermission"}) {
            expected.push_back(call);
        }
        EXPECT_EQ(device_.calls, expected);
        // The counts of both levels are added, so the line may be logged at either one but must
        // appear exactly once.
        EXPECT_EQ(log.Count(engine::LogLevel::Info, c.logged) + log.Count(engine::LogLevel::Warning, c.logged), 1)
            << c.logged;
    }
}

TEST_F(QuillfenKitTest, ThePushSettingFollowsTheNotificationPermissionAboveApiLevel32) {
    // In the second row the setting starts on, goes off at once because the permission is missing,
    // and comes on again when the request is granted. At level 30 nothing is asked and the setting
    // keeps its value; level 25 and a text without a level get no channel either.
    struct Case {
        const char* os;
        bool granted;
        bool grantOnRequest;
        bool before;
        bool atOnce;  // right after the set-up
        bool after;   // once the request was answered
        bool asks;
        bool channel;
    };
    const Case cases[] = {
        {"Android OS 13 / API-33 (TP1A)", true, false, false, true, true, false, true},
        {"Android OS 13 / API-33 (TP1A)", false, true, true, false, true, true, true},
        {"Android OS 13 / API-33 (TP1A)", false, false, true, false, false, true, true},
        {"Android OS 11 / API-30 (RP1A)", false, false, true, true, true, false, true},
        {"Android OS 7.1 / API-25 (NMF26)", false, false, false, false, false, false, false},
        {"no level here", false, false, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.os) + (c.granted ? " granted" : " not granted"));
        device_ = DesktopKit();
        device_.script.operatingSystem = c.os;
        device_.script.notificationsGranted = c.granted;
        device_.script.grantOnRequest = c.grantOnRequest;
        // The row lives in the user data, not in device_, so the last case's value would carry
        // over if it were not set here.
        SetPushAlarm(c.before);
        QuillfenKit::LocalPushManager local(device_, device_, device_);
        local.InitializeAndroidLocalPush();
        // Read before any frame has run, while the request is still unanswered.
        EXPECT_EQ(PushAlarm(), c.atOnce);
        engine_.RunFrames(2);
        EXPECT_EQ(PushAlarm(), c.after);
        const auto has = [this](const std::string& call) {
            return std::find(device_.calls.begin(), device_.calls.end(), call) != device_.calls.end();
        };
        EXPECT_EQ(has("Request android.permission.POST_NOTIFICATIONS"), c.asks);
        EXPECT_EQ(has("RegisterChannel mobile_notification_channel"), c.channel);
    }
}

TEST_F(QuillfenKitTest, APushMessageIsShownFromItsNotificationPartOrElseItsData) {
    QuillfenKit::PushMessagingManager push(device_, device_, device_);
    push.InitializePushMessaging();
    engine_.RunFrames(2);
    // Both parts are filled, so this shows that the notification part wins over the data.
    device_.Deliver({.notification = platform::kit::Notification{"Part", "from the part", ""},
                     .data = {{"title", "Data"}, {"body", "from the data"}}});
    device_.Deliver({.notification = std::nullopt, .data = {{"title", "Data"}, {"body", "from the data"}}});
    ASSERT_EQ(device_.sent.size(), 2u);
    EXPECT_EQ(device_.sent[0].title, "Part");
    EXPECT_EQ(device_.sent[0].text, "from the part");
    EXPECT_EQ(device_.sent[1].title, "Data");
    EXPECT_EQ(device_.sent[1].text, "from the data");
    EXPECT_EQ(device_.sent[1].smallIcon, "icon_0");

    // Changed after the set-up, so the level is looked at when a message arrives: at level 25 it
    // is dropped and the count stays at two.
    device_.script.operatingSystem = "Android OS 7.1 / API-25";
    device_.Deliver({.notification = std::nullopt, .data = {{"title", "Old"}, {"body", "device"}}});
    EXPECT_EQ(device_.sent.size(), 2u);
}

TEST_F(QuillfenKitTest, PushStaysOffWhenItsDependenciesCannotBeRepaired) {
    device_.script.dependencies = platform::kit::DependencyStatus::Unavailable;
    QuillfenKit::PushMessagingManager push(device_, device_, device_);
    push.InitializePushMessaging();
    engine_.RunFrames(2);
    // The whole list is compared: after the failed check no handler is registered and no
    // permission is asked for.
    EXPECT_EQ(device_.calls, Calls{"CheckAndFixDependencies"});
}

TEST(QuillfenKitApiLevelTest, TheLevelIsTheTwoDigitsAfterTheFirstDash) {
    EXPECT_EQ(QuillfenKit::ApiLevel("Android OS 14 / API-34 (UP1A)"), 34);
    // A single digit after the dash is not enough, and the result is 0.
    EXPECT_EQ(QuillfenKit::ApiLevel("API-3"), 0);
    EXPECT_EQ(QuillfenKit::ApiLevel("no dash"), 0);
    // Only the first dash counts. What follows it is "B-", not digits, so the 26 further on is not
    // used.
    EXPECT_EQ(QuillfenKit::ApiLevel("A-B-26"), 0);
}

}  // namespace
