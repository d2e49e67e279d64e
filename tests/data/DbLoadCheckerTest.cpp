/*
 * Steps a checker of its own through the whole countdown, comparing its state, the calls to the
 * preload starter and the captured log lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Singleton.h"
#include "data/DbLoadChecker.h"
#include "engine/Log.h"

namespace {

using Data::DbLoadChecker;
using engine::LogCapture;
using engine::LogLevel;

TEST(DbLoadChecker, StartsPreloadingOnceAtTheLastStep) {
    LogCapture log;
    DbLoadChecker checker;
    int started = 0;
    checker.SetPreloadStarter([&] { ++started; });
    // The countdown starts at 133: these calls log 132 down to 1, and the next one logs 0 and
    // starts preloading.
    for (int i = 0; i < 132; ++i) checker.Check();
    EXPECT_FALSE(checker.IsAllLoaded());
    EXPECT_EQ(started, 0);
    checker.Check();
    EXPECT_TRUE(checker.IsAllLoaded());
    EXPECT_EQ(started, 1);

    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 133u);
    for (int i = 0; i < 133; ++i) {
        EXPECT_EQ(lines[i].level, LogLevel::Info);
        EXPECT_EQ(lines[i].text, "check = " + std::to_string(132 - i));
    }

    // A step past zero adds an error line and leaves -1, but neither starts preloading again nor
    // takes back the loaded state.
    checker.Check();
    EXPECT_TRUE(checker.IsAllLoaded());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(checker.check(), -1);
    const auto after = log.Lines();
    ASSERT_EQ(after.size(), 135u);
    EXPECT_EQ(after[133].level, LogLevel::Info);
    EXPECT_EQ(after[133].text, "check = -1");
    EXPECT_EQ(after[134].level, LogLevel::Error);
    EXPECT_EQ(after[134].text, "check : -1");
}

TEST(DbLoadChecker, IsOneInstanceForTheProcess) {
    EXPECT_EQ(&DbLoadChecker::I(), &DbLoadChecker::I());
    EXPECT_EQ(&Utils::Singleton<DbLoadChecker>::I(), &DbLoadChecker::I());
}

}  // namespace
