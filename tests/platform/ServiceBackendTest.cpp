// The game's connection over the service, in this process and over HTTP.

#include <gmock/gmock.h>

#include "BackendFrames.h"
#include "ServiceFixture.h"
#include "platform/backend/ServiceBackend.h"

namespace servicetest {
namespace {

using platform::backend::GAMEDATA_STATE;
using platform::backend::SERVER_STATUS;
using platform::backend::ServiceBackend;
using platform::backend::ServiceReply;
using platform::backend::UserInfoReply;

// The parameter names the way the service is reached, so each test below runs once per way with
// the same expectations.
class ServiceBackendTest : public ServiceFixture, public BackendFrames {
protected:
    // A custom login of the guest, signing it up first when the service does not know it.
    bool GuestLogIn(ServiceBackend& backend) {
        // Signs up only when the login's message is exactly "bad customId". Any other failure,
        // such as a blocked user, is returned as it is, so an outage or a refusal doesn't create
        // an account.
        ServiceReply reply = backend.CustomLogin(guestId_, guestCredential_);
        if (reply.message == "bad customId" && backend.CustomSignUp(guestId_, guestCredential_).ok()) {
            reply = backend.CustomLogin(guestId_, guestCredential_);
        }
        EXPECT_TRUE(reply.token.empty()) << "the session stays inside the connection";
        return reply.ok();
    }

    std::string guestId_ = "guest0000000001a";
    std::string guestCredential_ = std::string(64, 'c');
};

TEST_P(ServiceBackendTest, AGuestSignsUpOnceThenLogsInAndKeepsItsRows) {
    ServiceBackend backend(*channel_);
    EXPECT_TRUE(backend.BackendSDKInit());
    EXPECT_EQ(backend.GetServerState(), SERVER_STATUS::ONLINE);
    // The service runs on the fixture's clock, so the times can be compared exactly.
    EXPECT_EQ(backend.GetServerTime(), now_);
    // The result has two layers: the outer says the question was answered, the inner whether there
    // is a user.
    EXPECT_FALSE(UserInfo(backend)->has_value()) << "nobody is signed in";
    ASSERT_TRUE(GuestLogIn(backend));
    const auto info = UserInfo(backend);
    ASSERT_TRUE(info && *info);
    EXPECT_GE((*info)->gamerId.size(), 16u);
    EXPECT_EQ((*info)->nickname, "");

    // NODATA means the service answered and has no row, unlike the ERROR expected further down
    // when it can't be reached.
    EXPECT_EQ(backend.GetMyData("Info").state, GAMEDATA_STATE::NODATA);
    ASSERT_TRUE(backend.Insert("Info", J(R"({"version":1,"level":"2"})")));
    const auto row = backend.GetMyData("Info");
    ASSERT_EQ(row.state, GAMEDATA_STATE::SUCCESS);
    EXPECT_EQ(row.columns, J(R"({"version":1,"level":"2"})"));
    EXPECT_EQ(row.updatedAt, now_);
    EXPECT_FALSE(backend.Insert("NoSuchTable", J(R"({"a":1})")));
    ASSERT_TRUE(backend.WriteRows({{"Relic", J(R"({"relic":"[1]"})")}, {"Ability", J(R"({"ability":"[]"})")}}));
    EXPECT_EQ(backend.GetMyData("Relic").columns, J(R"({"relic":"[1]"})"));
    // The Currency entry is valid and comes first, but the unknown Relic column has to undo the
    // whole batch, so Currency still reads as NODATA.
    EXPECT_FALSE(backend.WriteRows({{"Currency", J(R"({"currency":"{}"})")}, {"Relic", J(R"({"nope":1})")}}));
    EXPECT_EQ(backend.GetMyData("Currency").state, GAMEDATA_STATE::NODATA);

    // A second start with the same identity finds the same account.
    ServiceBackend again(*channel_);
    ASSERT_TRUE(GuestLogIn(again));
    EXPECT_EQ((*UserInfo(again))->gamerId, (*info)->gamerId);
    EXPECT_EQ(again.GetMyData("Info").state, GAMEDATA_STATE::SUCCESS);
}

TEST_P(ServiceBackendTest, AFederatedLoginTakesTheCodeOnceAndItsTokenOnce) {
    ServiceBackend backend(*channel_);
    const std::string code = core_->IssueAccessCode("platform-user");
    const auto exchanged = Exchange(backend, code);
    ASSERT_TRUE(exchanged && exchanged->ok());
    const std::string token = exchanged->body.Find("access_token")->GetString();
    // The code was spent by the exchange above, so a second exchange is refused.
    EXPECT_EQ(Exchange(backend, code)->status, 401);
    EXPECT_TRUE(backend.FederationLogin(token).ok());
    EXPECT_TRUE(backend.IsLoggedIn());
    EXPECT_EQ(backend.FederationLogin(token).status, 401);
    // A refused login also drops the session that the earlier, successful one had opened on this
    // connection.
    EXPECT_FALSE(backend.IsLoggedIn());
    EXPECT_EQ(LogIn(backend, "made-up"), false);

    // The federated account and a guest's custom account are accounts of their own.
    ASSERT_EQ(LogIn(backend, core_->IssueAccessCode("platform-user")), true);
    const std::string federated = (*UserInfo(backend))->gamerId;
    // The same connection changes accounts here; the new login replaces the federated session.
    ASSERT_TRUE(GuestLogIn(backend));
    EXPECT_NE((*UserInfo(backend))->gamerId, federated);
}

TEST_P(ServiceBackendTest, FailuresReadAsTheGameExpects) {
    ServiceBackend backend(*channel_);
    ASSERT_TRUE(GuestLogIn(backend));
    core_->SetServerStatus(SERVER_STATUS::MAINTENANCE);
    EXPECT_EQ(backend.GetServerState(), SERVER_STATUS::MAINTENANCE);
    // Maintenance reads as ERROR and not NODATA, so stored data isn't mistaken for a new player's
    // empty state.
    EXPECT_EQ(backend.GetMyData("Info").state, GAMEDATA_STATE::ERROR);
    core_->SetServerStatus(SERVER_STATUS::ONLINE);

    // Offline, the status and the time come back as nullopt rather than a default, and the writes
    // report failure.
    channel_->SetOffline(true);
    EXPECT_FALSE(backend.BackendSDKInit());
    EXPECT_EQ(backend.GetServerState(), std::nullopt);
    EXPECT_EQ(backend.GetServerTime(), std::nullopt);
    EXPECT_EQ(backend.GetMyData("Info").state, GAMEDATA_STATE::ERROR);
    EXPECT_FALSE(backend.Insert("Info", J(R"({"level":"1"})")));
    const auto info = UserInfo(backend);
    // With no connection the outer layer is still set and only the inner one is empty, the same
    // shape as when nobody is signed in.
    ASSERT_TRUE(info.has_value());
    EXPECT_FALSE(info->has_value());
    EXPECT_FALSE(GuestLogIn(backend));
    channel_->SetOffline(false);

    // The scripted failure is used up by one login call. Its message is not "bad customId", so
    // GuestLogIn neither signs up nor retries, and the next attempt reaches the service and
    // succeeds.
    channel_->FailNext("login", ServiceReply::Fail(403, "ForbiddenException", "blocked user"));
    EXPECT_FALSE(GuestLogIn(backend));
    EXPECT_TRUE(GuestLogIn(backend));
}

// The generator turns the parameter into the test's suffix, so it may hold only letters, digits
// and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Both, ServiceBackendTest, ::testing::Values("embedded", "http"),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace servicetest
