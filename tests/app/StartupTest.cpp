#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GameScenes.h"
#include "Startup.h"
#include "Touch.h"
#include "core/EnumNames.h"
#include "core/Seam.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "data/DbLoadChecker.h"
#include "data/DbProfile.h"
#include "data/DbSelector.h"
#include "data/DbSummonRelicProbability.h"
#include "data/DbWeapon.h"
#include "data/IDbSummonProbability.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/localization/Localization.h"
#include "engine/Preferences.h"
#include "engine/TestFolder.h"
#include "engine/render/Atlas.h"
#include "engine/render/Screen.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/EventSystem.h"
#include "platform/backend/LocalBackend.h"
#include "platform/gameservices/LocalGameServices.h"
#include "userdata/DbUserWeapon.h"

namespace {

using platform::DateTime;
using platform::TimeSpan;
using platform::backend::LocalBackend;
using Lines = std::vector<std::string>;

// Passes every call on to the local backend, noting how far the load countdown is when the
// server status is asked for.
class StatusSpy final : public platform::backend::IBackend {
public:
    explicit StatusSpy(LocalBackend& backend) : backend_(backend) {}

    std::optional<int> countdownAtStatus;

    bool BackendSDKInit() override { return backend_.BackendSDKInit(); }
    platform::backend::SERVER_STATUS GetServerState() override {
        countdownAtStatus = Data::DbLoadChecker::I().check();
        return backend_.GetServerState();
    }
    void Login(platform::backend::LOGINTYPE type, std::string code, std::function<void(bool)> callback) override {
        backend_.Login(type, std::move(code), std::move(callback));
    }
    void GetUserInfo(std::function<void(std::optional<platform::backend::UserInfoReply>)> callback) override {
        backend_.GetUserInfo(std::move(callback));
    }
    std::optional<DateTime> GetServerTime() override { return backend_.GetServerTime(); }
    platform::backend::GameDataRow GetMyData(std::string_view table) override { return backend_.GetMyData(table); }
    bool Insert(std::string_view table, const platform::json::Value& columns) override {
        return backend_.Insert(table, columns);
    }

private:
    LocalBackend& backend_;
};

// What one start of the game showed.
struct Start {
    bool reachedField = false;
    Lines lines;  // the start-up's own log lines, in order
    Lines allLines;
    std::optional<bool> newPlayer;
    TimeSpan offlineTime;
    std::string gamerId;
    std::optional<int> countdownAtStatus;
};

// The whole game started headless on a data folder of the test's own: preferences and the
// backend's file survive from one start to the next, as they do on disk.
class StartupTest : public ::testing::Test {
protected:
    static constexpr int kFrameLimit = 1200;

    StartupTest() {
        engine::PlayerPrefs::SetStore(&preferences_);
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        engine::Screen::SetSize(540, 1169);
    }
    ~StartupTest() override {
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Assets::SetRoot({});
        engine::TemplateLibrary::Shared().Clear();
        engine::AtlasLibrary::Shared().Clear();
    }

    // atField runs once the field scene is active, while the game still runs.
    Start StartGame(const std::function<void(engine::Engine&)>& atField = {}) {
        engine::LogCapture log;
        Start start;
        {
            // As the game's main() does: the texts outlive the engine.
            engine::Localization localization(engine::Assets::Shared().root() / "strings");
            localization.SetLocale("en");
            engine::Engine engine;
            engine::ui::EventSystem events(engine);
            LocalBackend backend(folder_ / "backend.sqlite", [this] { return now_; });
            StatusSpy spy(backend);
            platform::gameservices::LocalGameServices services(backend);
            Game::Startup startup(engine, spy, services);
            Game::HeadlessStart touch(events);
            engine.LoadScene(Game::kLogoScene);
            for (int frame = 0; frame < kFrameLimit && !start.reachedField; ++frame) {
                touch.BeforeFrame();
                engine.RunFrame();
                start.reachedField = engine.scenes().ActiveSceneName() == "Field";
            }
            if (start.reachedField && atField) atField(engine);
            start.newPlayer = startup.userData().IsNewPlayer();
            start.offlineTime = startup.userData().OfflineTime();
            start.gamerId = startup.account().gamerId;
            start.countdownAtStatus = spy.countdownAtStatus;
        }
        for (const auto& line : log.Lines()) {
            start.allLines.push_back(line.text);
            const bool ours = line.text.rfind("Scene loaded", 0) == 0 || line.text.rfind("UserDataLoad", 0) == 0 ||
                              line.text == "check = 0" || line.text.rfind("Headless run", 0) == 0;
            if (ours) start.lines.push_back(line.text);
            if (line.level == engine::LogLevel::Error && line.text.rfind("No template at", 0) != 0) {
                ADD_FAILURE() << line.text;
            }
        }
        return start;
    }

