// The whole login of the backend connection against the service: embedded in this process, and
// the server program on loopback.

#include <algorithm>
#include <atomic>
#include <gmock/gmock.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "core/FakeLoginScreen.h"
#include "core/LoginSeams.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/TestFolder.h"
#include "platform/ServerProcess.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/FaultyChannel.h"
#include "platform/backend/ServiceBackend.h"
#include "platform/backend/ServiceCore.h"
#include "platform/backend/ServiceHttp.h"
#include "platform/backend/Sql.h"
#include "platform/gameservices/LocalGameServices.h"
#include "rules/SettingController.h"
#include "services/BackendManager.h"
#include "services/GameServiceManager.h"
#include "services/RecordingToast.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace {

using Managers::BackendManager;
using Managers::GuestAccount;
using platform::backend::LOGINTYPE;
using platform::backend::ServiceBackend;
using platform::backend::ServiceCore;
using ::testing::HasSubstr;
using Events = std::vector<std::string>;

// Passes every call on and keeps the session tokens and access tokens the service hands out.
class TokenTap final : public platform::backend::IServiceChannel {
public:
    explicit TokenTap(platform::backend::IServiceChannel& inner) : inner_(inner) {}
    platform::backend::ServiceReply Call(std::string_view call, const platform::json::Value& args,
                                         std::string_view token) override {
        // An offline call is answered here and never reaches inner_, so the service neither sees
        // it nor changes anything for it.
        if (offline) return platform::backend::FaultyChannel::Offline();
        platform::backend::ServiceReply reply = inner_.Call(call, args, token);
        // The lock is taken only once the inner call has returned, so a slow request does not hold
        // up Tokens(); it guards the list alone.
        std::lock_guard lock(mutex_);
        // Both kinds go into one list in order of arrival, and a reply that carries neither adds
        // nothing. The log test counts on the exact number of entries.
        if (!reply.token.empty()) tokens_.push_back(reply.token);
        if (const auto* access = reply.body.Find("access_token")) tokens_.push_back(access->GetString());
        return reply;
    }
    // Atomic, so that a test can switch it while a call reads it on another thread.
    std::atomic<bool> offline = false;
    // Gives a copy made under the lock, so the caller can go through it while later calls still
    // add to the list.
    std::vector<std::string> Tokens() {
        std::lock_guard lock(mutex_);
        return tokens_;
    }

private:
    // Not owned. In the fixture it is core_ or http_, both declared above tap_ and therefore
    // destroyed after it.
    platform::backend::IServiceChannel& inner_;
    std::mutex mutex_;
    std::vector<std::string> tokens_;
};

// The service and a connection to it: "embedded" calls the core in this process, "server" runs
// the server program on a free loopback port. Either way `core_` is the operator's hand on the
// store (one-time codes, blocks), as the platform and the admin commands have it.
class LoginFlowTest : public ::testing::TestWithParam<std::string>, private Scenes::ILoginScreens {
protected:
    static constexpr int kIterations = 1000;

