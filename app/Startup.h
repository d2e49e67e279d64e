#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ItemWiring.h"
#include "StandIns.h"
#include "UserDataLoad.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace engine {
class Engine;
}
namespace platform::backend {
class IBackend;
}
namespace platform::gameservices {
class IGameServices;
}

namespace Game {

// The signed-in account as the user-information step reports it.
struct Account {
    std::string gamerId;
    std::string nickname;
};

// The game's start-up: registers the scenes, installs every seam and fills every layer's hooks
// so that the game runs from the logo scene against the given backend and platform sign-in. One
// lives at a time; its end uninstalls and empties all of it. A seam whose owner does not exist
// yet gets that owner's stand-in (StandIns.h); the older slots keep their defaults.
class Startup {
public:
    Startup(engine::Engine& engine, platform::backend::IBackend& backend,
            platform::gameservices::IGameServices& gameServices);
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    const Account& account() const { return *account_; }
    const UserDataLoad& userData() const { return userData_; }
    platform::TimeSpan backgroundTime() const { return backgroundTime_; }

private:
    // Points every seam whose implementation exists, or whose stand-in lives here, at it.
    void InstallSeams();
    void WireHub();
    void WireLogin();
    void WireField();
    // The platform sign-in, then the backend login with its one-time access code.
    void SignIn(std::function<void(bool)> done);
    engine::Routine GetUserInfo(std::function<void()> success, std::function<void()> fail);

    platform::backend::IBackend& backend_;
    platform::gameservices::IGameServices& gameServices_;
    // Shared with the backend's answers, which may come after the start-up is gone.
    std::shared_ptr<Account> account_ = std::make_shared<Account>();
    UserDataLoad userData_;
    LoginServerClock serverClock_;
    TableRelicOdds relicOdds_;
    EquipItemRules itemRules_;
    LoggedSave save_;
    NoGuide guide_;
    NoFieldCamera fieldCamera_;
    SettingPowerSaving powerSaving_;
    NoQuitPopup quitPopup_;
    NoPlayMinute playMinute_;
    NoDungeonEntrance dungeonEntrance_;
    SceneFieldRun fieldRun_;
    NoAbsenceScreens absenceScreens_;
    // The time away of the last return from the background, which the backend connection will send.
    platform::TimeSpan backgroundTime_;
    // Writes every change of a setting back to the preferences while they live.
};

}  // namespace Game
