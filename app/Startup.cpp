/*
 * Puts the game together and takes it apart. The constructor builds the backend connection, the
 * saves and the services, installs them behind the seams that the game calls, then wires the hub,
 * the battle field and the units and registers the scenes. The destructor empties the seams before
 * the members go. Some members answer for several seams: connection_ serves login, clock and post,
 * save_ serves the save trigger and the backend times, and quit_ serves both quit popups and the
 * screen seams. SaveOnExit makes the one save at the end of a run.
 */
#include "Startup.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <optional>
#include <utility>

#include "FieldWiring.h"
#include "GameScenes.h"
#include "HudWiring.h"
#include "ProgressWiring.h"
#include "RulesWiring.h"
#include "SkillWiring.h"
#include "StandIns.h"
#include "StoryWiring.h"
#include "UnitWiring.h"
#include "core/EffectComponents.h"
#include "core/EnumNames.h"
#include "core/ILoginScreen.h"
#include "core/LoginSeams.h"
#include "core/Manager.h"
#include "core/ManagerHooks.h"
#include "core/ResourceLoadChecker.h"
#include "core/SaveTrigger.h"
#include "core/ScreenHooks.h"
#include "core/ServerClock.h"
#include "core/FieldSceneParts.h"
#include "core/StringMaker.h"
#include "core/TimeAwayHooks.h"
#include "data/DbLoadChecker.h"
#include "data/DbProfile.h"
#include "data/DbSelector.h"
#include "data/DbStat.h"
#include "data/TableLoad.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/PropertyReader.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/backend/Backend.h"
#include "platform/gameservices/GameServices.h"
#include "rules/AttendController.h"
#include "rules/SettingController.h"
#include "services/PageCarousel.h"
#include "services/ZorvikManager.h"
#include "ui/Screens.h"
#include "ui/hud/main/HudScreens.h"
#include "ui/hud/UI_FadeOnScene.h"
#include "ui/hud/login/UI_Login.h"
#include "ui/hud/login/UI_Logout.h"
#include "ui/hud/story/UI_Story.h"
#include "ui/world/settings/UI_ForceQuit.h"
#include "ui/world/settings/UI_Quit.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"
#include "userdata/LiveTableSources.h"
#include "userdata/ProfileInfo.h"
#include "userdata/TimeAwayCheckers.h"
#include "userdata/UserInfo.h"

namespace Game {
namespace {

// A page carousel placed in a template: "list", the pages' paths from its object separated by
// ",", and "order", the page shown first.
void RegisterCarousel(engine::ComponentRegistry& registry) {
    // Reads the list path by path. "A,B" gives A and leaves "B", whose search finds no comma, so B
    // is taken to its end and the loop stops. A comma at the very end adds no empty page.
    registry.Register<Managers::Log>("Log", [](Managers::Log& carousel, engine::PropertyReader& settings) {
        if (const auto order = settings.Int("order")) carousel.order = *order;
        const auto paths = settings.String("list");
        // rest only looks into the text that paths holds, so paths must stay alive through the
        // loop. A missing list gives an empty view and so no pages.
        std::string_view rest = paths ? std::string_view(*paths) : std::string_view();
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string path(rest.substr(0, comma));
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            if (engine::GameObject* page = settings.object().FindChild(path)) {
                carousel.list.push_back(page);
            } else {
                // A missing page is reported and left out, so later pages move up: with X missing,
                // "A,X,B" leaves B at index 1, and order counts in that shorter list.
                settings.Fault("no page at " + path);
            }
        }
        // With two pages the valid orders are 0 and 1. An empty list is a fault whatever the
        // order.
        if (carousel.list.empty() || carousel.order < 0 || carousel.order >= static_cast<int>(carousel.list.size())) {
            settings.Fault("a carousel needs a page and a first page among them");
        }
    });
}

// The running game's package id in the maker's list, and the store's pages.
constexpr const char* kPackage = "com.quillfen.idlehero";
// Ends at the id parameter, so a package id can follow directly.
constexpr const char* kStoreDetails = "https://play.google.com/store/apps/details?id=";
constexpr const char* kStorePoints = "https://play.google.com/store/points/enroll";

// The day, 1 to 31, in the machine's own time zone. localtime_r fills the struct given to it,
// where localtime would use a buffer shared between calls.
int LocalDayOfMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

}  // namespace