    // The body relies on the members already being built: the fake login screen and the toast are
    // in place before Restart() runs. Restart() has to come last, because it builds on backend_,
    // which in turn needs the channel and the tap.
    LoginFlowTest() {
        engine::PlayerPrefs::SetStore(&preferences_);
        const auto db = folder_ / "service.sqlite";
        // The service asks this lambda for the time, so a test moves the embedded service's clock
        // just by assigning now_.
        core_ = std::make_unique<ServiceCore>(
            db, [this] { return now_; }, kIterations);
        // core_ exists in both modes. In "server" mode it works on the same database file as the
        // server program, so a code issued or a device blocked through it counts there too, while
        // the logins themselves go over HTTP.
        platform::backend::IServiceChannel* channel = core_.get();
        if (GetParam() == "server") {
            server_ = std::make_unique<servicetest::ServerProcess>(db);
            // Made after the server, whose port is needed for the address.
            http_ =
                std::make_unique<platform::backend::ServiceHttpChannel>(platform::backend::ServiceHttpChannel::Options{
                    .url = "http://127.0.0.1:" + std::to_string(server_->port()), .ca = {}});
            channel = http_.get();
        }
        tap_ = std::make_unique<TokenTap>(*channel);
        backend_ = std::make_unique<ServiceBackend>(*tap_);
        Data::DbUserSetting::Set();
        Restart();
    }
    ~LoginFlowTest() override {
        manager_.reset();
        // The preference store is global and points at a member of this fixture, so it is taken
        // out before that member is destroyed.
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // Reached through the seam that screens_ installs: whoever asks for the current login screen
    // gets the fake, which writes its panels into events_.
    UIs::ILoginScreen* Current() override { return &screen_; }

    // A new start of the game on the same device: a new connection, the same preferences and files.
    void Restart() {
        // services_ goes first because it was built on *manager_. backend_, the tap and the
        // service stay, so whatever the next login finds comes from the store, the preferences and
        // the credential file.
        services_.reset();
        manager_.reset();
        manager_ = std::make_unique<BackendManager>(*backend_, guest_);
        services_ = std::make_unique<Managers::GameServiceManager>(&platform_, *manager_);
        // An ASSERT_ macro returns from its function, which a constructor does not allow; in this
        // void helper it can be used even when the constructor is the caller.
        ASSERT_TRUE(manager_->BackendSDKInit());
    }

    // The login's answer, once it or a panel of the login screen has come.
    std::optional<bool> Login(LOGINTYPE type, std::string code = {}) {
        std::optional<bool> result;
        // Counted before the call, so panels from earlier logins do not end the wait: with one
        // event already recorded, only a second one does. An empty result means that no answer
        // came, be it for a panel or because the frames ran out.
        const std::size_t shown = events_.size();
        manager_->Login(type, std::move(code), [&](bool ok) { result = ok; });
        RunUntil([&] { return result.has_value() || events_.size() > shown; });
        return result;
    }

    // The signed-in account's gamer id, read through the user information; empty when it fails.
    std::string GamerId() {
        // Id is shared by the whole program and would still hold the last answer. Cleared first, a
        // non-empty value can only come from this request, and a failed request yields the empty
        // string.
        Controller::SettingController::Id.clear();
        bool failed = false;
        // The request is a routine that advances only with the engine's frames, hence the RunUntil
        // below. The failure callback ends the wait early.
        engine::Engine::Current().scheduler().Start(manager_->GetUserInfo({}, [&] { failed = true; }));
        RunUntil([&] { return failed || !Controller::SettingController::Id.empty(); });
        return Controller::SettingController::Id;
    }

    // Gives up after 5000 frames, at least five seconds with the sleeps, and does not report it,
    // so callers check the awaited value themselves. The sleep leaves time to other threads and to
    // the server process; it is skipped once the condition holds.
    void RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 5000 && !done(); ++frame) {
            engine_.RunFrame();
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Read through a connection of the test's own, so that the server's store is seen too.
    int Accounts() {
        platform::backend::SqlDatabase db(folder_ / "service.sqlite");
        platform::backend::SqlStatement count(db, "SELECT count(*) FROM accounts");
        // A count(*) query yields one row even for an empty table, so the value can be read after
        // a single step.
        count.Step();
        return static_cast<int>(count.Int(0));
    }

    Data::DbUserSetting& Setting() { return Data::LiveRow<Data::DbUserSetting>("DbUserSetting"); }

    // The embedded service's time; the server program keeps the system's.
    platform::DateTime now_ = platform::DateTime::UtcNow();
    // Declared above the service and the credential store, which keep their files in it, so it is
    // destroyed after them.
    engine::test::TestFolder folder_;
    engine::MemoryPreferenceStore preferences_;
    engine::Engine engine_;
    std::unique_ptr<ServiceCore> core_;
    std::unique_ptr<servicetest::ServerProcess> server_;
    std::unique_ptr<platform::backend::ServiceHttpChannel> http_;
    std::unique_ptr<TokenTap> tap_;
    std::unique_ptr<ServiceBackend> backend_;
    platform::backend::CredentialStore credentials_{folder_.path()};
    GuestAccount guest_{credentials_};
    // Each call of the lambda issues a fresh code for the same player, so repeated sign-ins carry
    // different codes but belong to one account. core_ is still null when this member is built; it
    // is read only when the lambda runs.
    platform::gameservices::LocalGameServices platform_{[this] { return core_->IssueAccessCode("platform-player-1"); }};
    std::unique_ptr<BackendManager> manager_;
    std::unique_ptr<Managers::GameServiceManager> services_;
    // Has to stand above screen_, which is built on it.
    Events events_;
    Scenes::test::FakeLoginScreen screen_{events_};
    Utils::SeamInstall<Scenes::ILoginScreens> screens_{Scenes::LoginScreens(), *this};
    Managers::test::RecordingToast toast_;
};

TEST_P(LoginFlowTest, TheFirstGuestStartMakesTheIdentitySignsUpThenInAndLaterStartsFindTheSameAccount) {
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GuestAccount::kIdKey));
    engine::LogCapture log;
    EXPECT_EQ(Login(LOGINTYPE::GUEST), true);
    const std::string id = engine::PlayerPrefs::GetString(GuestAccount::kIdKey);
    EXPECT_EQ(id.size(), 16u);
    // npos means that no character other than a digit or a lower-case letter was found.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    struct stat file {};
    ASSERT_EQ(stat((folder_ / GuestAccount::kCredentialKey).c_str(), &file), 0);
    // The mask drops the file type and keeps the permission bits; 0600 lets the owner alone read
    // and write the credential.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "회원 가입 요청"), 1) << "the unknown id signs up once";
    // One attempt with the unknown id, then one more after the sign-up.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "로그인 요청"), 2);
    EXPECT_TRUE(toast_.shown.empty()) << "an unknown id is no error to show";
    const std::string gamerId = GamerId();
    EXPECT_GE(gamerId.size(), 16u);
    // F8: the flags say the player signed in as a guest.
    EXPECT_TRUE(Setting().IsGuest.Value());
    EXPECT_FALSE(Setting().IsGoogle.Value());

    Restart();
    EXPECT_EQ(Login(LOGINTYPE::GUEST), true);
    // The same id, the same gamer id and a single account together show that the second start
    // signed in and did not sign up again.
    EXPECT_EQ(engine::PlayerPrefs::GetString(GuestAccount::kIdKey), id);
    EXPECT_EQ(GamerId(), gamerId);
    EXPECT_EQ(Accounts(), 1);
}