    engine::MemoryPreferenceStore preferences_;
    engine::test::TestFolder folder_;
    DateTime now_{2024, 5, 6, 9, 0, 0, 0, platform::DateTimeKind::Utc};
};

TEST_F(StartupTest, ANewFolderWalksFromTheLogoThroughTheLoginToTheField) {
    const Start start = StartGame();
    EXPECT_TRUE(start.reachedField);
    EXPECT_EQ(start.lines, (Lines{"Scene loaded: CI", "Scene loaded: Login",
                                  "UserDataLoad: a new player; the user tables start from their initial rows",
                                  "check = 0", "Headless run: touching the start prompt", "Scene loaded: Prologue",
                                  "Scene loaded: Field"}));
    EXPECT_EQ(start.newPlayer, true);
    EXPECT_FALSE(start.gamerId.empty());
    EXPECT_TRUE(Data::DbLoadChecker::I().IsAllLoaded());
}

TEST_F(StartupTest, EveryDesignTableIsLoadedBeforeTheServerStatusIsAskedFor) {
    const Start start = StartGame();
    // Left then: the 22 user tables and the user-data load's own step.
    EXPECT_EQ(start.countdownAtStatus, Data::DbLoadChecker::kSteps - 1 - 109);
}

TEST_F(StartupTest, TheSecondStartOnTheFolderIsAReturningPlayer) {
    const Start first = StartGame();
    ASSERT_TRUE(first.reachedField);
    now_ = now_ + TimeSpan(0, 0, 16, 40);
    const Start second = StartGame();
    EXPECT_TRUE(second.reachedField);
    EXPECT_EQ(second.lines, (Lines{"Scene loaded: CI", "Scene loaded: Login",
                                   "UserDataLoad: a returning player, away 1000 s; the user tables come from the saved rows",
                                   "check = 0", "Headless run: touching the start prompt", "Scene loaded: Field"}));
    EXPECT_EQ(second.newPlayer, false);
    EXPECT_EQ(second.offlineTime, TimeSpan(0, 0, 16, 40));
    EXPECT_EQ(second.gamerId, first.gamerId);
}

TEST_F(StartupTest, EverySeamIsInstalledOnceTheFieldRuns) {
    std::vector<std::string> names;
    const Start start = StartGame([&](engine::Engine&) {
        for (const Utils::SeamBase* seam : Utils::SeamBase::All()) {
            names.emplace_back(seam->Name());
            EXPECT_TRUE(seam->Installed()) << seam->Name();
        }
        for (const auto& kind : Utils::EnumMembers<Data::EquipmentType>()) {
            EXPECT_NO_THROW(Data::DbSelector::GetCollectionChecker(kind.value)) << kind.name;
        }
    });
    ASSERT_TRUE(start.reachedField);
    // The list is the seams' own registration; these must be on it, or the check above sees too little.
    for (const char* expected :
         {"StringMaker::StatFormats", "ServerClock::Source", "DbSelector::UserEquipment",
          "DbSelector::RelicSummonProbability", "DbProfile::CostumeOwnership", "Data::StatRules", "Data::QuestRules",
          "Data::ItemRules", "Data::CurrencyRules", "SaveTrigger", "Managers::Base::Guide",
          "Managers::Base::FieldCamera", "Managers::Base::PowerSaving", "Managers::Base::QuitPopup",
          "Managers::Base::PlayMinute", "Managers::Base::FieldRun", "Managers::Base::AbsenceScreens"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
}

TEST_F(StartupTest, StatTextsItemLookupsAndTheSeamsAnswerInTheRunningGame) {
    std::string statText;
    const Data::IDbUserEquipment* weapon = nullptr;
    const Data::IDbUserEquipment* liveWeapon = nullptr;
    std::int64_t relicOdds = 0;
    std::int64_t tableOdds = 0;
    std::optional<bool> ownsCostume;
    DateTime serverNow;
    const Start start = StartGame([&](engine::Engine&) {
        statText = StringMaker::GetFinalString(Data::StatType::Attack, 1234);
        const std::int32_t firstWeapon = Data::DbWeapon::Get([](const Data::DbWeapon&) { return true; })->Id;
        weapon = Data::DbSelector::GetUserEquipment(Data::EquipmentType::Weapon, firstWeapon);
        liveWeapon = Data::DbUserWeapon::Get(firstWeapon);
        const Data::IDbSummonProbability* relic = Data::DbSelector::GetSummonProbability(Data::SummonType::Relic, 1);
        for (const auto& grade : Utils::EnumMembers<Data::GradeType>()) {
            relicOdds += relic->GetPr(static_cast<int>(grade.value));
            tableOdds += Data::DbSummonRelicProbability::Get(grade.value)->Probability;
        }
        Data::DbProfile costumePicture;
        costumePicture.Condition = Data::ProfileConditionType::Costume;
        costumePicture.Goal = 1;
        ownsCostume = costumePicture.IsConditionPassed();
        serverNow = ServerClock::Now();
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_EQ(statText, "Attack +1234");  // the stat row's text
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon, liveWeapon);
    EXPECT_GT(relicOdds, 0);
    EXPECT_EQ(relicOdds, tableOdds);
    EXPECT_EQ(ownsCostume, false);  // a new player owns no costume
    // The login's server time, not the machine's: the test's backend runs in 2024.
    EXPECT_GE(serverNow, now_);
    EXPECT_LT(serverNow, now_ + TimeSpan(0, 0, 1, 0));
}

TEST_F(StartupTest, AReturnFromTheBackgroundOnTheFieldEndsInTheLocalSave) {
    const Start start = StartGame([](engine::Engine& engine) {
        engine.SimulateBackground(30);
        engine.RunFrame();
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_NE(std::find(start.allLines.begin(), start.allLines.end(), "ForceSave PAUSE: no save connection yet"),
              start.allLines.end());
}

}  // namespace
