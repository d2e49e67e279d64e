#include "Startup.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "FieldWiring.h"
#include "GameScenes.h"
#include "RulesWiring.h"
#include "StandIns.h"
#include "core/ILoginScreen.h"
#include "core/Manager.h"
#include "core/ManagerHooks.h"
#include "core/ResourceLoadChecker.h"
#include "core/SaveTrigger.h"
#include "core/ScreenHooks.h"
#include "core/EffectComponents.h"
#include "core/ServerClock.h"
#include "core/StartupHooks.h"
#include "core/StringMaker.h"
#include "core/EnumNames.h"
#include "core/TimeAwayHooks.h"
#include "data/DbLoadChecker.h"
#include "data/DbProfile.h"
#include "data/DbSelector.h"
#include "data/DbStat.h"
#include "data/TableLoad.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/backend/Backend.h"
#include "platform/gameservices/GameServices.h"
#include "ui/hud/UI_FadeOnScene.h"
#include "ui/Screens.h"
#include "ui/hud/UI_Login.h"
#include "rules/SettingController.h"
#include "userdata/DbUserAttend.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"
#include "userdata/LiveTableSources.h"
#include "userdata/ProfileHooks.h"
#include "userdata/ProfileInfo.h"
#include "userdata/TimeAwayCheckers.h"

