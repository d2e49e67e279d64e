#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DungeonWiring.h"
#include "FieldWiring.h"
#include "GuideWiring.h"
#include "GuildWiring.h"
#include "HudWiring.h"
#include "ItemWiring.h"
#include "LoginWiring.h"
#include "MakerKit.h"
#include "NoticeWiring.h"
#include "QuitWiring.h"
#include "SeasonWiring.h"
#include "SettingWiring.h"
#include "StandIns.h"
#include "TimeAwayWiring.h"
#include "engine/Event.h"
#include "platform/ads/LocalAdClient.h"
#include "services/BackendManager.h"
#include "services/BackendSave.h"
#include "services/FileSave.h"
#include "services/GameServiceManager.h"
#include "services/GuestAccount.h"
#include "services/UserDataLoad.h"

namespace engine {
class Engine;
}
namespace platform::backend {
class CredentialStore;
class IBackend;
}
namespace platform::gameservices {
class IGameServices;
}

namespace Game {

// The game's start-up: registers the scenes, installs every seam and fills every layer's hooks
// so that the game runs from the logo scene against the given backend, platform sign-in (none:
// the platform cannot vouch for the player to that backend, and the guest account signs in) and
// protected credential storage. One
// lives at a time; its end uninstalls and empties all of it. A seam whose owner does not exist
// yet gets that owner's stand-in (StandIns.h).
class Startup {
public:
    // The save keys come from the credentials here, or from the derivation already started.
    Startup(engine::Engine& engine, platform::backend::IBackend& backend,
            platform::gameservices::IGameServices* gameServices, const platform::backend::CredentialStore& credentials,
            Managers::SaveKeysAhead* saveKeys = nullptr);
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    const Managers::UserDataLoad& userData() const { return userData_; }
    Managers::BackendSave& save() { return save_; }
    // The local save of a game that ends, once; nothing while the user data is still loading.
    void SaveOnExit();
    platform::ads::LocalAdClient& adClient() { return adClient_; }
    platform::kit::DesktopKit& device() { return device_; }

private:
    // Points every seam whose implementation exists, or whose stand-in lives here, at it.
    void InstallSeams();
    void WireHub();

    Managers::GuestAccount guest_;
    Managers::BackendManager connection_;
    Managers::GameServiceManager gameServices_;
    Managers::FileSave fileSave_;
    Managers::BackendSave save_;
    Managers::UserDataLoad userData_;
    LoginPreparation loginPreparation_;
    LoginDataSteps loginData_{userData_, connection_};
    SceneLoginScreen loginScreen_;
    HudErrorToast errorToast_;
    BackendLogout logout_{connection_};
    BackendNickname nicknameBackend_{connection_};
    OpenPlayerInfoCard playerInfoCard_;
    BackendRanking rankingBackend_{connection_};
    BackendGuild guildBackend_{connection_};
    // The desktop's update service, notifications, permissions and push client.
    platform::kit::DesktopKit device_;
    platform::browser::XdgOpenPages browser_;
    MakerLoginKit loginKit_{device_, browser_};
    MakerTermsPage termsPage_{browser_};
    DesktopSettingServices settingServices_{connection_, browser_};
    LocalAccountSave accountSave_{save_};
    EquipItemRules itemRules_;
    // The desktop's placeholder advertisements.
    platform::ads::LocalAdClient adClient_;
    GameManagers managerMakers_;
    LoadedUserTables userTables_;
    SettingVolumes volumes_;
    HudRewardToast rewardToast_;
    SettingNickname nickname_;
    HubGuide guide_;
    RigFieldCamera fieldCamera_;
    SettingPowerSaving powerSaving_;
    bool exitSaved_ = false;
    HubQuit quit_{[this] { SaveOnExit(); }};
    MinutePlay playMinute_;
    DungeonEntrances dungeonEntrance_;
    HubFieldRun fieldRun_;
    HeroStatRules heroRules_;
    HudAbsenceScreens absenceScreens_;
    GameTimeAwayCheckers timeAwayCheckers_;
    GameFieldSetUp fieldSetUp_;
    GameFieldPlayer fieldPlayer_{userData_};
    FieldStandInScreens fieldScreens_;
    FailedShortcuts failedShortcuts_;
    OfflineRewardNeighbours offlineRewardNeighbours_;
    HudStoryScreens storyScreens_;
    MenuHudPopups hudPopups_;
    HudTrainingScreens trainingScreens_;
    SideHudScreens hudScreens_;
};

}  // namespace Game
