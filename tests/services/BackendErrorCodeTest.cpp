// The classifier over the replies the service really gives, in this process and over HTTP, and
// over the replies only a failing network or server gives.

#include <functional>
#include <gmock/gmock.h>

#include "engine/Log.h"
#include "platform/ServiceFixture.h"
#include "services/BackendErrorCode.h"
#include "services/RecordingToast.h"

namespace servicetest {
namespace {

using Managers::BACKEND_ERROR_CODE;
using Managers::CheckErrorStatus;
using Managers::ErrorStatus;
using platform::backend::SERVER_STATUS;
using Code = BACKEND_ERROR_CODE;

// Tests written with TEST_P here run once for each parameter of the instantiation below,
// "embedded" and "http", so a row has to give the same code by both routes.
class ClassifierTest : public ServiceFixture {
protected:
    // A guild of one member, made by a player of its own; its key.
    std::string FullGuild() {
        // The master's id is fixed and a player already in a guild is refused a second one, as a
        // row below shows, so this serves one call in each test.
        const std::string master = Player("guildmaster00001", "Master");
        // An EXPECT and not an ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(
            Call(
                "createGuild",
                R"({"name":"Full","goodsCount":1,"metadata":{"description":"d","flagColor":1,"flagSymbol":1,"level":"1"}})",
                master)
                .ok());
        return Text(*Call("myGuild", "{}", master).body.Find("guild"), "inDate");
    }

    // Goes through the serializer instead of joining strings, so a name with quotes or backslashes
    // still makes valid JSON arguments.
    static std::string Nickname(const std::string& name) {
        Value args = Value::EmptyObject();
        args.Add("nickname", Value::String(name));
        return platform::json::Serialize(args);
    }
};

// The rows run in order against one service and share two players. "Taken" is claimed before any
// row runs, which is what makes the duplicate row fail, and the other player starts without a
// nickname.
TEST_P(ClassifierTest, EveryRowOverTheServicesOwnReplies) {
    const std::string player = Player("classifyplayer01", "Taken");
    const std::string other = Player("classifyplayer02");
    struct Case {
        const char* name;
        std::function<ServiceReply()> make;
        Code code;
        bool toast;
    };
    // Each request is wrapped in a lambda, so nothing is sent while the table is built. A row
    // changes the service's state only when the loop reaches it.
    const Case cases[] = {
        {"device id", [&] { return Call("login", R"({"id":"x","credential":"y","device":"bad device!"})"); },
         Code::DEVICE_UNIQUE_ID, true},
        {"long nickname", [&] { return Call("nickname", Nickname(std::string(40, 'n')), other); }, Code::LONG_NICKNAME,
         true},
        {"blank nickname", [&] { return Call("nickname", R"({"nickname":"   "})", other); }, Code::BLANK_NICKNAME,
         true},
        {"other nickname fault", [&] { return Call("nickname", R"({"nickname":7})", other); }, Code::EMPTY_NICKNAME,
         true},
        {"taken nickname", [&] { return Call("nickname", R"({"nickname":"Taken"})", other); },
         Code::DUPLICATED_NICKNAME, true},
        {"unknown id", [&] { return Call("login", R"({"id":"nobody-at-all","credential":"whatever-long-x"})"); },
         Code::UNAUTHORIZED, false},
        {"wrong credential",
         [&] { return Call("login", R"({"id":"classifyplayer01","credential":"not-the-credential"})"); },
         Code::UNAUTHORIZED, false},
        {"forged session", [&] { return Call("userInfo", "{}", "forged"); }, Code::ACCESS_TOKEN, true},
        {"maintenance",
         [&] {
             // The status is put back before the reply is judged. Left at MAINTENANCE, it would
             // still be in force for the rows that follow.
             core_->SetServerStatus(SERVER_STATUS::MAINTENANCE);
             ServiceReply reply = Call("userInfo", "{}", player);
             core_->SetServerStatus(SERVER_STATUS::ONLINE);
             return reply;
         },
         Code::MAINTENANCE, true},
        {"blocked user",
         [&] {
             core_->BlockUser("classifyplayer02", true);
             ServiceReply reply =
                 Call("login", R"({"id":"classifyplayer02","credential":")" + Credential("classifyplayer02") + R"("})");
             // Lifted again because the next row signs in as the same player and has to fail on
             // the device, not on the user.
             core_->BlockUser("classifyplayer02", false);
             return reply;
         },
         Code::BLOCKED_USER, true},
        {"blocked device",
         [&] {
             // This block stays on after the row, so a row added further down can't sign in from
             // device-1.
             core_->BlockDevice("device-1", true);
             return Call("login", R"({"id":"classifyplayer02","credential":")" + Credential("classifyplayer02") +
                                      R"(","device":"device-1"})");
         },
         Code::BLOCKED_DEVICE, true},
        {"already in a guild",
         [&] {
             const std::string args =
                 R"({"name":"Twice","goodsCount":5,"metadata":{"description":"d","flagColor":1,"flagSymbol":1,"level":"1"}})";
             // The first call puts the player in a guild and must succeed; the same arguments sent
             // again then give the reply under test.
             EXPECT_TRUE(Call("createGuild", args, player).ok());
             return Call("createGuild", args, player);
         },
         Code::ALEADY_JOIN_GUILD, true},
        {"full guild", [&] { return Call("applyGuild", R"({"guild":")" + FullGuild() + R"("})", other); },
         Code::MAX_MEMBER_GUILD, true},
        {"not found: no reaction, still a failure",
         [&] { return Call("coupon", R"({"code":"NO-SUCH-COUPON-CODE"})", player); }, Code::ZERO, true},
        {"network down",
         [&] {
             channel_->SetOffline(true);
             ServiceReply reply = Call("status");
             channel_->SetOffline(false);
             return reply;
         },
         Code::EXCEPTION, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ServiceReply reply = c.make();
        // A fatal check: a reply that unexpectedly succeeds ends the whole test, and the rows
        // after it don't run.
        ASSERT_FALSE(reply.ok());
        // The toast recorder and the log capture are made after the request, so they count what
        // the classifier shows and logs and nothing from the call itself.
        Managers::test::RecordingToast toast;
        engine::LogCapture log;
        const ErrorStatus status = CheckErrorStatus(reply);
        EXPECT_TRUE(status.failed);
        EXPECT_EQ(status.code, c.code) << reply.StatusText() << " " << reply.errorCode << " " << reply.message;
        EXPECT_EQ(status.message, reply.message);
        // One toast with this one id, or none at all. The error line checked next follows the same
        // flag, so a failure is either both shown and logged or neither; the two UNAUTHORIZED rows
        // are the silent ones.
        EXPECT_EQ(toast.shown, c.toast ? std::vector<int>{Managers::kBackendErrorToast} : std::vector<int>{});
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "ERROR STATUS : " + reply.message), c.toast ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Both, ClassifierTest, ::testing::Values("embedded", "http"),
                         [](const auto& param) { return param.param; });

