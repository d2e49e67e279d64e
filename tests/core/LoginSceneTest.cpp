/*
 * Runs a real LoginScene against one object that stands in for the preparation, sign-in, backend,
 * user data and screen seams, then compares the recorded steps with an expected list. LoginRun
 * installs itself in those seams when it is built, and Start assembles the scene and runs its
 * first frames. Public settings such as sdkInit, status and backendLogin decide where the chain
 * breaks, so they must be set before the step that reads them. Some answers arrive on later
 * frames, so a test has to run frames before it looks at the events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DeviceSettings.h"
#include "core/FakeLoginScreen.h"
#include "core/LoginScene.h"
#include "core/LoginSeams.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "platform/backend/LaterFrame.h"
#include "platform/gameservices/LocalGameServices.h"

namespace {

using engine::GameObject;
using platform::backend::SERVER_STATUS;
using Scenes::LoginScene;
using Events = std::vector<std::string>;

// A login scene on an engine of its own, against the local backend and sign-in. Every part the
// scene drives records itself in one list of events, in the order the scene calls it.
class LoginRun final : public Scenes::ILoginPreparation,
                       public Scenes::IPlatformSignIn,
                       public Scenes::IBackendLogin,
                       public Scenes::IUserDataSteps,
                       public Scenes::ILoginScreens {
public:
    ~LoginRun() override = default;

    int SystemMemorySize() override { return memory; }
    void CreateSettings() override { events.push_back("settings"); }
    bool LoadDesignTables() override {
        events.push_back("tables");
        return tablesLoad;
    }

    void Init() override {
        events.push_back("gameServices");
        services.Init();
    }
    // Reports success only if the sign-in worked, a server code came back and backendLogin is set.
    // A failed sign-in asks for no code. Nothing is recorded here, which is why the expected lists
    // go straight from "status" to "StartLoading" or "NetworkLoginFailed".
    void Login(std::function<void(bool)> done) override {
        services.Authenticate([this, done](bool signedIn) {
            const auto code = signedIn ? services.RequestServerSideAccess() : std::nullopt;
            done(code.has_value() && backendLogin);
        });
    }

    bool BackendSDKInit() override { return sdkInit; }
    SERVER_STATUS GetServerState() override {
        events.push_back("status");
        // A failed request reads as OFFLINE, so it ends at the same maintenance panel as a server
        // that really is offline.
        return status.value_or(SERVER_STATUS::OFFLINE);
    }
    void GuestLogin(std::function<void(bool)> done) override {
        events.push_back("guest");
        // backendLogin is read when the answer is given, not when the login is asked for. Changing
        // it between the click and the answer changes the result.
        platform::backend::AnswerOnLaterFrame([this, done] { done(backendLogin); });
    }
    // Steps of different lengths: run side by side they would end out of order.
    engine::Routine GetUserInfo(std::function<void()> success, std::function<void()> fail) override {
        // The choice between fail and success is made at the call, but the chosen one runs only
        // after "userInfo" is recorded, so a failure shows up behind that entry.
        return Step("userInfo", 3, userInfoFails ? fail : success);
    }
    engine::Routine LoadUserData() override { return Step("load", 1); }
    engine::Routine GetMyGuildInfo() override { return Step("guild", 2); }
    engine::Routine CheckMail() override { return Step("mail", 1); }

    UIs::ILoginScreen* Current() override { return &screen_; }

    // The scene's object as its builder makes it, with or without a guest button.
    LoginScene& Start(bool withGuestButton = false) {
        GameObject* object = GameObject::Create("LoginScene");
        // The object stays inactive while it is put together, so the scene starts with guestLogin
        // already assigned.
        object->SetActive(false);
        scene = object->AddComponent<LoginScene>();
        if (withGuestButton) {
            guestButton = GameObject::Create("B_GuestLogin")->AddComponent<engine::ui::Button>();
            scene->guestLogin = guestButton;
        }
        object->SetActive(true);
        // Run one after another, the user data steps wait 3 + 1 + 2 + 1 = 7 frames, so twelve
        // leave some room for the sign-in before them.
        engine_.RunFrames(12);
        return *scene;
    }

    void Frames(int count) { engine_.RunFrames(count); }
    // Needs a run started with Start(true); otherwise guestButton is null.
    bool GuestButtonShown() const { return guestButton->gameObject().activeSelf(); }

    int memory = 4096;
    bool tablesLoad = true;
    bool sdkInit = true;
    // None: the status request fails.
    std::optional<SERVER_STATUS> status = SERVER_STATUS::ONLINE;
    bool backendLogin = true;
    bool userInfoFails = false;
    // screen_ is built from this list, so it has to stay declared above screen_. Members are
    // destroyed in reverse order, so the seam installs below go before the screen, the services,
    // the engine and this list.
    Events events;
    engine::Engine engine_;
    platform::gameservices::LocalGameServices services{[] { return std::string("one-time-code"); }};
    LoginScene* scene = nullptr;
    engine::ui::Button* guestButton = nullptr;

private:
    // The name and the continuation are taken by value because the coroutine still needs them
    // after its waits, when the caller's temporaries are gone.
    engine::Routine Step(std::string name, int frames, std::function<void()> then = {}) {
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        events.push_back(std::move(name));
        if (then) then();
    }

    Scenes::test::FakeLoginScreen screen_{events};
    Utils::SeamInstall<Scenes::ILoginPreparation> preparation_{Scenes::LoginPreparation(), *this};
    Utils::SeamInstall<Scenes::IPlatformSignIn> signIn_{Scenes::PlatformSignIn(), *this};
    Utils::SeamInstall<Scenes::IBackendLogin> backendLogin_{Scenes::BackendLogin(), *this};
    Utils::SeamInstall<Scenes::IUserDataSteps> userData_{Scenes::UserDataSteps(), *this};
    Utils::SeamInstall<Scenes::ILoginScreens> screens_{Scenes::LoginScreens(), *this};
};

// Compares whole lines; a text that is only part of a longer line does not count.
bool Logged(const engine::LogCapture& log, const std::string& text) {
    const auto lines = log.Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.text == text; });
}

// The steps recorded before the chain can branch. A failed table load gives exactly this list,
// because "tables" is noted before its result is returned.
const Events kBefore{"settings", "gameServices", "tables"};

Events Then(std::initializer_list<const char*> more) {
    Events events = kBefore;
    events.insert(events.end(), more.begin(), more.end());
    return events;
}

// The last entry of a list shows where the chain stopped. With sdkInit false even "status" is
// missing, since the client fails before the server state is asked for.
TEST(LoginSceneTest, EachFailureShowsItsPanelAndEndsTheChainAfterTheTablesAreLoaded) {
    struct Case {
        const char* name;
        // Applied to a fresh run before Start, so the scene meets the changed setting the first
        // time it reads it.
        std::function<void(LoginRun&)> arrange;
        Events expected;
    } cases[] = {
        {"client fails", [](LoginRun& r) { r.sdkInit = false; }, Then({"NetworkCheck"})},
        {"offline", [](LoginRun& r) { r.status = SERVER_STATUS::OFFLINE; },
         Then({"status", "NetworkMaintenance"})},
        {"maintenance", [](LoginRun& r) { r.status = SERVER_STATUS::MAINTENANCE; },
         Then({"status", "NetworkMaintenance"})},
        {"status request fails", [](LoginRun& r) { r.status = std::nullopt; },
         Then({"status", "NetworkMaintenance"})},
        {"platform sign-in fails", [](LoginRun& r) { r.services.signInSucceeds = false; },
         Then({"status", "NetworkLoginFailed"})},
        {"backend login refused", [](LoginRun& r) { r.backendLogin = false; }, Then({"status", "NetworkLoginFailed"})},
        {"everything answers", [](LoginRun&) {},
         Then({"status", "StartLoading", "userInfo", "load", "guild", "mail", "StartLoading"})},
        {"a design table cannot be loaded", [](LoginRun& r) { r.tablesLoad = false; }, kBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginRun run;
        c.arrange(run);
        run.Start();
        run.Frames(10);
        EXPECT_EQ(run.events, c.expected);
    }
}

TEST(LoginSceneTest, PreparesTheDeviceByItsMemory) {
    struct Case {
        int memory;
        int textureLimit;
    } cases[] = {{1999, 2}, {2000, 0}, {512, 2}, {16384, 0}};
    // The limit changes between 1999 MB, which gives 2, and 2000 MB, which gives 0. The expected
    // limits alternate, so from the second case on a value left by the previous run would not
    // match.
    for (const Case& c : cases) {
        LoginRun run;
        run.memory = c.memory;
        // These values are set away from the expected ones before each start. Otherwise
        // neverSleep, which is static, could pass on what the previous case left behind.
        Scenes::DeviceSettings::neverSleep = false;
        engine::Time::SetTimeScale(0.5f);
        engine::Time::SetTargetFrameRate(30);
        run.Start();
        EXPECT_EQ(Scenes::DeviceSettings::globalTextureMipmapLimit, c.textureLimit) << c.memory << " MB";
        EXPECT_TRUE(Scenes::DeviceSettings::neverSleep);
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        EXPECT_EQ(engine::Time::targetFrameRate(), LoginScene::kTargetFrameRate);
    }
}

TEST(LoginSceneTest, WithoutAGuestButtonNothingAboutGuestsHappens) {
    engine::LogCapture log;
    LoginRun run;
    run.Start();
    run.Frames(10);
    EXPECT_EQ(std::count(run.events.begin(), run.events.end(), "guest"), 0);
    EXPECT_FALSE(Logged(log, "===> Guest Login, Backend Custom Login"));
}

TEST(LoginSceneTest, AFailedGuestLoginShowsTheButtonAgainAndASecondClickRetries) {
    engine::LogCapture log;
    LoginRun run;
    // The automatic sign-in fails, so the run does not go on to load user data and the guest
    // button is the way in.
    run.services.signInSucceeds = false;
    run.Start(true);
    EXPECT_FALSE(run.GuestButtonShown()) << "hidden once the scene is made";

    run.backendLogin = false;
    run.guestButton->onClick.Invoke();
    EXPECT_TRUE(Logged(log, "===> Guest Login, Backend Custom Login"));
    // The click hides the button at once, and it stays hidden while the answer is on its way. The
    // frames below let the refusal arrive and bring it back.
    EXPECT_FALSE(run.GuestButtonShown());
    run.Frames(2);
    EXPECT_TRUE(run.GuestButtonShown());

    run.backendLogin = true;
    // Drops the start-up steps and the first attempt, so the list below holds the retry alone. It
    // begins with "guest" and has no "tables" or "status": the retry does not start the chain
    // over.
    run.events.clear();
    run.guestButton->onClick.Invoke();
    run.Frames(12);
    EXPECT_FALSE(run.GuestButtonShown());
    EXPECT_EQ(run.events, (Events{"guest", "StartLoading", "userInfo", "load", "guild", "mail", "StartLoading"}));
}

TEST(LoginSceneTest, AUserInformationFailureStopsTheChainAtTheLoginFailedLook) {
    LoginRun run;
    run.userInfoFails = true;
    run.Start();
    run.Frames(10);
    // After the failure there is no "load", "guild" or "mail", and the second "StartLoading" that
    // closes a full run is missing too.
    EXPECT_EQ(run.events, Then({"status", "StartLoading", "userInfo", "FailLogin"}));
}

}  // namespace