TEST_P(LoginFlowTest, TheOneTimePlatformCodeSignsInOnceAndAgainAsTheSamePlayer) {
    std::optional<bool> first;
    services_->Init();
    std::vector<bool> changes;
    auto watch = services_->gameService()->eventChangeLogin.Subscribe([&](bool ok) { changes.push_back(ok); });
    services_->Login([&](bool ok) { first = ok; });
    RunUntil([&] { return first.has_value(); });
    EXPECT_EQ(first, true);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(Setting().IsGoogle.Value());
    EXPECT_FALSE(Setting().IsGuest.Value());
    const std::string gamerId = GamerId();
    ASSERT_FALSE(gamerId.empty());

    Restart();
    std::optional<bool> second;
    // Restart() has built a new services_, so it is set up again. Its login draws a second code
    // for the same player, which is why the gamer id has to match.
    services_->Init();
    services_->Login([&](bool ok) { second = ok; });
    RunUntil([&] { return second.has_value(); });
    EXPECT_EQ(second, true);
    EXPECT_EQ(GamerId(), gamerId);

    // A spent code signs nobody in, and the login event says so before the result.
    const std::string code = core_->IssueAccessCode("platform-player-1");
    // The code goes straight to the connection and not through the platform, which would draw a
    // new one, so the same code can be offered twice.
    EXPECT_EQ(Login(LOGINTYPE::GPGS, code), true);
    EXPECT_EQ(Login(LOGINTYPE::GPGS, code), false);
}

TEST_P(LoginFlowTest, APlatformSignInThatFailsNeverReachesTheService) {
    platform_.signInSucceeds = false;
    services_->Init();
    std::optional<bool> result;
    engine::LogCapture log;
    services_->Login([&](bool ok) { result = ok; });
    RunUntil([&] { return result.has_value(); });
    EXPECT_EQ(result, false);
    // No such line means the connection's login was not begun, though the caller still got its
    // answer.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, ">>>>>> Login Type"), 0);
}

