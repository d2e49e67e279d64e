/*
 * Checks that the server clock gives the system's UTC time by default and the installed source's
 * time while there is one. The source is global, so each test has to leave it uninstalled.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/ServerClock.h"

namespace {

using platform::DateTime;
using platform::TimeSpan;

class ServerClockTest : public ::testing::Test {
protected:
    // Runs even when a test stops early, so the clock is not left pointing at a source that was
    // local to the test body.
    void TearDown() override { ServerClock::Source().Uninstall(); }
};

class SetServerTime final : public IServerTimeSource {
public:
    DateTime Now() const override { return time; }
    DateTime time;
};

TEST_F(ServerClockTest, IsTheSystemUtcTimeWithoutASource) {
    const DateTime now = ServerClock::Now();
    EXPECT_EQ(now.kind(), platform::DateTimeKind::Utc);
    // The Unix time of the same moment, counted from 0001-01-01.
    const auto unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    const DateTime expected = DateTime(1970, 1, 1) + TimeSpan(unixSeconds * TimeSpan::kTicksPerSecond);
    // Two seconds either way absorb the fraction dropped from unixSeconds and the time between the
    // two clock readings.
    EXPECT_LT((now - expected).TotalSeconds(), 2.0);
    EXPECT_GT((now - expected).TotalSeconds(), -2.0);
}

TEST_F(ServerClockTest, FollowsTheInstalledSourceUntilItIsUninstalled) {
    SetServerTime server;
    server.time = DateTime(2025, 3, 1, 8, 0, 0, 0, platform::DateTimeKind::Utc);
    ServerClock::Source().Install(server);
    EXPECT_EQ(ServerClock::Now(), server.time);
    // Changed after installing, to show that Now asks the source on every call and keeps no
    // earlier answer.
    server.time = server.time + TimeSpan(0, 0, 0, 1);
    EXPECT_EQ(ServerClock::Now(), server.time);

    ServerClock::Source().Uninstall();
    EXPECT_GT(ServerClock::Now().Year(), 2024);
}

}  // namespace
