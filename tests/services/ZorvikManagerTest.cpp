// The publisher-platform facade only says in the log what it was asked.

#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/ZorvikManager.h"

namespace {

using Managers::ZorvikManager;

TEST(ZorvikManagerTest, EveryOperationWritesOneWarningNamingIt) {
    engine::Engine engine;
    // Each pair holds the exact text expected in the log and the call that writes it. LogOut is
    // static, while the others go through the shared instance.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"LogOut()", [] { ZorvikManager::LogOut(); }},
        {"ShowPromotion()", [] { ZorvikManager::I().ShowPromotion(); }},
        {"GetRemotePushInfo()", [] { ZorvikManager::I().GetRemotePushInfo(); }},
        {"SetLocalPushAndQuit()", [] { ZorvikManager::I().SetLocalPushAndQuit(); }},
        {"ShowReview()", [] { ZorvikManager::I().ShowReview(); }},
        {"ShowTerms()", [] { ZorvikManager::I().ShowTerms(); }},
        {"ShowInquiry()", [] { ZorvikManager::I().ShowInquiry(); }},
    };
    for (const auto& [line, call] : cases) {
        // A new capture for each case, opened before the call, so that only this operation's lines
        // are counted.
        engine::LogCapture log;
        call();
        // Stops the test when the count is wrong, because the checks below read the first line.
        ASSERT_EQ(log.Lines().size(), 1u) << line;
        EXPECT_EQ(log.Lines()[0].text, line);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    }
    // One facade on one persistent object.
    EXPECT_EQ(&ZorvikManager::I(), &ZorvikManager::I());
}

}  // namespace