// Members are built in the order the class declares them, not in the order of this list.
// connection_ is given guest_, and save_ and userData_ are given connection_ and fileSave_, so the
// declarations must keep the givers first. Without saveKeys the file save's keys come from the
// credentials.
Startup::Startup(engine::Engine& engine, platform::backend::IBackend& backend,
                 platform::gameservices::IGameServices* gameServices,
                 const platform::backend::CredentialStore& credentials, Managers::SaveKeysAhead* saveKeys)
    : guest_(credentials),
      connection_(backend, guest_),
      gameServices_(gameServices, connection_),
      fileSave_(saveKeys ? saveKeys->Take() : Managers::SaveKeys::FromCredentials(credentials)),
      save_(backend, connection_, fileSave_),
      userData_(backend, connection_, save_, fileSave_),
      managerMakers_(engine, adClient_) {
    // The body starts once the members are built, so what InstallSeams hands out is complete.
    InstallSeams();
    WireHub();
    WireBattleField(save_);
    WireUnits(engine);
    RegisterScenes(engine.scenes());
    // The Setup is made when the scene asks for it. The lambda holds this, and the Setup points at
    // browser_ and device_, so neither may be used once Startup is gone. LocalDayOfMonth is passed
    // as a function, which leaves the date to be read at the time of use.
    RegisterMoreGames(engine.scenes(), [this] {
        return Quillfen::Quillfen::Setup{.startScenename = {},
                                         .myPackage = kPackage,
                                         .stores = {kStoreDetails, kStorePoints},
                                         .browser = &browser_,
                                         .device = &device_,
                                         .random = &engine::Random::Shared(),
                                         .today = LocalDayOfMonth};
    });
}

// Undoes InstallSeams and the wiring of the units. This body runs before the members are
// destroyed, so the seams let go of them while they still exist. A seam added to InstallSeams
// needs its Uninstall here too, or it would outlast the object installed in it.
Startup::~Startup() {
    Managers::ManagerMakers().Uninstall();
    Managers::UserTablesState().Uninstall();
    Managers::SoundSettings().Uninstall();
    Managers::Base::TimeAwayCheckers().Uninstall();
    Managers::Base::BackendTimes().Uninstall();
    Scenes::LoginPreparation().Uninstall();
    Scenes::PlatformSignIn().Uninstall();
    Scenes::BackendLogin().Uninstall();
    Scenes::UserDataSteps().Uninstall();
    Scenes::LoginScreens().Uninstall();
    Managers::ErrorToast().Uninstall();
    Scenes::FieldSetUp().Uninstall();
    Scenes::FieldPlayer().Uninstall();
    Scenes::FieldScreens().Uninstall();
    UIs::UI_Login::Kit().Uninstall();
    UIs::UI_Logout::Backend().Uninstall();
    UIs::UI_Nickname::Backend().Uninstall();
    UIs::UI_Nickname::PlayerInfo().Uninstall();
    UIs::UI_Ranking::Backend().Uninstall();
    UIs::GuildBackend().Uninstall();
    UIs::UI_Setting::Services().Uninstall();
    UIs::UI_AccountSetting::Saves().Uninstall();
    UIs::UI_Quit::Exit().Uninstall();
    UIs::UI_ForceQuit::Effects().Uninstall();
    // Pairs with WireHub, which set the starter; an empty function takes its place.
    Data::DbLoadChecker::I().SetPreloadStarter({});
    StringMaker::StatFormats().Uninstall();
    StringMaker::BuyCounts().Uninstall();
    Data::SnapshotDates().Uninstall();
    Data::BackgroundCheckers().Uninstall();
    Data::PostService().Uninstall();
    Data::RewardToast().Uninstall();
    Data::ProfileNames().Uninstall();
    ServerClock::Source().Uninstall();
    Data::DbSelector::UserEquipment().Uninstall();
    UninstallProgressRules();
    Data::DbProfile::CostumeOwnership().Uninstall();
    UninstallRules();
    Data::ItemRules().Uninstall();
    SaveTrigger().Uninstall();
    Managers::Base::UninstallScreenSeams();
    Managers::Base::FieldRun().Uninstall();
    Fight::HeroRules().Uninstall();
    UninstallSkills();
    Managers::Base::AbsenceScreens().Uninstall();
    UIs::UI_StageFailed::Neighbours().Uninstall();
    UIs::UI_OfflineReward::Neighbours().Uninstall();
    UIs::UI_Story::Screens().Uninstall();
    UIs::HudPopups().Uninstall();
    UIs::UI_Shop::TermsPage().Uninstall();
    UIs::UI_MainStage_Training::Screens().Uninstall();
    UIs::HudScreens().Uninstall();
    UninstallUnitRules();
    UnwireUnits();
    // The manager was given the bare address of connection_, so it is cleared before the
    // connection goes.
    Managers::ZorvikManager::SetConnection(nullptr);
}