namespace Game {
namespace {

using platform::backend::LOGINTYPE;

// Follows one volume setting for the sound manager.
Managers::SubscribeChange FollowSetting(Data::DbField<float> Data::DbUserSetting::*field) {
    return [field](std::function<void()> changed) {
        auto& setting = Data::LiveRow<Data::DbUserSetting>("DbUserSetting");
        return (setting.*field).ValueChanged.Subscribe([changed = std::move(changed)](auto&, auto&) { changed(); });
    };
}

std::function<float()> ReadSetting(Data::DbField<float> Data::DbUserSetting::*field) {
    return [field] { return (Data::LiveRow<Data::DbUserSetting>("DbUserSetting").*field).Value(); };
}

}  // namespace

Startup::Startup(engine::Engine& engine, platform::backend::IBackend& backend,
                 platform::gameservices::IGameServices& gameServices)
    : backend_(backend), gameServices_(gameServices), userData_(backend) {
    InstallSeams();
    WireHub();
    WireLogin();
    WireField();
    WireBattleField(engine);
    RegisterScenes(engine.scenes());
}

Startup::~Startup() {
    Managers::Hooks() = {};
    Managers::Base::TimeAwayHook() = {};
    Scenes::LoginHook() = {};
    Scenes::FieldHook() = {};
    UIs::UI_Login::Hooks() = {};
    Data::ProfileSources() = {};
    Data::DbLoadChecker::I().SetPreloadStarter({});
    StringMaker::StatFormats().Uninstall();
    ServerClock::Source().Uninstall();
    Data::DbSelector::UserEquipment().Uninstall();
    Data::DbSelector::RelicSummonProbability().Uninstall();
    Data::DbProfile::CostumeOwnership().Uninstall();
    UninstallRules();
    Data::ItemRules().Uninstall();
    SaveTrigger().Uninstall();
    Managers::Base::Guide().Uninstall();
    Managers::Base::FieldCamera().Uninstall();
    Managers::Base::PowerSaving().Uninstall();
    Managers::Base::QuitPopup().Uninstall();
    Managers::Base::PlayMinute().Uninstall();
    Managers::Base::DungeonEntrance().Uninstall();
    Managers::Base::FieldRun().Uninstall();
    Managers::Base::AbsenceScreens().Uninstall();
}

void Startup::InstallSeams() {
    StringMaker::StatFormats().Install(Data::DbStat::Formats());
    ServerClock::Source().Install(serverClock_);
    Data::DbSelector::UserEquipment().Install(Data::LiveEquipment());
    Data::DbSelector::RelicSummonProbability().Install(relicOdds_);
    Data::DbProfile::CostumeOwnership().Install(Data::WalletCostumes());
    InstallRules();
    Data::ItemRules().Install(itemRules_);
    SaveTrigger().Install(save_);
    Managers::Base::Guide().Install(guide_);
    Managers::Base::FieldCamera().Install(fieldCamera_);
    Managers::Base::PowerSaving().Install(powerSaving_);
    Managers::Base::QuitPopup().Install(quitPopup_);
    Managers::Base::PlayMinute().Install(playMinute_);
    Managers::Base::DungeonEntrance().Install(dungeonEntrance_);
    Managers::Base::FieldRun().Install(fieldRun_);
    Managers::Base::AbsenceScreens().Install(absenceScreens_);
}

void Startup::WireHub() {
    Managers::ManagerHooks& hooks = Managers::Hooks();
    hooks = {};
    Managers::Base::PlugScreenManagers(hooks);
    Managers::Base::PlugTimeAwayManagers(hooks);
    Data::PlugTimeAwayCheckers();
    Managers::Base::TimeAwayHooks& timeAway = Managers::Base::TimeAwayHook();
    timeAway.lastUpdatedTime = [this] { return serverClock_.LastLogin().value_or(platform::DateTime()); };
    timeAway.setBackgroundTime = [this](platform::TimeSpan away) { backgroundTime_ = away; };
    UIs::RegisterScreens(engine::ComponentRegistry::Shared(), engine::ScreenCatalog::Shared());
    Features::RegisterEffectComponents(engine::ComponentRegistry::Shared());
    hooks.userTablesReady = [] { return Data::DbLoadChecker::I().IsAllLoaded(); };
    hooks.soundSettings = {ReadSetting(&Data::DbUserSetting::BGMSound), ReadSetting(&Data::DbUserSetting::SfxSound),
                           FollowSetting(&Data::DbUserSetting::BGMSound),
                           FollowSetting(&Data::DbUserSetting::SfxSound)};
    // The countdown reaching zero starts the preloading behind the loading bar.
    Data::DbLoadChecker::I().SetPreloadStarter([] { std::make_shared<UIs::Utils::ResourceLoadChecker>()->StartLoad(); });
}

void Startup::WireLogin() {
    Scenes::LoginHooks& login = Scenes::LoginHook();
    login = {};
    login.createSettings = [] {
        // The settings table is the countdown's first step, so each login counts from the top.
        Data::DbLoadChecker::I().Reset();
        Controller::SettingController::I().Init();
    };
    login.loadDesignTables = [] {
        try {
            Data::LoadDesignTables();
            return true;
        } catch (const std::exception& error) {
            engine::Log::Error("Design tables: ", error.what());
            return false;
        }
    };
    login.gameServicesInit = [this] { gameServices_.Init(); };
    login.gameServicesLogin = [this](std::function<void(bool)> done) { SignIn(std::move(done)); };
    login.backendSdkInit = [this] { return backend_.BackendSDKInit(); };
    login.getServerState = [this] { return backend_.GetServerState(); };
    login.guestLogin = [this](std::function<void(bool)> done) { backend_.Login(LOGINTYPE::GUEST, {}, std::move(done)); };
    login.getUserInfo = [this](std::function<void()> success, std::function<void()> fail) {
        return GetUserInfo(std::move(success), std::move(fail));
    };
    login.loadUserData = [this] {
        serverClock_.Sync(backend_.GetServerTime());
        return userData_.Load();
    };
    login.loginScreen = []() -> UIs::ILoginScreen* { return UIs::UI_Login::I(); };
    UIs::UI_Login::Hooks() = {};
}

void Startup::WireField() {
    Scenes::FieldHooks& field = Scenes::FieldHook();
    field = {};
    field.fadeOut = [](engine::GameObject& fade) { fade.GetOrAddComponent<UIs::UI_FadeOnScene>()->FadeOut(); };
    field.nickname = [account = account_] { return account->nickname; };
    field.offlineTime = [this] { return userData_.OfflineTime(); };
    field.isTodayRewarded = [] {
        const auto& attend = Data::LiveRow<Data::DbUserAttend>("DbUserAttend");
        const auto& rewarded = attend.Rewarded.Value();
        return std::find(rewarded.begin(), rewarded.end(), attend.Today.Value()) != rewarded.end();
    };
    field.setDisplayInfo = [] { Data::ProfileInfo::SetDisplayInfo(); };
    Data::ProfileSources() = {};
    Data::ProfileSources().nickname = [account = account_] { return account->nickname; };
}

void Startup::SignIn(std::function<void(bool)> done) {
    gameServices_.Authenticate([this, done = std::move(done)](bool signedIn) {
        const std::optional<std::string> code = signedIn ? gameServices_.RequestServerSideAccess() : std::nullopt;
        if (!code) {
            done(false);
            return;
        }
        backend_.Login(LOGINTYPE::GPGS, *code, done);
    });
}

engine::Routine Startup::GetUserInfo(std::function<void()> success, std::function<void()> fail) {
    auto answered = std::make_shared<bool>(false);
    backend_.GetUserInfo([answered, account = account_, success = std::move(success),
                          fail = std::move(fail)](std::optional<platform::backend::UserInfoReply> reply) {
        *answered = true;
        if (reply) {
            *account = {reply->gamerId, reply->nickname};
            Controller::SettingController::Id = reply->gamerId;
            Controller::SettingController::Nickname = reply->nickname;
            Controller::SettingController::I().ChangeCountryCode(nullptr);
            if (success) success();
        } else if (fail) {
            fail();
        }
    });
    // Named, not a temporary of the co_await: GCC 12 destroys such a temporary's captures twice.
    const engine::WaitUntil untilAnswered([answered] { return *answered; });
    co_await untilAnswered;
}

}  // namespace Game
