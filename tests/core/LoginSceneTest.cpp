#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DeviceSettings.h"
#include "core/FakeLoginScreen.h"
#include "core/LoginScene.h"
#include "core/ScriptedBackend.h"
#include "core/StartupHooks.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "platform/gameservices/LocalGameServices.h"

namespace {

using engine::GameObject;
using platform::backend::LOGINTYPE;
using platform::backend::SERVER_STATUS;
using Scenes::LoginHook;
using Scenes::LoginHooks;
using Scenes::LoginScene;
using Events = std::vector<std::string>;

// A login scene on an engine of its own, against a scripted backend and the local sign-in. Every hook
// records itself in one list of events, in the order the scene calls it.
class LoginRun {
public:
    LoginRun() {
        LoginHooks& hooks = LoginHook();
        hooks = {};
        hooks.loginScreen = [this] { return &screen_; };
        hooks.systemMemorySize = [this] { return memory; };
        hooks.createSettings = [this] { events.push_back("settings"); };
        hooks.loadDesignTables = [this] {
            events.push_back("tables");
            return tablesLoad;
        };
        hooks.gameServicesInit = [this] {
            events.push_back("gameServices");
            services.Init();
        };
        hooks.gameServicesLogin = [this](std::function<void(bool)> done) {
            services.Authenticate([this, done](bool signedIn) {
                const auto code = signedIn ? services.RequestServerSideAccess() : std::nullopt;
                if (!code) return done(false);
                backend.Login(LOGINTYPE::GPGS, *code, done);
            });
        };
        hooks.backendSdkInit = [this] { return backend.BackendSDKInit(); };
        hooks.getServerState = [this] {
            events.push_back("status");
            return backend.GetServerState();
        };
        hooks.guestLogin = [this](std::function<void(bool)> done) {
            events.push_back("guest");
            backend.Login(LOGINTYPE::GUEST, {}, done);
        };
        // Steps of different lengths: run side by side they would end out of order.
        hooks.getUserInfo = [this](std::function<void()> success, std::function<void()> fail) {
            return Step("userInfo", 3, userInfoFails ? fail : success);
        };
        hooks.loadUserData = [this] { return Step("load", 1); };
        hooks.getMyGuildInfo = [this] { return Step("guild", 2); };
        hooks.checkMail = [this] { return Step("mail", 1); };
    }
    ~LoginRun() { LoginHook() = {}; }

    // The scene's object as its builder makes it, with or without a guest button.
    LoginScene& Start(bool withGuestButton = false) {
        GameObject* object = GameObject::Create("LoginScene");
        object->SetActive(false);
        scene = object->AddComponent<LoginScene>();
        if (withGuestButton) {
            guestButton = GameObject::Create("B_GuestLogin")->AddComponent<engine::ui::Button>();
            scene->guestLogin = guestButton;
        }
        object->SetActive(true);
        engine_.RunFrames(12);
        return *scene;
    }

    void Frames(int count) { engine_.RunFrames(count); }
    bool GuestButtonShown() const { return guestButton->gameObject().activeSelf(); }

    int memory = 4096;
    bool tablesLoad = true;
    bool userInfoFails = false;
    Events events;
    engine::Engine engine_;
    Scenes::test::ScriptedBackend backend;
    platform::gameservices::LocalGameServices services{[] { return std::string("one-time-code"); }};
    LoginScene* scene = nullptr;
    engine::ui::Button* guestButton = nullptr;

private:
    engine::Routine Step(std::string name, int frames, std::function<void()> then = {}) {
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        events.push_back(std::move(name));
        if (then) then();
    }

    Scenes::test::FakeLoginScreen screen_{events};
};

bool Logged(const engine::LogCapture& log, const std::string& text) {
    const auto lines = log.Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.text == text; });
}

const Events kBefore{"settings", "gameServices", "tables"};

Events Then(std::initializer_list<const char*> more) {
    Events events = kBefore;
    events.insert(events.end(), more.begin(), more.end());
    return events;
}

TEST(LoginSceneTest, EachFailureShowsItsPanelAndEndsTheChainAfterTheTablesAreLoaded) {
    struct Case {
        const char* name;
        std::function<void(LoginRun&)> arrange;
        Events expected;
    } cases[] = {
        {"client fails", [](LoginRun& r) { r.backend.sdkInit = false; }, Then({"NetworkCheck"})},
        {"offline", [](LoginRun& r) { r.backend.status = SERVER_STATUS::OFFLINE; },
         Then({"status", "NetworkMaintenance"})},
        {"maintenance", [](LoginRun& r) { r.backend.status = SERVER_STATUS::MAINTENANCE; },
         Then({"status", "NetworkMaintenance"})},
        {"status request fails", [](LoginRun& r) { r.backend.status = std::nullopt; },
         Then({"status", "NetworkMaintenance"})},
        {"platform sign-in fails", [](LoginRun& r) { r.services.signInSucceeds = false; },
         Then({"status", "NetworkLoginFailed"})},
        {"backend login refused", [](LoginRun& r) { r.backend.login = false; }, Then({"status", "NetworkLoginFailed"})},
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
    for (const Case& c : cases) {
        LoginRun run;
        run.memory = c.memory;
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
    run.services.signInSucceeds = false;
    run.Start(true);
    EXPECT_FALSE(run.GuestButtonShown()) << "hidden once the scene is made";

    run.backend.login = false;
    run.guestButton->onClick.Invoke();
    EXPECT_TRUE(Logged(log, "===> Guest Login, Backend Custom Login"));
    EXPECT_FALSE(run.GuestButtonShown());
    run.Frames(2);
    EXPECT_TRUE(run.GuestButtonShown());

    run.backend.login = true;
    run.events.clear();
    run.guestButton->onClick.Invoke();
    run.Frames(12);
    EXPECT_FALSE(run.GuestButtonShown());
    EXPECT_EQ(run.events, (Events{"guest", "StartLoading", "userInfo", "load", "guild", "mail", "StartLoading"}));
}

TEST(LoginSceneTest, AUserInformationFailureIsLoggedAndTheChainGoesOn) {
    engine::LogCapture log;
    LoginRun run;
    run.userInfoFails = true;
    run.Start();
    run.Frames(10);
    EXPECT_TRUE(Logged(log, "===> fail"));
    EXPECT_EQ(run.events, Then({"status", "StartLoading", "userInfo", "load", "guild", "mail", "StartLoading"}));
}

}  // namespace