// Fills the seams from three sources: members of this object, objects that functions such as
// Data::WalletCostumes return, and grouped steps such as InstallRules and InstallSkills, which do
// their own installing.
void Startup::InstallSeams() {
    StringMaker::StatFormats().Install(Data::DbStat::Formats());
    ServerClock::Source().Install(connection_.clock());
    Scenes::LoginPreparation().Install(loginPreparation_);
    Scenes::PlatformSignIn().Install(gameServices_);
    Scenes::BackendLogin().Install(connection_);
    Scenes::UserDataSteps().Install(loginData_);
    Scenes::LoginScreens().Install(loginScreen_);
    Managers::ErrorToast().Install(errorToast_);
    UIs::UI_Login::Kit().Install(loginKit_);
    UIs::UI_Logout::Backend().Install(logout_);
    UIs::UI_Nickname::Backend().Install(nicknameBackend_);
    UIs::UI_Nickname::PlayerInfo().Install(playerInfoCard_);
    UIs::UI_Ranking::Backend().Install(rankingBackend_);
    UIs::GuildBackend().Install(guildBackend_);
    UIs::UI_Setting::Services().Install(settingServices_);
    UIs::UI_AccountSetting::Saves().Install(accountSave_);
    // One object serves both ways out, the quit popup and the forced one, and goes into the screen
    // seams below as well.
    UIs::UI_Quit::Exit().Install(quit_);
    UIs::UI_ForceQuit::Effects().Install(quit_);
    StringMaker::BuyCounts().Install(Data::WalletBuyCounts());
    Managers::ManagerMakers().Install(managerMakers_);
    Managers::Base::TimeAwayCheckers().Install(timeAwayCheckers_);
    // The same save_ answers here for the backend times and further down as the save trigger, so
    // both work on one object.
    Managers::Base::BackendTimes().Install(save_);
    Managers::UserTablesState().Install(userTables_);
    Managers::SoundSettings().Install(volumes_);
    Data::SnapshotDates().Install(Data::UserInfo::Dates());
    Data::BackgroundCheckers().Install(Data::HubBackgroundCheckers());
    Data::PostService().Install(connection_);
    Data::RewardToast().Install(rewardToast_);
    Data::ProfileNames().Install(nickname_);
    Data::DbSelector::UserEquipment().Install(Data::LiveEquipment());
    InstallProgressRules();
    Data::DbProfile::CostumeOwnership().Install(Data::WalletCostumes());
    InstallRules();
    Data::ItemRules().Install(itemRules_);
    SaveTrigger().Install(save_);
    // The parts are matched by position, so they must stay in the order InstallScreenSeams
    // expects.
    Managers::Base::InstallScreenSeams(
        {guide_, fieldCamera_, powerSaving_, quit_, playMinute_, dungeonEntrance_});
    Managers::Base::FieldRun().Install(fieldRun_);
    Scenes::FieldSetUp().Install(fieldSetUp_);
    Scenes::FieldPlayer().Install(fieldPlayer_);
    Scenes::FieldScreens().Install(fieldScreens_);
    Fight::HeroRules().Install(heroRules_);
    InstallSkills();
    Managers::Base::AbsenceScreens().Install(absenceScreens_);
    UIs::UI_StageFailed::Neighbours().Install(failedShortcuts_);
    UIs::UI_OfflineReward::Neighbours().Install(offlineRewardNeighbours_);
    UIs::UI_Story::Screens().Install(storyScreens_);
    UIs::HudPopups().Install(hudPopups_);
    UIs::UI_Shop::TermsPage().Install(termsPage_);
    UIs::UI_MainStage_Training::Screens().Install(trainingScreens_);
    UIs::HudScreens().Install(hudScreens_);
    InstallUnitRules();
    Managers::ZorvikManager::SetConnection(&connection_);
}

// Fills the shared registry and catalog; of what is set here, the destructor visibly takes back
// only the preload starter. The checker that the starter makes has no owner here once StartLoad
// returns, so it lives on only while its loading work holds a share of it.
void Startup::WireHub() {
    UIs::RegisterScreens(engine::ComponentRegistry::Shared(), engine::ScreenCatalog::Shared());
    Features::RegisterEffectComponents(engine::ComponentRegistry::Shared());
    RegisterCarousel(engine::ComponentRegistry::Shared());
    // The countdown reaching zero starts the preloading behind the loading bar.
    Data::DbLoadChecker::I().SetPreloadStarter([] { std::make_shared<UIs::Utils::ResourceLoadChecker>()->StartLoad(); });
}

void Startup::SaveOnExit() {
    // The quit confirmation saves before main()'s end does: one exit, one save.
    if (exitSaved_) return;
    // Set before the save, so a call that comes in while ForceSave is still running returns at
    // once.
    exitSaved_ = true;
    // Until loading ends there is no full user data to write, so the exit goes on without a save.
    if (save_.IsLoading()) {
        engine::Log::Info("Startup: the game ends before the user data is loaded; nothing to save");
        return;
    }
    save_.ForceSave(FORCESAVE::EXIT);
}

}  // namespace Game