TEST_P(LoginFlowTest, ABlockedDeviceShowsTheKickPanelAndNeverAnswersTheLogin) {
    // The account exists and works before the block, so the block alone is what stops the second
    // login.
    ASSERT_EQ(Login(LOGINTYPE::GUEST), true);
    // The desktop names no device, so its logins come from the service's default one.
    core_->BlockDevice("-", true);
    Restart();
    // Login() came back because a panel was recorded, not because the callback ran.
    EXPECT_EQ(Login(LOGINTYPE::GUEST), std::nullopt);
    EXPECT_EQ(events_, Events{"Kick"});
    EXPECT_EQ(toast_.shown, std::vector<int>{Managers::kBackendErrorToast});
    // Nor on a later frame.
    engine_.RunFrames(5);
    EXPECT_EQ(events_, Events{"Kick"});
}

TEST_P(LoginFlowTest, AWrongCredentialChangesNothingAndFailsTheLogin) {
    ASSERT_EQ(Login(LOGINTYPE::GUEST), true);
    const std::string gamerId = GamerId();
    const std::string id = engine::PlayerPrefs::GetString(GuestAccount::kIdKey);
    // Kept before the file is overwritten, to be put back in the second half.
    const std::string genuine = *credentials_.Read(GuestAccount::kCredentialKey);
    ASSERT_TRUE(credentials_.Write(GuestAccount::kCredentialKey, std::string(64, 'f')));
    Restart();
    // Started after the first login, whose own sign-up would otherwise be counted as well.
    engine::LogCapture log;
    // The unknown-credential answer signs up, which the service refuses for a known id: the
    // login fails and can be tried again.
    EXPECT_EQ(Login(LOGINTYPE::GUEST), false);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "회원 가입 요청"), 1);
    EXPECT_EQ(toast_.shown, std::vector<int>{Managers::kBackendErrorToast});
    EXPECT_EQ(Accounts(), 1);
    // The id must outlive the failure: a replaced one would cut the player off from the account
    // that the genuine credential still opens.
    EXPECT_EQ(engine::PlayerPrefs::GetString(GuestAccount::kIdKey), id);

    // The right credential still reaches the same account.
    ASSERT_TRUE(credentials_.Write(GuestAccount::kCredentialKey, genuine));
    Restart();
    EXPECT_EQ(Login(LOGINTYPE::GUEST), true);
    EXPECT_EQ(GamerId(), gamerId);
}

TEST_P(LoginFlowTest, TheLogOfAWholeLoginHoldsNoIdCredentialCodeOrToken) {
    engine::LogCapture log;
    // The platform path, with the code it was handed.
    std::string code;
    // The assignment keeps the code for the search below and hands the same value on as the
    // sign-in's result.
    platform::gameservices::LocalGameServices recording([&] { return code = core_->IssueAccessCode("platform-log"); });
    Managers::GameServiceManager services(&recording, *manager_);
    services.Init();
    std::optional<bool> platform;
    services.Login([&](bool ok) { platform = ok; });
    RunUntil([&] { return platform.has_value(); });
    ASSERT_EQ(platform, true);
    GamerId();
    // The guest path, from its first sign-up.
    Restart();
    // This test has made no guest yet, so the login includes a sign-up and its log lines are
    // searched too.
    ASSERT_EQ(Login(LOGINTYPE::GUEST), true);
    GamerId();
    manager_->UserNickNameUpdate("  Logged  ", {}, {});
    RunUntil([] { return Controller::SettingController::Nickname == "Logged"; });
    const std::string lines = [&] {
        std::string all;
        for (const auto& line : log.Lines()) all += line.text + "\n";
        return all;
    }();
    // Shows that the capture did see the login; on an empty log the search below would pass
    // without proving anything.
    EXPECT_THAT(lines, HasSubstr("로그인 성공."));
    std::vector<std::string> secrets = tap_->Tokens();
    // Guards the search itself: if the tap missed a token, the loop would silently look for fewer
    // secrets.
    EXPECT_EQ(secrets.size(), 3u) << "the access token and two sessions";
    secrets.insert(secrets.end(), {code, engine::PlayerPrefs::GetString(GuestAccount::kIdKey),
                                   *credentials_.Read(GuestAccount::kCredentialKey)});
    for (const std::string& secret : secrets) {
        // An empty string is found at position 0 of every text, so it would fail the next check
        // with a misleading message.
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(lines.find(secret), std::string::npos) << "a secret in the log";
    }
}

