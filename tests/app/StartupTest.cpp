#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameScenes.h"
#include "Startup.h"
#include "Touch.h"
#include "core/EnumNames.h"
#include "core/StringMaker.h"
#include "data/DbLoadChecker.h"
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
#include "rules/StatRules.h"
#include "rules/TotalStatController.h"
#include "userdata/RulesHooks.h"
#include "userdata/WalletHooks.h"
#include "userdata/DbUserLevel.h"
#include "userdata/LiveRow.h"
#include "userdata/ProfileInfo.h"
#include "userdata/UserInfo.h"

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
    bool WriteRows(const std::vector<platform::backend::TableRow>& rows) override { return backend_.WriteRows(rows); }

private:
    LocalBackend& backend_;
};

// What one start of the game showed.
struct Start {
    bool reachedField = false;
    Lines lines;  // the start-up's own log lines, in order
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

    // whileInField runs once the field is up, before the engine goes.
    Start StartGame(const std::function<void()>& whileInField = {}) {
        engine::LogCapture log;
        Start start;
        {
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
            if (start.reachedField && whileInField) whileInField();
            start.newPlayer = startup.userData().IsNewPlayer();
            start.offlineTime = startup.userData().OfflineTime();
            start.gamerId = startup.account().gamerId;
            start.countdownAtStatus = spy.countdownAtStatus;
        }
        for (const auto& line : log.Lines()) {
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

TEST_F(StartupTest, TheRankingDisplayInfoCarriesTheComputedStats) {
    ASSERT_TRUE(StartGame().reachedField);
    const Controller::TotalStatController& stats = Controller::TotalStatController::I();
    const platform::BigInteger power = Controller::TotalStatController::Power.Value();
    const platform::BigInteger attack = stats.GetAttack(false, false, 0);
    // A new player's first gold-stat levels.
    EXPECT_GT(power, 0);
    EXPECT_GT(attack, 1);
    EXPECT_GT(stats.Hp(), 0);
    // The first power of a player with none stored becomes the best power the ranking row packs.
    EXPECT_EQ(Data::LiveRow<Data::DbUserLevel>("DbUserLevel").MaxPower.Value(), power);
    const std::string display = Data::ProfileInfo::ConvertDisplayInfo();
    for (const auto& [key, value] : {std::pair{"_PlayerPower", power}, std::pair{"_PlayerAttack", attack},
                                     std::pair{"_PlayerHp", stats.Hp()}}) {
        EXPECT_NE(display.find('"' + std::string(key) + "\":" + std::to_string(Data::UserInfo::Encode(value))),
                  std::string::npos)
            << key << " in " << display;
    }
}

TEST_F(StartupTest, TheStartUpInstallsWhatTheFinalStatsNeed) {
    ASSERT_TRUE(StartGame().reachedField);
    const Controller::StatRules& rules = Controller::StatRules::Installed();
    EXPECT_TRUE(rules.boughtStats && rules.featureLocks && rules.abilityPresets && rules.powerToast);
    EXPECT_TRUE(Data::Rules().totalStatApply);
    EXPECT_TRUE(Data::WalletRules().totalStatDisapply);
}

TEST_F(StartupTest, EveryStatTextAnswers) {
    std::vector<std::string> texts;
    ASSERT_TRUE(StartGame([&] {
                    engine::Localization localization(engine::Assets::Shared().root() / "strings");
                    // A skill's own bonus names the skill; the other stats show a value.
                    for (const auto& member : Utils::EnumMembers<Data::StatType>()) {
                        texts.push_back(member.value == Data::StatType::SpecificSkillAttackBonus
                                            ? StringMaker::GetAwakeningString(member.value, 15, "Slash")
                                            : StringMaker::GetFinalString(member.value, 15));
                    }
                }).reachedField);
    ASSERT_EQ(texts.size(), Utils::EnumMembers<Data::StatType>().size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_FALSE(texts[i].empty()) << Utils::EnumMembers<Data::StatType>()[i].name;
    }
    EXPECT_EQ(texts[0], "Attack +15");
}

}  // namespace

namespace {

// A player left partial by an interrupted first start of an older build is made whole.
TEST_F(StartupTest, APartialPlayerIsCompletedOrStartedAgain) {
    const struct {
        const char* name;
        const char* removed;  // the rows the kill left unwritten
        const char* loaded;   // the load's line
    } cases[] = {
        {"killed before Info", "tableName <> 'Equipments'",
         "UserDataLoad: a new player; the user tables start from their initial rows"},
        {"killed after Info", "tableName IN ('Ability', 'RankingInfo')",
         "UserDataLoad: the saved player has no row of Ability, RankingInfo; stored from their initial rows"},
    };
    const auto rowCount = [this] {
        sqlite3* db = nullptr;
        sqlite3_open((folder_ / "backend.sqlite").c_str(), &db);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM rows", -1, &count, nullptr);
        const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        sqlite3_close(db);
        return rows;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder_ / "backend.sqlite");
        std::filesystem::remove(folder_ / "backend.sqlite.bak");
        ASSERT_TRUE(StartGame().reachedField);
        sqlite3* db = nullptr;
        sqlite3_open((folder_ / "backend.sqlite").c_str(), &db);
        EXPECT_EQ(sqlite3_exec(db, (std::string("DELETE FROM rows WHERE ") + c.removed).c_str(), nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);

        const Start repaired = StartGame();
        EXPECT_TRUE(repaired.reachedField);
        EXPECT_NE(std::find(repaired.lines.begin(), repaired.lines.end(), c.loaded), repaired.lines.end());
        EXPECT_EQ(rowCount(), 7);
        const Start next = StartGame();
        EXPECT_EQ(next.newPlayer, false);
        EXPECT_EQ(next.gamerId, repaired.gamerId);
    }
}

}  // namespace
