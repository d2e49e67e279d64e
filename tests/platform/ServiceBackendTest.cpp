// The game's connection over the service, in this process and over HTTP.

#include <gmock/gmock.h>

#include "BackendFrames.h"
#include "ServiceFixture.h"
#include "platform/backend/ServiceBackend.h"

namespace servicetest {
namespace {

using platform::backend::GAMEDATA_STATE;
using platform::backend::GuestIdentity;
using platform::backend::LOGINTYPE;
using platform::backend::SERVER_STATUS;
using platform::backend::ServiceBackend;
using platform::backend::UserInfoReply;

class ServiceBackendTest : public ServiceFixture, public BackendFrames {
protected:
    GuestIdentity guest_{"guest0000000001a", std::string(64, 'c')};
};

TEST_P(ServiceBackendTest, AGuestSignsUpOnceThenLogsInAndKeepsItsRows) {
    ServiceBackend backend(*channel_, guest_);
    EXPECT_TRUE(backend.BackendSDKInit());
    EXPECT_EQ(backend.GetServerState(), SERVER_STATUS::ONLINE);
    EXPECT_EQ(backend.GetServerTime(), now_);
    ASSERT_EQ(LogIn(backend, LOGINTYPE::GPGS, ""), true);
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
    ServiceBackend again(*channel_, guest_);
    ASSERT_EQ(LogIn(again, LOGINTYPE::GUEST, ""), true);
    EXPECT_EQ((*UserInfo(again))->gamerId, (*info)->gamerId);
    EXPECT_EQ(again.GetMyData("Info").state, GAMEDATA_STATE::SUCCESS);
}

TEST_P(ServiceBackendTest, AFederatedLoginTakesTheCodeOnce) {
    ServiceBackend backend(*channel_, std::nullopt);
    const std::string code = core_->IssueAccessCode("platform-user");
    EXPECT_EQ(LogIn(backend, LOGINTYPE::GPGS, code), true);
    EXPECT_EQ(LogIn(backend, LOGINTYPE::GPGS, code), false) << "a code is good for one login";
    EXPECT_FALSE(backend.IsLoggedIn());
    EXPECT_EQ(LogIn(backend, LOGINTYPE::GPGS, "made-up"), false);
    EXPECT_EQ(LogIn(backend, LOGINTYPE::GUEST, ""), false) << "no guest identity";

    ServiceBackend withGuest(*channel_, guest_);
    EXPECT_EQ(LogIn(withGuest, LOGINTYPE::EDITOR, core_->IssueAccessCode("platform-user")), false);
    EXPECT_EQ(LogIn(withGuest, LOGINTYPE::GPGS, core_->IssueAccessCode("platform-user")), true);
    const std::string federated = (*UserInfo(withGuest))->gamerId;
    EXPECT_EQ(LogIn(withGuest, LOGINTYPE::GUEST, ""), true);
    EXPECT_NE((*UserInfo(withGuest))->gamerId, federated) << "the guest is an account of its own";
}

TEST_P(ServiceBackendTest, FailuresReadAsTheGameExpects) {
    ServiceBackend backend(*channel_, guest_);
    ASSERT_EQ(LogIn(backend, LOGINTYPE::GUEST, ""), true);
    core_->SetServerStatus(SERVER_STATUS::MAINTENANCE);
    EXPECT_EQ(backend.GetServerState(), SERVER_STATUS::MAINTENANCE);
    EXPECT_EQ(backend.GetMyData("Info").state, GAMEDATA_STATE::ERROR);
    core_->SetServerStatus(SERVER_STATUS::ONLINE);

    channel_->SetOffline(true);
    EXPECT_FALSE(backend.BackendSDKInit());
    EXPECT_EQ(backend.GetServerState(), SERVER_STATUS::OFFLINE);
    EXPECT_EQ(backend.GetServerTime(), std::nullopt);
    EXPECT_EQ(backend.GetMyData("Info").state, GAMEDATA_STATE::ERROR);
    EXPECT_FALSE(backend.Insert("Info", J(R"({"level":"1"})")));
    const auto info = UserInfo(backend);
    ASSERT_TRUE(info.has_value());
    EXPECT_FALSE(info->has_value());
    EXPECT_EQ(LogIn(backend, LOGINTYPE::GUEST, ""), false);
    channel_->SetOffline(false);

    channel_->FailNext("login", ServiceReply::Fail(403, "ForbiddenException", "blocked user"));
    EXPECT_EQ(LogIn(backend, LOGINTYPE::GUEST, ""), false);
    EXPECT_EQ(LogIn(backend, LOGINTYPE::GUEST, ""), true);
}

INSTANTIATE_TEST_SUITE_P(Both, ServiceBackendTest, ::testing::Values("embedded", "http"),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace servicetest