// Replies built by hand, with messages that fit more than one row, to pin which row wins.
// "nickname too long and blank" has to give LONG_NICKNAME, and "maintenance; bad accessToken" has
// to give MAINTENANCE. Status 5020 counts as EXCEPTION because its text holds 502, and a 500 does
// so only when its message names the HTTP exception.
TEST(ClassifierRowsTest, TheRowsOfEachStatusInTheirOrder) {
    struct Case {
        int status;
        const char* errorCode;
        const char* message;
        Code code;
    } cases[] = {
        {400, "", "nickname too long and blank", Code::LONG_NICKNAME},
        {400, "", "something else", Code::ZERO},
        {401, "", "maintenance; bad accessToken", Code::MAINTENANCE},
        {401, "", "bad refreshToken", Code::ACCESS_TOKEN},
        {401, "", "bad customPassword", Code::UNAUTHORIZED},
        {401, "", "who are you", Code::EXCEPTION},
        {403, "", "forbidden", Code::EXCEPTION},
        {408, "RequestTimeout", "slow", Code::EXCEPTION},
        {409, "", "duplicated customId", Code::EXCEPTION},
        {412, "SomethingElse", "precondition", Code::ZERO},
        {429, "Throttled", "slow down", Code::EXCEPTION},
        {503, "", "busy", Code::EXCEPTION},
        {5020, "", "status text holding 502", Code::EXCEPTION},
        {500, "", "System.Net.HttpRequestException: reset", Code::EXCEPTION},
        {500, "", "the service failed", Code::ZERO},
        {404, "NotFoundException", "no such call", Code::ZERO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Managers::test::RecordingToast toast;
        const ErrorStatus status = CheckErrorStatus(ServiceReply::Fail(c.status, c.errorCode, c.message));
        EXPECT_TRUE(status.failed);
        EXPECT_EQ(status.code, c.code);
        // UNAUTHORIZED alone is silent here. A failure classified as ZERO still shows its toast.
        EXPECT_EQ(toast.shown.size(), c.code == Code::UNAUTHORIZED ? 0u : 1u);
    }
}

TEST(ClassifierRowsTest, ASuccessIsNoFailureAndShowsNothing) {
    Managers::test::RecordingToast toast;
    engine::LogCapture log;
    const ErrorStatus status = CheckErrorStatus(ServiceReply::Ok());
    EXPECT_FALSE(status.failed);
    // ZERO is also the code of several failures above, so a caller must look at the failed flag to
    // tell success from failure.
    EXPECT_EQ(status.code, Code::ZERO);
    EXPECT_TRUE(toast.shown.empty());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace servicetest
