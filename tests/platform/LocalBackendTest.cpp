/*
 * Exercises the local backend from sign-in through stored rows to recovery of a lost store file.
 * Each test builds its own backend on the fixture's clock and sets fields of its script to choose
 * what fails. Calls that take a callback answer when the engine runs a frame, so the helpers start
 * a call, run one frame and return what arrived. A login turns an access code into a token and
 * hands that to FederationLogin; row access is refused until some login has succeeded. Persistence
 * is checked by closing one backend and opening another on the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FileIO.h"
#include "engine/Log.h"
#include "engine/TestFolder.h"
#include "platform/backend/LocalBackend.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/json/Reader.h"

namespace {

using platform::DateTime;
using platform::backend::GAMEDATA_STATE;
using platform::backend::LocalBackend;
using platform::backend::SERVER_STATUS;
using platform::backend::ServiceReply;
using platform::backend::UserInfoReply;

// GoogleTest builds a new fixture for each test, so time, folder and engine start afresh. Backends
// are locals of the test bodies and are therefore destroyed before the folder and the clock value
// they use.
class LocalBackendTest : public ::testing::Test {
protected:
    // The returned function reads now_ through this at each call, so assigning now_ moves the time
    // of a backend that already exists. It must not outlive the fixture.
    LocalBackend::Clock Clock() {
        return [this] { return now_; };
    }

    // Exchanges the code for its access token, on the frame that brings the answer; none when refused.
    std::optional<std::string> Exchange(LocalBackend& backend, std::string code) {
        // The callback writes to this local by reference, so it has to run within the single
        // RunFrame below. A refused reply leaves the optional empty and its body unread.
        std::optional<std::string> token;
        backend.ExchangeAccessCode(std::move(code), [&](const ServiceReply& reply) {
            if (reply.ok()) token = reply.body.Find("access_token")->GetString();
        });
        engine_.RunFrame();
        return token;
    }
    // Logs in with the access token of a code, by default a fresh one.
    bool LogIn(LocalBackend& backend) { return LogIn(backend, backend.IssueAccessCode()); }
    // A refused exchange ends here: the && keeps the empty token from being dereferenced and
    // FederationLogin from being called.
    bool LogIn(LocalBackend& backend, std::string code) {
        const auto token = Exchange(backend, std::move(code));
        return token && backend.FederationLogin(*token).ok();
    }

    // An answer without user info and no answer within the frame both come back as an empty
    // optional; a caller cannot tell them apart.
    std::optional<UserInfoReply> UserInfo(LocalBackend& backend) {
        std::optional<UserInfoReply> reply;
        backend.GetUserInfo([&](std::optional<UserInfoReply> answer) { reply = std::move(answer); });
        engine_.RunFrame();
        return reply;
    }

    // The parse result is dereferenced unchecked, so the text must be valid JSON.
    static platform::json::Value Columns(const char* text) { return *platform::json::Parse(text); }

    engine::Engine engine_;
    engine::test::TestFolder folder_;
    DateTime now_{2024, 3, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc};
};

TEST_F(LocalBackendTest, TheScriptDecidesInitialisationAndStatus) {
    struct Case {
        LocalBackend::Script script;
        bool initialises;
        std::optional<SERVER_STATUS> status;
    } cases[] = {
        {{}, true, SERVER_STATUS::ONLINE},
        {{.sdkInit = false}, false, SERVER_STATUS::ONLINE},
        {{.status = SERVER_STATUS::MAINTENANCE}, true, SERVER_STATUS::MAINTENANCE},
        {{.status = SERVER_STATUS::OFFLINE}, true, SERVER_STATUS::OFFLINE},
        // A status request that fails has no status.
        {{.status = std::nullopt}, true, std::nullopt},
    };
    for (const Case& c : cases) {
        LocalBackend backend({}, Clock());
        // The script is set after construction, so the backend has to consult it when a call is
        // made.
        backend.script = c.script;
        EXPECT_EQ(backend.BackendSDKInit(), c.initialises);
        EXPECT_EQ(backend.GetServerState(), c.status);
    }
}

TEST_F(LocalBackendTest, AnAccessCodeIsExchangedOnceOnALaterFrameAndItsTokenLogsInOnce) {
    LocalBackend backend({}, Clock());
    const std::string code = backend.IssueAccessCode();
    EXPECT_EQ(code.size(), 32u);
    std::optional<ServiceReply> exchanged;
    backend.ExchangeAccessCode(code, [&](const ServiceReply& reply) { exchanged = reply; });
    // The answer must not arrive inside the call itself; callers may rely on the callback running
    // in a later frame.
    EXPECT_FALSE(exchanged.has_value());
    engine_.RunFrame();
    ASSERT_TRUE(exchanged && exchanged->ok());
    const std::string token = exchanged->body.Find("access_token")->GetString();
    EXPECT_NE(token, code);
    EXPECT_EQ(Exchange(backend, code), std::nullopt) << "a code is good for one exchange";
    EXPECT_EQ(Exchange(backend, "made-up"), std::nullopt);
    // Refusing the code here must not use up the token, which still logs in on the next line.
    EXPECT_EQ(backend.FederationLogin(code).status, 401) << "a code is no token";
    EXPECT_TRUE(backend.FederationLogin(token).ok());
    EXPECT_TRUE(backend.IsLoggedIn());
    // The refused second login also ends the session the first one opened, as the check below
    // shows.
    EXPECT_EQ(backend.FederationLogin(token).status, 401) << "a token is good for one login";
    EXPECT_FALSE(backend.IsLoggedIn());

    // LogIn issues a fresh code, so the failure comes from the script and not from a spent code.
    backend.script.login = false;
    EXPECT_FALSE(LogIn(backend));
}

TEST_F(LocalBackendTest, ACustomLoginNeedsTheSignUpOfTheAccountFirst) {
    LocalBackend backend({}, Clock());
    EXPECT_EQ(backend.CustomLogin("guest0000000001a", "credential").message, "bad customId");
    EXPECT_TRUE(backend.CustomSignUp("guest0000000001a", "credential").ok());
    // Signing up twice conflicts, but the account stays usable: the login after it succeeds.
    EXPECT_EQ(backend.CustomSignUp("guest0000000001a", "credential").status, 409);
    EXPECT_TRUE(backend.CustomLogin("guest0000000001a", "credential").ok());
    EXPECT_TRUE(backend.IsLoggedIn());
    // The session is still open at this point, which shows that a refused custom login signs the
    // player out too.
    backend.script.login = false;
    EXPECT_FALSE(backend.CustomLogin("guest0000000001a", "credential").ok());
    EXPECT_FALSE(backend.IsLoggedIn());
}

TEST_F(LocalBackendTest, TheAccountHasAGamerIdAndNoNicknameUntilOneIsChosen) {
    LocalBackend backend({}, Clock());
    EXPECT_FALSE(UserInfo(backend).has_value()) << "nobody is signed in";
    ASSERT_TRUE(LogIn(backend));
    const auto reply = UserInfo(backend);
    ASSERT_TRUE(reply.has_value());
    // The pattern is a lower-case version 4 UUID: the third group starts with 4 and the fourth
    // with 8, 9, a or b. regex_match needs the whole string to fit, so extra characters fail as
    // well.
    EXPECT_TRUE(std::regex_match(reply->gamerId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << reply->gamerId;
    EXPECT_EQ(reply->nickname, "");

    // The player is still signed in, so the empty answer is due to the script alone.
    backend.script.userInfo = false;
    EXPECT_FALSE(UserInfo(backend).has_value());
}

TEST_F(LocalBackendTest, RowsAndTheAccountOutliveTheProcessInTheirFile) {
    const auto file = folder_ / "backend.sqlite";
    std::string gamerId;
    {
        // The inner scope destroys this backend before the next one opens the same file, as the
        // end of a process would.
        LocalBackend backend(file, Clock());
        ASSERT_TRUE(LogIn(backend));
        gamerId = UserInfo(backend)->gamerId;
        EXPECT_EQ(backend.GetMyData("Info").state, GAMEDATA_STATE::NODATA);
        EXPECT_TRUE(backend.Insert("Info", Columns(R"({"level": 3, "playTime": "00:01:00"})")));
        // The refused insert must change nothing: the row read back later still has level 3.
        EXPECT_FALSE(backend.Insert("Info", Columns(R"({"level": 4})"))) << "one row per player and table";
    }
    // Time moves on before reopening, so the stored write time of 12:00 differs from the current
    // time, and a row stamped on loading would be caught.
    now_ = now_ + platform::TimeSpan(0, 0, 5, 0);
    LocalBackend backend(file, Clock());
    // A session does not survive in the file. ERROR means the row could not be asked for, while
    // NODATA means a signed-in player has none.
    EXPECT_EQ(backend.GetMyData("Info").state, GAMEDATA_STATE::ERROR) << "nobody is signed in";
    // The code is new, yet it leads to the stored account, hence the same gamerId below.
    ASSERT_TRUE(LogIn(backend));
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
    // The parent folders do not exist. Construction still completes, and the failure shows in
    // BackendSDKInit.
    LocalBackend backend(folder_ / "missing" / "folder" / "backend.sqlite", Clock());
    EXPECT_FALSE(backend.BackendSDKInit());
}

TEST_F(LocalBackendTest, TheGameServicesSignInHandsOutCodesTheBackendTakes) {
    LocalBackend backend({}, Clock());
    platform::gameservices::LocalGameServices services(backend);
    EXPECT_FALSE(services.RequestServerSideAccess().has_value()) << "not signed in yet";
    // The refused sign-in goes first, while no earlier success could supply a code. Its callback
    // still arrives on the frame, carrying false.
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
            // The code came from the game services, so this login proves that the same backend
            // accepts it for exchange.
            EXPECT_TRUE(LogIn(backend, *code));
        }
    }
}

TEST_F(LocalBackendTest, RowsWrittenTogetherAreAllStoredOrNone) {
    LocalBackend backend(folder_ / "backend.sqlite", Clock());
    ASSERT_TRUE(LogIn(backend));
    // A row that is not an object refuses the whole write.
    EXPECT_FALSE(backend.WriteRows({{"Relic", Columns(R"({"relic": "a"})")}, {"Info", Columns("[1]")}}));
    // Relic is valid and listed before the bad row, so its absence shows that nothing of a refused
    // write is kept.
    EXPECT_EQ(backend.GetMyData("Relic").state, GAMEDATA_STATE::NODATA);
    EXPECT_TRUE(backend.WriteRows({{"Relic", Columns(R"({"relic": "a"})")}, {"Info", Columns(R"({"level": 1})")}}));
    // A second write replaces the rows it names and keeps the others.
    now_ = now_ + platform::TimeSpan(0, 0, 1, 0);
    EXPECT_TRUE(backend.WriteRows({{"Info", Columns(R"({"level": 2})")}}));
    EXPECT_EQ(backend.GetMyData("Relic").columns, Columns(R"({"relic": "a"})"));
    const auto info = backend.GetMyData("Info");
    EXPECT_EQ(info.columns, Columns(R"({"level": 2})"));
    // The replaced row takes the time of the second write, not of the first.
    EXPECT_EQ(info.updatedAt, now_);

    LocalBackend signedOut(folder_ / "other.sqlite", Clock());
    EXPECT_FALSE(signedOut.WriteRows({{"Info", Columns(R"({"level": 1})")}})) << "nobody is signed in";
}

// The store after each write is copied to its backup, which stands in for a missing, empty or
// damaged store; a damaged store with no good backup is left alone and the service cannot start.
TEST_F(LocalBackendTest, TheBackupReplacesALostStoreAndADamagedOneIsNeverOverwritten) {
    using platform::backend::StoreOrigin;
    const auto file = folder_ / "backend.sqlite";
    std::string gamerId;
    {
        LocalBackend backend(file, Clock());
        EXPECT_EQ(backend.origin(), StoreOrigin::Created);
        ASSERT_TRUE(LogIn(backend));
        gamerId = UserInfo(backend)->gamerId;
        ASSERT_TRUE(backend.WriteRows({{"Info", Columns(R"({"level": 7})")}}));
    }
    // Read after the backend has closed, so these bytes are the finished store. Every case starts
    // from this copy.
    const std::string good = engine::files::ReadText(file).value();
    const struct {
        const char* name;
        std::function<void()> damage;
        StoreOrigin origin;
    } cases[] = {
        {"good", [] {}, StoreOrigin::Opened},
        {"missing", [&] { std::filesystem::remove(file); }, StoreOrigin::Restored},
        {"empty", [&] { folder_.Write("backend.sqlite", ""); }, StoreOrigin::Restored},
        {"garbage", [&] { folder_.Write("backend.sqlite", std::string(4096, 'x')); }, StoreOrigin::Restored},
        {"torn", [&] { folder_.Write("backend.sqlite", good.substr(0, good.size() / 2)); }, StoreOrigin::Restored},
        {"a directory", [&] { std::filesystem::remove(file); std::filesystem::create_directory(file); }, StoreOrigin::Restored},
    };
    // The backup is not rewritten here; it is left from the earlier sessions. Level 7 coming back
    // from it proves that the copy was made after the row was written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all also clears a directory, which the last case puts at this path and a plain
        // file write could not replace.
        std::filesystem::remove_all(file);
        std::filesystem::remove_all(folder_ / "backend.sqlite.damaged");
        folder_.Write("backend.sqlite", good);
        c.damage();
        LocalBackend backend(file, Clock());
        EXPECT_EQ(backend.origin(), c.origin);
        ASSERT_TRUE(LogIn(backend));
        EXPECT_EQ(UserInfo(backend)->gamerId, gamerId);
        EXPECT_EQ(backend.GetMyData("Info").columns, Columns(R"({"level": 7})"));
    }

    folder_.Write("backend.sqlite", "garbage");
    folder_.Write("backend.sqlite.bak", "garbage too");
    // Capturing starts before the backend is built, so an error logged during construction is
    // counted. Exactly one is expected across construction and initialisation together.
    engine::LogCapture log;
    LocalBackend backend(file, Clock());
    EXPECT_EQ(backend.origin(), StoreOrigin::Unusable);
    EXPECT_FALSE(backend.BackendSDKInit());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "cannot be read and has no usable backup"), 1);
    // Both files must keep their bytes, so that whatever they still hold is not lost to a fresh
    // store.
    EXPECT_EQ(engine::files::ReadText(file), "garbage");
    EXPECT_EQ(engine::files::ReadText(folder_ / "backend.sqlite.bak"), "garbage too");
}

}  // namespace