TEST_P(LoginFlowTest, APlatformSignInTheServiceRefusesRaisesTheLoginEventBeforeTheResult) {
    // Set in the store that both modes share, so the server program refuses the login as well.
    core_->SetServerStatus(platform::backend::SERVER_STATUS::MAINTENANCE);
    services_->Init();
    // One list takes both the event and the result, so their order can be compared and not just
    // their values.
    std::vector<std::string> order;
    auto watch = services_->gameService()->eventChangeLogin.Subscribe(
        [&](bool ok) { order.push_back(ok ? "event true" : "event false"); });
    services_->Login([&](bool ok) { order.push_back(ok ? "result true" : "result false"); });
    RunUntil([&] { return order.size() >= 2; });
    EXPECT_EQ(order, (std::vector<std::string>{"event false", "result false"}));
    EXPECT_TRUE(events_.empty()) << "no panel of the connection's own";
}

TEST_P(LoginFlowTest, TheNicknameIsSentTrimmedAndItsRefusalsMapToTheScreensTexts) {
    ASSERT_EQ(Login(LOGINTYPE::GUEST), true);
    std::optional<std::string> accepted;
    manager_->UserNickNameUpdate(" \tHero  ", [&](std::string name) { accepted = std::move(name); }, {});
    RunUntil([&] { return accepted.has_value(); });
    EXPECT_EQ(accepted, "Hero");
    EXPECT_EQ(Controller::SettingController::Nickname, "Hero");
    // Fetches the user information again, so the next check looks at the name after the service's
    // answer.
    GamerId();
    EXPECT_EQ(Controller::SettingController::Nickname, "Hero") << "as the service keeps it";

    // Another player takes a name; this one asks for names the service refuses.
    Restart();
    // A new id with a credential of its own, written before the login, is unknown to the service
    // and so signs up a second account. The first one keeps the name "Hero".
    ASSERT_TRUE(credentials_.Write(GuestAccount::kCredentialKey, std::string(64, 'a')));
    engine::PlayerPrefs::SetString(GuestAccount::kIdKey, "otherplayer00001");
    ASSERT_EQ(Login(LOGINTYPE::GUEST), true);
    // "Hero" is taken and gives 200015. The 21 letters are too long and the three spaces are
    // trimmed to nothing; both give 200016.
    struct Case {
        std::string name;
        int text;
    } cases[] = {{"Hero", 200015}, {std::string(21, 'x'), 200016}, {"   ", 200016}};
    for (const Case& c : cases) {
        std::optional<Managers::BACKEND_ERROR_CODE> refused;
        manager_->UserNickNameUpdate(c.name, {}, [&](Managers::BACKEND_ERROR_CODE code) { refused = code; });
        RunUntil([&] { return refused.has_value(); });
        // Fatal, because the next line reads the value.
        ASSERT_TRUE(refused.has_value()) << c.name;
        EXPECT_EQ(Managers::NicknameErrorTextId(*refused), c.text) << c.name;
    }
    EXPECT_EQ(Managers::NicknameErrorTextId(Managers::BACKEND_ERROR_CODE::EXCEPTION), 200013);
}

TEST_P(LoginFlowTest, ALogOutEndsTheSessionAndShowsTheLoggedOutLook) {
    ASSERT_EQ(Login(LOGINTYPE::GUEST), true);
    ASSERT_FALSE(GamerId().empty());
    manager_->Logout();
    RunUntil([&] { return !events_.empty(); });
    EXPECT_EQ(events_, Events{"LoggedOut"});
    // Logging out leaves the game running, whereas deleting the account asks it to quit.
    EXPECT_FALSE(engine_.quitRequested());
    EXPECT_EQ(GamerId(), "") << "the session has ended";
}

