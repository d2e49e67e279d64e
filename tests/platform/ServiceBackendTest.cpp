// The game's connection over the service, in this process and over HTTP.

#include <gmock/gmock.h>

#include "ServiceFixture.h"
#include "engine/Engine.h"
#include "platform/backend/ServiceBackend.h"

namespace servicetest {
namespace {

using platform::backend::GAMEDATA_STATE;
using platform::backend::SERVER_STATUS;
using platform::backend::ServiceBackend;
using platform::backend::ServiceReply;
using platform::backend::UserInfoReply;

class ServiceBackendTest : public ServiceFixture {
protected:
    // Runs frames until the answer has come, at most a bounded number.
    template <class T>
    void RunUntil(const std::optional<T>& answer) {
        for (int frame = 0; frame < 2000 && !answer; ++frame) {
            engine_.RunFrame();
            if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // A custom login of the guest, signing it up first when the service does not know it.
    bool LogIn(ServiceBackend& backend) {
        ServiceReply reply = backend.CustomLogin(guestId_, guestCredential_);
        if (reply.message == "bad customId" && backend.CustomSignUp(guestId_, guestCredential_).ok()) {
            reply = backend.CustomLogin(guestId_, guestCredential_);
        }
        EXPECT_TRUE(reply.token.empty()) << "the session stays inside the connection";
        return reply.ok();
    }
    std::optional<ServiceReply> Exchange(ServiceBackend& backend, std::string code) {
        std::optional<ServiceReply> reply;
        backend.ExchangeAccessCode(std::move(code), [&](const ServiceReply& answer) { reply = answer; });
        // Never within the call that asked.
        EXPECT_FALSE(reply.has_value());
        RunUntil(reply);
        return reply;
    }
    std::optional<std::optional<UserInfoReply>> UserInfo(ServiceBackend& backend) {
        std::optional<std::optional<UserInfoReply>> reply;
        backend.GetUserInfo([&](std::optional<UserInfoReply> answer) { reply = std::move(answer); });
        RunUntil(reply);
        return reply;
    }

    std::string guestId_ = "guest0000000001a";
    std::string guestCredential_ = std::string(64, 'c');
    engine::Engine engine_;
};

TEST_P(ServiceBackendTest, AGuestSignsUpOnceThenLogsInAndKeepsItsRows) {
    ServiceBackend backend(*channel_);
    EXPECT_TRUE(backend.BackendSDKInit());
    EXPECT_EQ(backend.GetServerState(), SERVER_STATUS::ONLINE);
    EXPECT_EQ(backend.GetServerTime(), now_);
    EXPECT_FALSE(UserInfo(backend)->has_value()) << "nobody is signed in";
    ASSERT_TRUE(LogIn(backend));
    const auto info = UserInfo(backend);
    ASSERT_TRUE(info && *info);
    EXPECT_GE((*info)->gamerId.size(), 16u);
    EXPECT_EQ((*info)->nickname, "");

    EXPECT_EQ(backend.GetMyData("Info").state, GAMEDATA_STATE::NODATA);
    ASSERT_TRUE(backend.Insert("Info", J(R"({"version":1,"level":"2"})")));
    const auto row = backend.GetMyData("Info");
    ASSERT_EQ(row.state, GAMEDATA_STATE::SUCCESS);
    EXPECT_EQ(row.columns, J(R"({"version":1,"level":"2"})"));
    EXPECT_EQ(row.updatedAt, now_);
    EXPECT_FALSE(backend.Insert("NoSuchTable", J(R"({"a":1})")));
    ASSERT_TRUE(backend.WriteRows({{"Relic", J(R"({"relic":"[1]"})")}, {"Ability", J(R"({"ability":"[]"})")}}));
    EXPECT_EQ(backend.GetMyData("Relic").columns, J(R"({"relic":"[1]"})"));
    EXPECT_FALSE(backend.WriteRows({{"Currency", J(R"({"currency":"{}"})")}, {"Relic", J(R"({"nope":1})")}}));
    EXPECT_EQ(backend.GetMyData("Currency").state, GAMEDATA_STATE::NODATA);

    // A second start with the same identity finds the same account.
    ServiceBackend again(*channel_);
    ASSERT_TRUE(LogIn(again));
    EXPECT_EQ((*UserInfo(again))->gamerId, (*info)->gamerId);
    EXPECT_EQ(again.GetMyData("Info").state, GAMEDATA_STATE::SUCCESS);
}

TEST_P(ServiceBackendTest, AFederatedLoginTakesTheCodeOnceAndItsTokenOnce) {
    ServiceBackend backend(*channel_);
    const std::string code = core_->IssueAccessCode("platform-user");
    const auto exchanged = Exchange(backend, code);
    ASSERT_TRUE(exchanged && exchanged->ok());
    const std::string token = exchanged->body.Find("access_token")->GetString();
    EXPECT_EQ(Exchange(backend, code)->status, 401);
    EXPECT_TRUE(backend.FederationLogin(token).ok());
    EXPECT_TRUE(backend.IsLoggedIn());
    EXPECT_EQ(backend.FederationLogin(token).status, 401);
    EXPECT_FALSE(backend.IsLoggedIn());
}

TEST_P(ServiceBackendTest, FailuresReadAsTheGameExpects) {
    ServiceBackend backend(*channel_);
    ASSERT_TRUE(LogIn(backend));
    core_->SetServerStatus(SERVER_STATUS::MAINTENANCE);
    EXPECT_EQ(backend.GetServerState(), SERVER_STATUS::MAINTENANCE);
    EXPECT_EQ(backend.GetMyData("Info").state, GAMEDATA_STATE::ERROR);
    core_->SetServerStatus(SERVER_STATUS::ONLINE);

    channel_->SetOffline(true);
    EXPECT_FALSE(backend.BackendSDKInit());
    EXPECT_EQ(backend.GetServerState(), std::nullopt);
    EXPECT_EQ(backend.GetServerTime(), std::nullopt);
    EXPECT_EQ(backend.GetMyData("Info").state, GAMEDATA_STATE::ERROR);
    EXPECT_FALSE(backend.Insert("Info", J(R"({"level":"1"})")));
    const auto info = UserInfo(backend);
    ASSERT_TRUE(info.has_value());
    EXPECT_FALSE(info->has_value());
    EXPECT_FALSE(LogIn(backend));
    channel_->SetOffline(false);

    channel_->FailNext("login", ServiceReply::Fail(403, "ForbiddenException", "blocked user"));
    EXPECT_FALSE(LogIn(backend));
    EXPECT_TRUE(LogIn(backend));
}

INSTANTIATE_TEST_SUITE_P(Both, ServiceBackendTest, ::testing::Values("embedded", "http"),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace servicetest
