#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/TestFolder.h"
#include "platform/backend/LocalBackend.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/json/Reader.h"

namespace {

using platform::DateTime;
using platform::backend::GAMEDATA_STATE;
using platform::backend::LocalBackend;
using platform::backend::LOGINTYPE;
using platform::backend::SERVER_STATUS;
using platform::backend::UserInfoReply;

class LocalBackendTest : public ::testing::Test {
protected:
    LocalBackend::Clock Clock() {
        return [this] { return now_; };
    }

    // Logs in with a fresh access code and runs the frame that brings the answer.
    std::optional<bool> LogIn(LocalBackend& backend) { return LogIn(backend, LOGINTYPE::GPGS, backend.IssueAccessCode()); }
    std::optional<bool> LogIn(LocalBackend& backend, LOGINTYPE type, std::string code) {
        std::optional<bool> result;
        backend.Login(type, std::move(code), [&](bool ok) { result = ok; });
        engine_.RunFrame();
        return result;
    }

    std::optional<UserInfoReply> UserInfo(LocalBackend& backend) {
        std::optional<UserInfoReply> reply;
        backend.GetUserInfo([&](std::optional<UserInfoReply> answer) { reply = std::move(answer); });
        engine_.RunFrame();
        return reply;
    }

    static platform::json::Value Columns(const char* text) { return *platform::json::Parse(text); }

    engine::Engine engine_;
    engine::test::TestFolder folder_;
    DateTime now_{2024, 3, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc};
};

TEST_F(LocalBackendTest, TheScriptDecidesInitialisationAndStatus) {
    struct Case {
        LocalBackend::Script script;
        bool initialises;
        SERVER_STATUS status;
    } cases[] = {
        {{}, true, SERVER_STATUS::ONLINE},
        {{.sdkInit = false}, false, SERVER_STATUS::ONLINE},
        {{.status = SERVER_STATUS::MAINTENANCE}, true, SERVER_STATUS::MAINTENANCE},
        {{.status = SERVER_STATUS::OFFLINE}, true, SERVER_STATUS::OFFLINE},
        // A status request that fails reads as offline.
        {{.status = std::nullopt}, true, SERVER_STATUS::OFFLINE},
    };
    for (const Case& c : cases) {
        LocalBackend backend({}, Clock());
        backend.script = c.script;
        EXPECT_EQ(backend.BackendSDKInit(), c.initialises);
        EXPECT_EQ(backend.GetServerState(), c.status);
    }
}

TEST_F(LocalBackendTest, AnAccessCodeLogsInOnceAndOnlyOnALaterFrame) {
    LocalBackend backend({}, Clock());
    const std::string code = backend.IssueAccessCode();
    EXPECT_EQ(code.size(), 32u);
    std::optional<bool> result;
    backend.Login(LOGINTYPE::GPGS, code, [&](bool ok) { result = ok; });
    EXPECT_FALSE(result.has_value());
    engine_.RunFrame();
    EXPECT_EQ(result, true);
    EXPECT_TRUE(backend.IsLoggedIn());

    EXPECT_EQ(LogIn(backend, LOGINTYPE::GPGS, code), false) << "a code is good for one login";
    EXPECT_FALSE(backend.IsLoggedIn());
    EXPECT_EQ(LogIn(backend, LOGINTYPE::GPGS, "made-up"), false);
    EXPECT_EQ(LogIn(backend, LOGINTYPE::EDITOR, backend.IssueAccessCode()), false);
    EXPECT_EQ(LogIn(backend, LOGINTYPE::GUEST, {}), true);

    backend.script.login = false;
    EXPECT_EQ(LogIn(backend), false);
}

TEST_F(LocalBackendTest, TheAccountHasAGamerIdAndNoNicknameUntilOneIsChosen) {
    LocalBackend backend({}, Clock());
    EXPECT_FALSE(UserInfo(backend).has_value()) << "nobody is signed in";
    ASSERT_EQ(LogIn(backend), true);
    const auto reply = UserInfo(backend);
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(std::regex_match(reply->gamerId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << reply->gamerId;
    EXPECT_EQ(reply->nickname, "");

    backend.script.userInfo = false;
    EXPECT_FALSE(UserInfo(backend).has_value());
}

TEST_F(LocalBackendTest, RowsAndTheAccountOutliveTheProcessInTheirFile) {
    const auto file = folder_ / "backend.sqlite";
    std::string gamerId;
    {
        LocalBackend backend(file, Clock());
        ASSERT_EQ(LogIn(backend), true);
        gamerId = UserInfo(backend)->gamerId;
        EXPECT_EQ(backend.GetMyData("Info").state, GAMEDATA_STATE::NODATA);
        EXPECT_TRUE(backend.Insert("Info", Columns(R"({"level": 3, "playTime": "00:01:00"})")));
        EXPECT_FALSE(backend.Insert("Info", Columns(R"({"level": 4})"))) << "one row per player and table";
    }
    now_ = now_ + platform::TimeSpan(0, 0, 5, 0);
    LocalBackend backend(file, Clock());
    EXPECT_EQ(backend.GetMyData("Info").state, GAMEDATA_STATE::ERROR) << "nobody is signed in";
    ASSERT_EQ(LogIn(backend), true);
    EXPECT_EQ(UserInfo(backend)->gamerId, gamerId);
    const auto row = backend.GetMyData("Info");
    ASSERT_EQ(row.state, GAMEDATA_STATE::SUCCESS);
    EXPECT_EQ(row.columns, Columns(R"({"level": 3, "playTime": "00:01:00"})"));
    EXPECT_EQ(row.updatedAt, (DateTime{2024, 3, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc}));
    EXPECT_EQ(backend.GetMyData("Records").state, GAMEDATA_STATE::NODATA);
    EXPECT_EQ(backend.GetServerTime(), now_);
    backend.script.serverTime = false;
    EXPECT_FALSE(backend.GetServerTime().has_value());
}

TEST_F(LocalBackendTest, AFileThatCannotBeOpenedFailsTheInitialisation) {
    LocalBackend backend(folder_ / "missing" / "folder" / "backend.sqlite", Clock());
    EXPECT_FALSE(backend.BackendSDKInit());
}

TEST_F(LocalBackendTest, TheGameServicesSignInHandsOutCodesTheBackendTakes) {
    LocalBackend backend({}, Clock());
    platform::gameservices::LocalGameServices services(backend);
    EXPECT_FALSE(services.RequestServerSideAccess().has_value()) << "not signed in yet";
    for (const bool signIn : {false, true}) {
        services.signInSucceeds = signIn;
        std::optional<bool> result;
        services.Authenticate([&](bool ok) { result = ok; });
        EXPECT_FALSE(result.has_value());
        engine_.RunFrame();
        EXPECT_EQ(result, signIn);
        const auto code = services.RequestServerSideAccess();
        ASSERT_EQ(code.has_value(), signIn);
        if (code) {
            EXPECT_EQ(LogIn(backend, LOGINTYPE::GPGS, *code), true);
        }
    }
}

}  // namespace