TEST_P(LoginFlowTest, TheClockIsReadAgainOnTheReturnFromTheBackgroundOrCarriedOnByTheTimeAway) {
    if (GetParam() == "server") GTEST_SKIP() << "the server program keeps the system's time";
    now_ = platform::DateTime(2024, 5, 6, 9, 0, 0, 0, platform::DateTimeKind::Utc);
    ASSERT_TRUE(manager_->GetServerTime());
    EXPECT_EQ(manager_->clock().Now(), now_);
    // The service moves on two hours while the game is away for 30 seconds. Reading the time again
    // gives 11:00:00; carrying the old time on would give 09:00:30, so the check tells the two
    // apart.
    now_ = now_ + platform::TimeSpan(0, 2, 0, 0);
    engine_.SimulateBackground(30);
    engine_.RunFrame();
    EXPECT_EQ(manager_->clock().Now(), now_);

    // The service does not answer: the clock goes on by the real time away.
    tap_->offline = true;
    const platform::DateTime before = manager_->clock().Now();
    engine_.SimulateBackground(600);
    engine_.RunFrame();
    // 600 seconds away are ten minutes. The upper bound leaves two seconds for the real time the
    // test itself takes.
    EXPECT_GE(manager_->clock().Now() - before, platform::TimeSpan(0, 0, 10, 0));
    EXPECT_LT(manager_->clock().Now() - before, platform::TimeSpan(0, 0, 10, 2));
    EXPECT_FALSE(manager_->GetServerTime());
}

TEST_P(LoginFlowTest, DeletingTheAccountLeavesNoRowOfThePlayerAndTheNextStartIsANewPlayer) {
    ASSERT_EQ(Login(LOGINTYPE::GUEST), true);
    const std::string oldGuest = engine::PlayerPrefs::GetString(GuestAccount::kIdKey);
    const std::string oldGamer = GamerId();
    ASSERT_FALSE(oldGamer.empty());
    platform::json::Value info = platform::json::Value::EmptyObject();
    info.Add("level", platform::json::Value::String("{}"));
    // Gives the player a row to lose; without it the zero count in user_rows would prove nothing.
    ASSERT_TRUE(backend_->Insert("Info", info));
    engine::PlayerPrefs::SetInt("Terms", 1);

    std::optional<bool> deleted;
    manager_->DeleteAccount([&](bool ok) { deleted = ok; });
    RunUntil([&] { return deleted.has_value(); });
    EXPECT_EQ(deleted, true);
    EXPECT_TRUE(engine_.quitRequested());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GuestAccount::kIdKey));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Terms"));
    {
        // The block closes this extra connection before the game starts again.
        platform::backend::SqlDatabase db(folder_ / "service.sqlite");
        for (const char* sql :
             {"SELECT count(*) FROM accounts WHERE gamer_id = ?1", "SELECT count(*) FROM sessions WHERE gamer_id = ?1",
              "SELECT count(*) FROM user_rows WHERE owner = ?1"}) {
            platform::backend::SqlStatement count(db, sql);
            count.BindAll(oldGamer);
            ASSERT_TRUE(count.Step());
            EXPECT_EQ(count.Int(0), 0) << sql;
        }
    }
    EXPECT_EQ(Accounts(), 0);

    Restart();
    EXPECT_EQ(Login(LOGINTYPE::GUEST), true);
    EXPECT_NE(engine::PlayerPrefs::GetString(GuestAccount::kIdKey), oldGuest);
    const std::string newGamer = GamerId();
    EXPECT_FALSE(newGamer.empty());
    EXPECT_NE(newGamer, oldGamer);
    // The row inserted above belonged to the old player, so the new one must find none under the
    // same table name.
    EXPECT_EQ(backend_->GetMyData("Info").state, platform::backend::GAMEDATA_STATE::NODATA);
}

TEST_P(LoginFlowTest, ADeletionTheServiceRefusesKeepsTheLocalRecords) {
    ASSERT_EQ(Login(LOGINTYPE::GUEST), true);
    // Without a session the service refuses the deletion that follows.
    manager_->Logout();
    RunUntil([&] { return !events_.empty(); });
    std::optional<bool> deleted;
    manager_->DeleteAccount([&](bool ok) { deleted = ok; });
    RunUntil([&] { return deleted.has_value(); });
    EXPECT_EQ(deleted, false);
    // The id is removed only after a deletion that succeeded; losing it here would strand the
    // account that still exists.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(GuestAccount::kIdKey));
    EXPECT_EQ(Accounts(), 1);
}

// The parameter doubles as the end of the test's name, such as Both/LoginFlowTest.<test>/server,
// so one mode can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Both, LoginFlowTest, ::testing::Values("embedded", "server"),
                         [](const auto& param) { return param.param; });

}  // namespace
