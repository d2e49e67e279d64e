/*
 * Starts the complete game without a window, again and again if a test asks, and checks what the
 * field, the saves and the screens show. The shared fixture owns the preferences, the data folder
 * and the clock, so a second start meets what the first one left behind. A start builds the
 * backend chain, runs frames until the field scene or a login stop, passes the opening story, and
 * hands the running engine to the test's own callback. Results are copied out before the engine
 * goes, and the log lines are sorted afterwards. Tests mostly note values inside the callback and
 * judge them once the start has returned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <ostream>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "FieldWiring.h"
#include "NoticeWiring.h"
#include "GameScenes.h"
#include "Startup.h"
#include "SkipStories.h"
#include "Touch.h"
#include "core/EnumNames.h"
#include "core/InputManager.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/UI_EventHandler.h"
#include "data/DbCostume.h"
#include "data/DbPromotion.h"
#include "data/DbStageLevel.h"
#include "data/DbStageReward.h"
#include "engine/Time.h"
#include "core/Seam.h"
#include "core/ScreenHooks.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/TimeAwayHooks.h"
#include "data/DbCost.h"
#include "data/DbInGameShop.h"
#include "data/DbLoadChecker.h"
#include "data/DbNecklace.h"
#include "data/DbProfile.h"
#include "data/DbSelector.h"
#include "data/DbSummonRelicProbability.h"
#include "data/DbWeapon.h"
#include "data/DbWisdomLevel.h"
#include "rules/CurrencyController.h"
#include "rules/EventAttendController.h"
#include "core/Define.h"
#include "core/TextFormat.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/hud/main/UI_MainAdBuff.h"
#include "ui/hud/main/UI_MainEvents.h"
#include "ui/hud/main/UI_MainGuild.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "ui/hud/main/UI_MainQuest.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "data/DbDropEventShop.h"
#include "data/DbLock.h"
#include "data/DbMainQuest.h"
#include "data/DbPlay.h"
#include "userdata/DbUserAdBuff.h"
#include "userdata/DbUserMail.h"
#include "userdata/DbUserMainQuest.h"
#include "userdata/DbUserPass.h"
#include "ui/hud/main/UI_MainStage_Training.h"
#include "ui/hud/main/UI_MainSkill_Item.h"
#include "ui/hud/main/UI_MainSkill.h"
#include "ui/hud/notices/UI_AwakeningToast.h"
#include "ui/hud/notices/UI_RewardLog.h"
#include "ui/hud/notices/UI_RewardToast.h"
#include "rules/EquipController.h"
#include "rules/QuestController.h"
#include "ui/hud/guide/GuideManager.h"
#include "ui/hud/guide/UI_Guide_Hero.h"
#include "ui/hud/login/UI_PowerSaving.h"
#include "services/ErrorToast.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_DefaultPopup.h"
#include "ui/world/settings/UI_Quit.h"
#include "ui/hud/login/UI_AccountSetting.h"
#include "engine/ui/PointerEventData.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserSetting.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/CurrencyRules.h"
#include "userdata/ItemRules.h"
#include "data/IDbSummonProbability.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/TestFolder.h"
#include "engine/anim/Animated.h"
#include "engine/anim/Animator.h"
#include "engine/localization/Localization.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "ui/hud/story/UI_Story.h"
#include "ui/hud/widgets/UI_FloatingJoystick.h"
#include "field/Player.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/LocalAdClient.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/FaultyChannel.h"
#include "platform/backend/ServiceBackend.h"
#include "platform/backend/ServiceCore.h"
#include "platform/gameservices/LocalGameServices.h"
#include "rules/AbilityController.h"
#include "rules/BadgeController.h"
#include "rules/DropEventController.h"
#include "rules/LevelController.h"
#include "rules/SeasonPassController.h"
#include "rules/SettingController.h"
#include "rules/StatRules.h"
#include "rules/TotalStatController.h"
#include "rules/WalletParts.h"
#include "rules/PlayController.h"
#include "services/AdManager.h"
#include "services/Quillfen.h"
#include "services/Terms.h"
#include "rules/WisdomController.h"
#include "services/BackendSave.h"
#include "core/IDayDiffChecker.h"
#include "core/BackgroundManager.h"
#include "core/DayDiffManager.h"
#include "services/FileSave.h"
#include "userdata/DbUserAttend.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEventAttend.h"
#include "userdata/DbUserNecklace.h"
#include "userdata/DbUserRelic.h"
#include "userdata/DbUserSeasonPass.h"
#include "userdata/DbUserTitle.h"
#include "userdata/LiveRow.h"
#include "ui/hud/notices/UI_PromotionClear.h"
#include "ui/hud/notices/UI_StageFailed.h"
#include "ui/hud/notices/UI_StageMove.h"
#include "ui/hud/notices/UI_StageMove_Item.h"
#include "data/DbAdBuff.h"
#include "ui/shop/UI_AdBuff.h"
#include "ui/shop/UI_AdBuff_Item.h"
#include "ui/shop/summon/UI_SummonResult.h"
#include "ui/world/UI_OfflineReward.h"
#include "ui/shop/attend/UI_Attend.h"
#include "rules/AttendController.h"
#include "userdata/ProfileInfo.h"
#include "userdata/QuestRules.h"
#include "userdata/StatRules.h"
#include "userdata/UserInfo.h"
#include "ui/hud/main/UI_MainTop.h"
#include "ui/world/settings/UI_LanguageSet.h"
#include "ui/world/settings/UI_Nickname.h"
#include "ui/world/settings/UI_NicknameIDCard.h"
#include "ui/world/settings/UI_Setting.h"

namespace {

using AppTest::DrawFrame;
using platform::DateTime;
using platform::TimeSpan;
using Lines = std::vector<std::string>;

// Passes every call on to the game's backend, noting how far the load countdown is when the
// server status is asked for.
class StatusSpy final : public platform::backend::IBackend {
public:
    using Reply = platform::backend::ServiceReply;
    // Keeps a reference to the wrapped backend, so that backend has to be built before the spy and
    // destroyed after it; the declaration order in StartGame sees to that.
    explicit StatusSpy(platform::backend::IBackend& backend) : backend_(backend) {}

    // False: the server time request fails.
    bool serverTimeAnswers = true;

    // Empty until the server status is first asked for. A later request in the same start would
    // overwrite it, so it holds the countdown of the latest request.
    std::optional<int> countdownAtStatus;
    Lines written;  // the tables given a row, in order

    bool BackendSDKInit() override { return backend_.BackendSDKInit(); }
    std::optional<platform::backend::SERVER_STATUS> GetServerState() override {
        // The countdown is read before the call is passed on, so the value shows what was loaded
        // at the moment of asking and not what the answer set going.
        countdownAtStatus = Data::DbLoadChecker::I().check();
        return backend_.GetServerState();
    }
    Reply CustomLogin(const std::string& id, const std::string& credential) override {
        return backend_.CustomLogin(id, credential);
    }
    Reply CustomSignUp(const std::string& id, const std::string& credential) override {
        return backend_.CustomSignUp(id, credential);
    }
    void ExchangeAccessCode(std::string code, std::function<void(const Reply&)> callback) override {
        backend_.ExchangeAccessCode(std::move(code), std::move(callback));
    }
    Reply FederationLogin(const std::string& accessToken) override { return backend_.FederationLogin(accessToken); }
    void UpdateNickname(std::string nickname, std::function<void(const Reply&)> callback) override {
        backend_.UpdateNickname(std::move(nickname), std::move(callback));
    }
    void Logout(std::function<void(const Reply&)> callback) override { backend_.Logout(std::move(callback)); }
    void DeleteAccount(std::function<void(const Reply&)> callback) override {
        backend_.DeleteAccount(std::move(callback));
    }
    void GetUserInfo(std::function<void(std::optional<platform::backend::UserInfoReply>)> callback) override {
        backend_.GetUserInfo(std::move(callback));
    }
    std::optional<DateTime> GetServerTime() override {
        // When the flag is off the request is answered here with an empty optional and the wrapped
        // backend is not asked at all, so nothing below sees a time request.
        return serverTimeAnswers ? backend_.GetServerTime() : std::nullopt;
    }
    platform::backend::GameDataRow GetMyData(std::string_view table) override { return backend_.GetMyData(table); }
    bool Insert(std::string_view table, const platform::json::Value& columns) override {
        // Noted before the call is passed on, so the list holds attempts: a row that the backend
        // then refuses still appears in it.
        written.emplace_back(table);
        return backend_.Insert(table, columns);
    }
    bool WriteRows(const std::vector<platform::backend::TableRow>& rows) override {
        // A batch adds one entry per row in the order it was given. Two rows of one table would
        // give two entries, which is what lets the tests count how often a table such as Info was
        // written.
        for (const auto& [table, columns] : rows) written.push_back(table);
        return backend_.WriteRows(rows);
    }
    bool UpdateRows(const std::vector<platform::backend::TableRow>& rows) override {
        // Updates go into the same list as inserts and whole writes. A test that reads the list
        // can tell which tables were touched and in which order, but not by which kind of call.
        for (const auto& [table, columns] : rows) written.push_back(table);
        return backend_.UpdateRows(rows);
    }
    bool UpdateLeaderboard(std::string_view board, std::string_view inDate,
                           const platform::json::Value& columns) override {
        return backend_.UpdateLeaderboard(board, inDate, columns);
    }
    platform::backend::ISocialBackend& Social() override { return backend_.Social(); }

private:
    platform::backend::IBackend& backend_;
};

// What one start of the game showed.
struct Start {
    // Stays false when the frame limit runs out or the login stops first. Tests assert it before
    // they judge anything noted by their callback, since the callback does not run without the
    // field.
    bool reachedField = false;
    Lines lines;  // the start-up's own log lines, in order
    Lines allLines;
    // Copied from the user data at the end of the start. As an optional it differs from both true
    // and false while no answer exists, so comparing it with either value then fails.
    std::optional<bool> newPlayer;
    TimeSpan offlineTime;
    std::string gamerId;
    std::optional<int> countdownAtStatus;
    Lines written;
    bool loginStopped = false;
    std::set<Data::StoryType> storyTypes;  // the kinds of story read by taps
    DateTime fieldNow;  // the server time once the field runs
};

using AppTest::DrawFrame;

// The whole game started headless on a data folder of the test's own: preferences and the
// backend's file survive from one start to the next, as they do on disk.
class StartupTest : public ::testing::Test {
protected:
    // Bounds the walk to the field and, separately, the reading of the story by taps. At the 60
    // frames per virtual second used elsewhere here that is 20 seconds for each, after which the
    // start goes on and reports what it reached.
    static constexpr int kFrameLimit = 1200;
    // The real work factor is for real credentials.
    static constexpr int kTestIterations = 1000;

    // Points process-wide state at this test: the preference store, the asset folder and the
    // screen size. The body runs after the members are built, so the store whose address is handed
    // out already exists, although it is declared further down.
    StartupTest() {
        engine::PlayerPrefs::SetStore(&preferences_);
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        engine::Screen::SetSize(540, 1169);
    }
    // Undoes the process-wide settings. The preference store is a member and goes with the
    // fixture, so the global pointer has to be cleared here. The shared template and atlas
    // libraries are emptied too, which keeps one test's loaded assets out of the next.
    ~StartupTest() override {
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Assets::SetRoot({});
        engine::TemplateLibrary::Shared().Clear();
        engine::AtlasLibrary::Shared().Clear();
    }

    // atField runs once the field scene is active, while the game still runs.
    Start StartGame(const std::function<void(engine::Engine&)>& atField = {}) {
        // Declared outside the inner block so that it outlives the engine: lines written while the
        // engine and the start-up are torn down are still captured, and an error among them still
        // fails the test.
        engine::LogCapture log;
        Start start;
        {
            // As the game's main() does: the texts outlive the engine.
            engine::Localization localization(engine::Assets::Shared().root() / "strings");
            // The English texts are what the tests compare with, for example "Attack +1234" or
            // "Dungeon cleared", and the locale also decides which terms panel a first start
            // shows.
            localization.SetLocale("en");
            engine::Engine engine;
            // As the game's main() does: the animations' events land the blows and move the
            // prologue and the stories on.
            engine::Animated::Install(engine);
            // From here each object is built on the ones above it and destroyed in the reverse
            // order: event system on engine, backend chain on the store, start-up on engine and
            // spy. Moving one of them up or down the block changes what is still there when
            // another is destroyed.
            engine::ui::EventSystem events(engine);
            // The clock is a callback that reads the fixture's time whenever the store asks, not a
            // copy taken at the start. A test can therefore move the time in the middle of a run,
            // and the next row written carries the new time.
            platform::backend::ServiceCore core(
                folder_ / backendFile_, [this] { return now_; }, kTestIterations,
                platform::backend::StoreBackup::AfterEachWrite);
            // Requests pass from the spy through the service backend and the faulty channel to the
            // store. Failures are injected below the spy, so a call that the channel refuses has
            // already been noted by the spy as an attempt.
            platform::backend::FaultyChannel faulty(core);
            platform::backend::ServiceBackend backend(faulty, platform::backend::ServiceBackend::kAnswerNextFrame);
            StatusSpy spy(backend);
            spy.serverTimeAnswers = serverTimeAnswers_;
            // The access codes come from the same store object that the backend talks to, so a
            // code handed out here is known to the side that later has to exchange it.
            platform::gameservices::LocalGameServices services(
                [&core] { return core.IssueAccessCode(platform::backend::kLocalSubject); });
            const platform::backend::CredentialStore credentials(folder_.path());
            Game::Startup startup(engine, spy, &services, credentials);
            // Published before the hook below runs, because a hook may already need the channel:
            // the unreadable-server case plants its failures there before the first scene loads.
            running_ = {&startup, &faulty};
            if (beforeStart_) beforeStart_();
            Game::HeadlessStart touch(events);
            engine.LoadScene(firstScene_);
            // Ends at the field, at a stopped login or at the limit, whichever comes first. The
            // touch helper acts before the frame, so its tap is handled within the frame that
            // follows it.
            for (int frame = 0; frame < kFrameLimit && !start.reachedField && !touch.loginStopped(); ++frame) {
                touch.BeforeFrame();
                engine.RunFrame();
                start.reachedField = engine.scenes().ActiveSceneName() == "Field";
            }
            start.loginStopped = touch.loginStopped();
            // A new player's opening story is read through before the field is looked at: tapped
            // on as the headless game does, or skipped and closed with no time passing.
            for (int frame = 0;
                 readStoryByTaps_ && frame < kFrameLimit && start.reachedField && Game::HeadlessStart::StoryShown();
                 ++frame) {
                touch.BeforeFrame();
                engine.RunFrame();
                // Looked up again after every frame, because a story may close or be followed by
                // another kind during the frame. The types go into a set, so seeing the same story
                // over many frames counts once.
                if (const auto* story = Managers::Manager::UI()->GetPopupUI<UIs::UI_Story>()) {
                    start.storyTypes.insert(story->Type());
                }
            }
            // Does nothing when no story is open, so it is harmless for a returning player and
            // after a reading by taps. Otherwise it leaves the field with the stories closed and
            // the hero named before the test looks.
            if (start.reachedField) AppTest::SkipStories(engine);
            // Taken after the story and before the test's callback, so it does not include virtual
            // time that the callback spends. Tests use it as the base for how long a player was
            // away.
            start.fieldNow = ServerClock::Now();
            if (start.reachedField && atField) atField(engine);
            // Everything wanted from the start-up and the spy is copied out here, since both are
            // destroyed at the end of this block.
            start.newPlayer = startup.userData().IsNewPlayer();
            start.offlineTime = startup.userData().OfflineTime();
            start.gamerId = Controller::SettingController::Id;
            start.countdownAtStatus = spy.countdownAtStatus;
            start.written = spy.written;
            // Cleared while the objects still exist, so the fixture does not keep pointers to a
            // start-up and a channel that are gone once the block ends.
            running_ = {};
        }
        for (const auto& line : log.Lines()) {
            start.allLines.push_back(line.text);
            // Sorts out the few lines that describe the walk through the scenes, by how they
            // begin. A new log line elsewhere in the game does not disturb the exact comparisons,
            // but a new one with one of these beginnings does.
            const bool ours = line.text.rfind("Scene loaded", 0) == 0 || line.text.rfind("UserDataLoad", 0) == 0 ||
                              line.text == "check = 0" || line.text.rfind("Headless run", 0) == 0;
            if (ours) start.lines.push_back(line.text);
            // An error line fails the test even if its own checks pass. Two exceptions hold: lines
            // about a template that is not there, and tests that declared errors to be expected.
            // The failure is recorded without leaving the function, so the caller still gets its
            // result.
            if (line.level == engine::LogLevel::Error && line.text.rfind("No template at", 0) != 0 &&
                !errorsExpected_) {
                ADD_FAILURE() << line.text;
            }
        }
        return start;
    }

    // The start running now, for the test's own calls into it.
    struct Running {
        // Both pointers are null between starts. They can be used from the hook before the first
        // scene and from the field callback, but not after StartGame has returned.
        Game::Startup* startup = nullptr;
        platform::backend::FaultyChannel* channel = nullptr;
    } running_;
    // Runs once the start-up exists, before the logo scene.
    std::function<void()> beforeStart_;
    // A device and a service that have never seen the player, on the first day.
    void StartOver() {
        // The store and its backup copy are removed together, under the default file name, so a
        // test that chose another file name is not reset by this.
        std::filesystem::remove(folder_ / "backend.sqlite");
        std::filesystem::remove(folder_ / "backend.sqlite.bak");
        // The device's own records live in the preferences and not in the folder. Left in place,
        // they would make the next start a returning player even with the server's store gone.
        Managers::FileSave(std::nullopt, &preferences_).DeleteFile();
        now_ = kFirstDay;
    }

    static inline const DateTime kFirstDay{2024, 5, 6, 9, 0, 0, 0, platform::DateTimeKind::Utc};
    // A member, and so shared by all starts of one test: what a start writes here is what the next
    // one finds. A new test gets a new, empty store.
    engine::MemoryPreferenceStore preferences_;
    engine::test::TestFolder folder_;
    bool serverTimeAnswers_ = true;
    const char* firstScene_ = Game::kLogoScene;
    // Lifts the rule that an error in the log fails the test. It stays set for later starts of the
    // same test, so a test with mixed cases sets it anew for each case.
    bool errorsExpected_ = false;
    bool readStoryByTaps_ = false;
    std::string backendFile_ = "backend.sqlite";
    // The server's clock. It does not move by itself between starts; a test adds the time that is
    // to have passed.
    DateTime now_ = kFirstDay;
};

TEST_F(StartupTest, ANewFolderWalksFromTheLogoThroughTheLoginToTheField) {
    const Start start = StartGame();
    EXPECT_TRUE(start.reachedField);
    // A first start asks for the terms: the European panel, since the locale is English.
    EXPECT_EQ(
        start.lines,
        (Lines{"Scene loaded: CI", "Scene loaded: Login",
               "UserDataLoad: a new player; the user tables start from their initial rows", "check = 0",
               "Headless run: ticking the agreement toggle_used", "Headless run: ticking the agreement toggle_personal",
               "Headless run: ticking the agreement toggle_gdpr", "Headless run: touching the start prompt",
               "Scene loaded: Prologue", "Headless run: skipping the prologue", "Scene loaded: Field"}));
    EXPECT_EQ(start.newPlayer, true);
    // The agreement is remembered in the preferences. The second start of a folder relies on it:
    // its list of lines holds no ticking of agreements.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Managers::Terms::kTermsKey, 0), 1);
    EXPECT_FALSE(start.gamerId.empty());
    // The load countdown has reached its end, in line with the "check = 0" line above.
    EXPECT_TRUE(Data::DbLoadChecker::I().IsAllLoaded());
}

TEST_F(StartupTest, ANewPlayerGetsEveryServerRowOnceAndAReturningOneNone) {
    // Compares the order as well as the content. The ranking row comes last, after the display
    // row, and no table may appear twice.
    EXPECT_EQ(StartGame().written, (Lines{"Equipments", "Records", "Relic", "Currency", "Info", "Ability",
                                          "RankingPlayerDisplayInfo", "RankingInfo"}));
    // Three days, so the second start also crosses day changes. Even then the login may not write
    // to the server: the list has to stay empty.
    now_ = now_ + TimeSpan(3, 0, 0, 0);
    const Start second = StartGame();
    EXPECT_TRUE(second.reachedField);
    EXPECT_EQ(second.written, Lines{});
}

TEST_F(StartupTest, AServerTimeThatCannotBeReadStopsTheLoginAtTheNetworkPanelBeforeAnythingIsStored) {
    // The failure sits in the spy, so the request is refused before it reaches the service. The
    // expected error lines have to be allowed with it, or the log check would fail the test.
    serverTimeAnswers_ = false;
    errorsExpected_ = true;
    const Start start = StartGame();
    EXPECT_FALSE(start.reachedField);
    EXPECT_TRUE(start.loginStopped);
    // Stopping is not enough: a start that could not learn the time must not have created any row,
    // since a row made then would carry a player that the login did not finish.
    EXPECT_EQ(start.written, Lines{});
    EXPECT_NE(std::find(start.allLines.begin(), start.allLines.end(), "UserDataLoad: the server time cannot be read"),
              start.allLines.end());
}

TEST_F(StartupTest, EveryDesignTableIsLoadedBeforeTheServerStatusIsAskedFor) {
    const Start start = StartGame();
    // Left then: the 22 user tables and the user-data load's own step.
    EXPECT_EQ(start.countdownAtStatus, Data::DbLoadChecker::kSteps - 1 - 109);
}

TEST_F(StartupTest, ThePlaceholderAdvertisementCoversTheFieldAndPaysWhenWatched) {
    int rewarded = 0;
    const Start start = StartGame([&](engine::Engine& engine) {
        Managers::Game::AdManager* ad = Managers::Manager::Ad();
        ASSERT_NE(ad, nullptr);
        // The callback is the payment, and it captures the counter by reference. The counter lives
        // outside the start and is compared with exactly one, so a payment made twice fails as
        // well as one not made.
        ad->ShowAd([&rewarded] { ++rewarded; });
        // Half a second of frames lets the advertisement build its screen before the test looks
        // for it by name.
        engine.RunFrames(30);
        engine::GameObject* screen = engine::GameObject::Find(platform::ads::LocalAdClient::kScreenName);
        ASSERT_NE(screen, nullptr);
        // Drawn over the field, its skip button on the screen.
        // IDLE_AD_SCREENSHOT names a file to keep the drawn frame in, with its texts in their fonts.
        DrawFrame(engine, std::getenv("IDLE_AD_SCREENSHOT"));
        const engine::Vector2 skip = engine::ui::ScreenCentre(*screen->FindChild(platform::ads::LocalAdClient::kSkipPath));
        EXPECT_GT(skip.x, 0);
        EXPECT_LT(skip.x, engine::Screen::width());
        EXPECT_GT(skip.y, 0);
        EXPECT_LT(skip.y, engine::Screen::height());
        // Showing the advertisement must not pay by itself. The check stands before the long run
        // of frames, so it separates paying at the start from paying at the end.
        EXPECT_EQ(rewarded, 0);
        // The test does not press the skip button. These frames let the advertisement run to its
        // own end, after which its screen has to be gone.
        engine.RunFrames(200);
        EXPECT_EQ(engine::GameObject::Find(platform::ads::LocalAdClient::kScreenName), nullptr);
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_EQ(rewarded, 1);
}

TEST_F(StartupTest, TheCrossPromotionScreenShowsOnANewDayOfTheMonthAndGoesOnToTheLogo) {
    firstScene_ = Game::kMoreGamesScene;
    const Start first = StartGame();
    ASSERT_TRUE(first.reachedField);
    EXPECT_EQ(first.lines.at(0), "Scene loaded: Quillfen");
    EXPECT_EQ(first.lines.at(1), "Scene loaded: CI") << "the first start of an installation shows nothing";

    // The first start leaves the day it ran on. A default of -1 cannot be a day of the month, so
    // the check below fails if nothing was stored.
    const int today = engine::PlayerPrefs::GetInt(Quillfen::Quillfen::kDayKey, -1);
    ASSERT_GE(today, 1);
    // Picks some other day for the stored value, whatever today is: the 5th gives 6, the 28th
    // gives 1, the 31st gives 4. The result lies between 1 and 28 and differs from today for every
    // day of a month.
    engine::PlayerPrefs::SetInt(Quillfen::Quillfen::kDayKey, today % 28 + 1);
    const Start second = StartGame();
    ASSERT_TRUE(second.reachedField);
    EXPECT_EQ(second.lines.at(1), "Headless run: leaving the cross-promotion screen");
    EXPECT_EQ(second.lines.at(2), "Scene loaded: CI");
    // Showing the screen stores today again, so a third start on the same day would count as
    // already seen.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Quillfen::Quillfen::kDayKey, -1), today);
}

// A new player meets the opening story on the field, read through by taps: its end opens the
// first naming, answered as the headless game does; the naming card then goes, the story goes on
// on the same popup, and only its close starts the first run.
TEST_F(StartupTest, ANewPlayersOpeningStoryIsReadThroughBeforeTheFirstRun) {
    readStoryByTaps_ = true;
    // The flags start at the value that would fail the checks below. If the callback did not run,
    // or left early, the test cannot pass on values that nobody set.
    bool runStarted = false, backKeyBlocked = true, cardShown = true;
    int popups = -1;
    std::string nickname, shownName;
    const Start start = StartGame([&](engine::Engine&) {
        runStarted = !Managers::Manager::Field()->IsGameOver();
        backKeyBlocked = Managers::Manager::Input()->blockBackKey;
        popups = Managers::Manager::UI()->PopupCount();
        // The card is a scene screen and not a popup, so the popup count above does not cover it
        // and it needs a look of its own.
        cardShown = Managers::Manager::UI()->GetSceneUI<UIs::UI_NicknameIDCard>() != nullptr;
        nickname = Controller::SettingController::Nickname;
        shownName = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainTop>()->Get<engine::ui::Text>("T_Name")->text;
    });
    ASSERT_TRUE(start.reachedField);
    // Both parts of the opening have to be met while tapping: the story that leads to the naming
    // and the one that follows it. A story skipped as a whole would leave one of them out of the
    // set.
    EXPECT_EQ(start.storyTypes,
              (std::set<Data::StoryType>{Data::StoryType::NicknameStart, Data::StoryType::NicknameDone}));
    EXPECT_TRUE(runStarted);
    EXPECT_FALSE(backKeyBlocked);
    EXPECT_EQ(popups, 0);
    const auto& lines = start.allLines;
    EXPECT_FALSE(cardShown);
    // Only the beginning is compared, so the game may add something after the name. The exact name
    // is then used to check the header text and the log line.
    EXPECT_EQ(nickname.rfind("Hero", 0), 0U) << nickname;
    EXPECT_EQ(shownName, nickname);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Headless run: naming the hero " + nickname), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "FieldScene: no story popup yet; the first run starts at once"),
              lines.end());
}

// The field's first HUD layer is the movement stick, beneath the other layers, and the hero steers by it.
TEST_F(StartupTest, TheFieldShowsTheMovementStickAndTheHeroFollowsIt) {
    bool shown = false, heard = false;
    int order = 0;
    ASSERT_TRUE(StartGame([&](engine::Engine&) {
                    auto* stick = Managers::Manager::UI()->GetSceneUI<UIs::UI_FloatingJoystick>();
                    shown = stick != nullptr;
                    // Leaves the callback early if the stick is not there. The flag noted just
                    // before then fails the test, where going on would use a null pointer.
                    if (!stick) return;
                    order = stick->gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder();
                    // Start, move and end are separate events, and the hero has to listen to all
                    // three. One that nobody listens to turns the flag off for the rest of the
                    // test.
                    heard = stick->JoystickStartAction.HasHandlers() && stick->JoystickAction.HasHandlers() &&
                            stick->JoystickEndAction.HasHandlers();
                    Fight::Units::Player* hero = Managers::Manager::Player.Get();
                    // Raises the event directly, as the stick would while it is dragged, without a
                    // start before it. The hero has to keep its automatic movement, both after
                    // this lone move and after the end below.
                    stick->JoystickAction.Raise(0.5f, -0.25f);
                    if (hero) heard = heard && hero->AutoMove();  // a move alone does not take control
                    stick->JoystickEndAction.Raise();
                    if (hero) heard = heard && hero->AutoMove();
                }).reachedField);
    EXPECT_TRUE(shown);
    EXPECT_EQ(order, UIs::UI_FloatingJoystick::kSortingOrder);
    EXPECT_TRUE(heard);
}

TEST_F(StartupTest, TheSecondStartOnTheFolderIsAReturningPlayer) {
    const Start first = StartGame();
    ASSERT_TRUE(first.reachedField);
    // Counted from the save at the first run, which follows the prologue.
    now_ = first.fieldNow + TimeSpan(0, 0, 16, 40);
    const Start second = StartGame();
    EXPECT_TRUE(second.reachedField);
    // The time away is 16 minutes and 40 seconds, which is the 1000 s in the expected line.
    // Neither the agreement nor the prologue appears in the list, since both belong to a first
    // start.
    EXPECT_EQ(second.lines, (Lines{"Scene loaded: CI", "Scene loaded: Login",
                                   "UserDataLoad: a returning player, away 1000 s; the user tables come from the local records",
                                   "check = 0", "Headless run: touching the start prompt", "Scene loaded: Field"}));
    EXPECT_EQ(second.newPlayer, false);
    EXPECT_EQ(second.offlineTime, TimeSpan(0, 0, 16, 40));
    EXPECT_EQ(second.gamerId, first.gamerId);
}

TEST_F(StartupTest, EverySeamIsInstalledOnceTheFieldRuns) {
    std::vector<std::string> names;
    const Start start = StartGame([&](engine::Engine&) {
        // Walks the seams that registered themselves, so a new one is checked without a change
        // here. Their names are collected along the way for the comparison after the start.
        for (const Utils::SeamBase* seam : Utils::SeamBase::All()) {
            names.emplace_back(seam->Name());
            EXPECT_TRUE(seam->Installed()) << seam->Name();
        }
        // Covers the equipment kinds through the enum, so a kind added later without a collection
        // checker fails by name.
        for (const auto& kind : Utils::EnumMembers<Data::EquipmentType>()) {
            EXPECT_NO_THROW(Data::DbSelector::GetCollectionChecker(kind.value)) << kind.name;
        }
    });
    ASSERT_TRUE(start.reachedField);
    // The list is the seams' own registration; these must be on it, or the check above sees too little.
    for (const char* expected :
         {"StringMaker::StatFormats", "StringMaker::BuyCounts", "Data::SnapshotDates", "Data::BackgroundCheckers",
          "Data::PostService", "Data::RewardToast", "Data::ProfileNames", "Managers::ManagerMakers",
          "Managers::UserTablesState", "Managers::PowerSaveMode", "Managers::SoundSettings", "ServerClock::Source", "DbSelector::UserEquipment",
          "DbSelector::RelicSummonProbability", "DbProfile::CostumeOwnership", "Data::StatRules", "Data::QuestRules",
          "Data::ItemRules", "Data::CurrencyRules", "SaveTrigger", "Managers::Base::Guide",
          "Managers::Base::FieldCamera", "Managers::Base::PowerSaving", "Managers::Base::QuitPopup",
          "Managers::Base::PlayMinute", "Managers::Base::DungeonEntrance", "Managers::Base::FieldRun",
          "Managers::Base::AbsenceScreens", "Managers::Base::TimeAwayCheckers", "Managers::Base::BackendTimes",
          "UIs::UI_Logout::Backend", "UIs::UI_Quit::Exit", "UIs::UI_ForceQuit::Effects",
          "UIs::UI_MainStage_Training::Screens", "Fight::SkillBar", "UIs::HudScreens"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
}

TEST_F(StartupTest, TheDayChangeAndBackgroundManagersHoldEveryCheckerOnceTheFieldRuns) {
    std::size_t dayDiffCount = 0, backgroundCount = 0;
    const Start start = StartGame([&](engine::Engine&) {
        dayDiffCount = Managers::Manager::DayDiff()->Count();
        backgroundCount = Managers::Manager::Background()->Count();
    });
    ASSERT_TRUE(start.reachedField);
    // The quests, five rows, the drop event and the wisdom row: none was missing when the hub was made.
    EXPECT_EQ(dayDiffCount, 8u);
    // A new player's wallet; no shelf counts yet.
    EXPECT_EQ(backgroundCount, 1u);
}

TEST_F(StartupTest, TheItemRulesAnswerFromTheLoadoutInTheRunningGame) {
    using Data::QuestType;
    bool granted = false, worn = false, summoned = false, revealing = false;
    std::vector<std::int32_t> states;
    const Start start = StartGame([&](engine::Engine&) {
        Controller::CurrencyController& wallet = Controller::CurrencyController::I();
        // A filter that accepts every row yields the first one the table offers. The test needs
        // some weapon that exists, not a particular one.
        const std::int32_t firstWeapon = Data::DbWeapon::Get([](const Data::DbWeapon&) { return true; })->Id;
        wallet.GetReward(Data::CurrencyType::Weapon, std::int64_t{1}, firstWeapon);
        granted = Data::DbUserWeapon::Get(firstWeapon)->Have.Value();
        // The weapon has to be owned before it is worn, hence the reward first. The answer is then
        // read through the seam and not from the controller, which shows that the installed rules
        // look at the same loadout.
        Controller::EquipController::I().Equip(Data::EquipmentType::Weapon, firstWeapon);
        worn = Data::ItemRules().Call(&Data::IItemRules::IsEquipped, Data::EquipmentType::Weapon, firstWeapon);
        for (const QuestType kind : {QuestType::CheckWeaponAwakening, QuestType::CheckAccessoryAwakening,
                                     QuestType::CheckSkillAwakening, QuestType::CheckPetAwakening,
                                     QuestType::CheckWeaponEquip, QuestType::CheckSkill1Equip,
                                     QuestType::CheckSkill2Equip, QuestType::CheckPetEquip,
                                     QuestType::CheckWeapon1Growth, QuestType::CheckAccessory1Growth}) {
            // The answers are collected in the order of the list above, and the expected vector at
            // the end relies on it: the fifth entry, the weapon equip, is the only 1.
            states.push_back(Controller::QuestController::I().GetInitQuestCount(kind));
        }
        // Pays for the draw that follows. Without it the summon could be refused for want of dia,
        // and the test would say nothing about the summon itself.
        wallet.GetReward(Data::CurrencyType::Dia, std::int64_t{1'000'000}, 0);
        // Adds up the copies over all accessory rows, because a draw is random and the row it
        // lands in is not known beforehand.
        const auto copies = [] {
            std::int32_t held = 0;
            Data::DbUserAccessory::ForEach([&held](const Data::DbUserAccessory& row) { held += row.Count.Value(); });
            return held;
        };
        const std::int32_t before = copies();
        // The right-hand side is evaluated after the summon and only if it succeeded, so the
        // copies are counted again at the right moment and compared with the number taken before.
        summoned = wallet.TrySummon(Data::SummonType::Accessory, Controller::SummonCurrency::Dia, 0) &&
                   copies() > before;
        const auto* result = Managers::Manager::UI()->GetPopupUI<UIs::UI_SummonResult>();
        // The popup has to belong to this draw and still be in its reveal, which means it was
        // opened by the summon and has not finished yet.
        revealing = result && result->summonType() == Data::SummonType::Accessory && result->isSummoning();
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_TRUE(granted);
    EXPECT_TRUE(worn);
    EXPECT_TRUE(summoned);
    EXPECT_TRUE(revealing) << "the draw shows in the result popup";
    // The summon ends in the local save.
    EXPECT_NE(std::find(start.allLines.begin(), start.allLines.end(), ">>>>>>>> [저장시도] : SUMMON"),
              start.allLines.end());
    // A new player: nothing awakened, only the weapon just equipped, no item grown past level 1.
    EXPECT_EQ(states, (std::vector<std::int32_t>{0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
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
        // The same row is fetched twice, through the selector and from the user table. After the
        // start the two pointers are compared with each other but no longer read, because the
        // tables belong to the run.
        weapon = Data::DbSelector::GetUserEquipment(Data::EquipmentType::Weapon, firstWeapon);
        liveWeapon = Data::DbUserWeapon::Get(firstWeapon);
        const Data::IDbSummonProbability* relic = Data::DbSelector::GetSummonProbability(Data::SummonType::Relic, 1);
        for (const auto& grade : Utils::EnumMembers<Data::GradeType>()) {
            // Sums the chances as the seam reports them beside those of the design table. Chances
            // may be moved from one grade to another, so the totals are compared here and not the
            // single grades.
            relicOdds += relic->GetPr(static_cast<int>(grade.value));
            tableOdds += Data::DbSummonRelicProbability::Get(grade.value)->Probability;
        }
        // A profile row made by hand, not taken from a table: its condition asks for costume 1,
        // which leads the question through the ownership seam.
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
    // Upper bound of one minute: the virtual time from login to field has to stay within it.
    // Together with the lower bound it shows that the clock runs on from the backend's time.
    EXPECT_LT(serverNow, now_ + TimeSpan(0, 0, 1, 0));
}

TEST_F(StartupTest, ALimitedShopRowsBuyTextCountsTheWalletsPurchases) {
    std::optional<int> fresh, afterTwo;
    std::int32_t limit = 0;
    const Start start = StartGame([&](engine::Engine&) {
        // Looks for a row whose limit is above 2, so that the two purchases made below leave
        // something over. Unlimited rows have no count to show, and the filter also requires a
        // first reward that is not a costume.
        const Data::DbInGameShop* row = Data::DbInGameShop::Get([](const Data::DbInGameShop& shop) {
            return shop.RenewalInterval != Data::RenewalType::Infinite && shop.BuyLimit > 2 &&
                   !shop.Reward.empty() && shop.Reward.front().currencyType != Data::CurrencyType::Costume;
        });
        ASSERT_NE(row, nullptr);
        limit = row->BuyLimit;
        const IBuyCounts& counts = *StringMaker::BuyCounts().Get();
        EXPECT_NO_THROW(StringMaker::GetBuyLimitText(*row));
        fresh = counts.CanBuyCount(*row);
        auto& wallet = Data::LiveRow<Data::DbUserCurrency>("DbUserCurrency");
        // Enters the purchase directly into the wallet as a record of two bought, without paying.
        // That tests the counting alone: with a limit of 5, for example, the answer would go from
        // 5 to 3.
        wallet.Buy.Add(std::make_unique<Data::DbField<std::shared_ptr<Data::DbUserBuying>>>(
            std::make_shared<Data::DbUserBuying>(Data::DbUserBuying{row->Id, 2}), wallet.Buy.Id(), &wallet));
        EXPECT_NO_THROW(StringMaker::GetBuyLimitText(*row));
        afterTwo = counts.CanBuyCount(*row);
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_EQ(fresh, limit);  // a new player has bought nothing
    EXPECT_EQ(afterTwo, limit - 2);
}

TEST_F(StartupTest, AReturnFromTheBackgroundOnTheFieldEndsInTheLocalSave) {
    const Start start = StartGame([](engine::Engine& engine) {
        // Simulates 30 seconds away. The frame after it gives the game the chance to react to the
        // return before the callback ends.
        engine.SimulateBackground(30);
        engine.RunFrame();
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_NE(std::find(start.allLines.begin(), start.allLines.end(), ">>>>>>>> [저장시도] : PAUSE"),
              start.allLines.end());
    // A local save: the records on the device, the server's rows still the new player's.
    EXPECT_TRUE(preferences_.HasKey(std::string(Managers::FileSave::savedKeyInfo)));
    // The new player's Info row was written once at the login. A second entry would mean that the
    // return had written to the server as well.
    EXPECT_EQ(std::count(start.written.begin(), start.written.end(), "Info"), 1);
}

// A run's stage change ends in the save that stores what the kills paid; the next start reads it.
TEST_F(StartupTest, AStageChangeStoresTheRowsAndTheNextStartContinuesFromThem) {
    std::string goldAfterSave;
    ASSERT_TRUE(StartGame([&](engine::Engine&) {
                    auto& currency = Data::LiveRow<Data::DbUserCurrency>("DbUserCurrency");
                    // Set on the live row alone, without asking for a save. If the next start
                    // finds 777, the stage change must have stored it.
                    currency.Money.at(Data::CurrencyType::Gold).SetValue(platform::BigInteger(777));
                    // The next run's start changes the stage panel, which ends in the save.
                    Managers::Game::FieldManager& field = Game::BattleField();
                    // The second argument of -1 ends the run without a restart of its own, so the
                    // spawn below is the one that starts the next run.
                    field.GameOver(Utils::GameOverType::StageMove, -1, Data::FieldType::Stage);
                    field.SpawnGame(false, false, false);
                    goldAfterSave = currency.Money.at(Data::CurrencyType::Gold).Value().ToString();
                }).reachedField);
    // The amount is read before the start ends, which shows that the stage change itself neither
    // paid nor took gold and that the same 777 is what was there to be saved.
    EXPECT_EQ(goldAfterSave, "777");
    std::string goldNextStart;
    ASSERT_TRUE(StartGame([&](engine::Engine&) {
                    goldNextStart =
                        Data::LiveRow<Data::DbUserCurrency>("DbUserCurrency").Money.at(Data::CurrencyType::Gold).Value().ToString();
                }).reachedField);
    EXPECT_EQ(goldNextStart, "777");
}

// Left alone with automatic progress on, a new player's hero clears stage after stage, and the next
// start goes on from the highest one.
TEST_F(StartupTest, ANewPlayerLeftAloneClimbsSeveralStagesAndTheNextStartGoesOnFromThem) {
    // 18000 frames: five minutes of sixty seconds at sixty frames. The run is limited by frames
    // and not by real time, so the speed of the machine does not matter.
    constexpr int kFiveVirtualMinutes = 5 * 60 * 60;
    // One early unlucky loss stops the automatic progress; a fixed seed keeps the run the same.
    engine::Random::Shared().Seed(1);
    std::int32_t maxStage = 0;
    ASSERT_TRUE(StartGame([&](engine::Engine& engine) {
                    Controller::SettingController::I().SetAutoProgress(true);
                    // The power-saving screen would only cover the field.
                    Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsAutoPowerSaving.SetValue(false);
                    for (int frame = 0; frame < kFiveVirtualMinutes; ++frame) engine.RunFrame();
                    // Read before the exit save, and compared after the second start. The clear
                    // that came last may not have been stored by any save of the run itself.
                    maxStage = Data::LiveRow<Data::DbUserLevel>("DbUserLevel").MaxStage.Value();
                    // The game's end saves what the last clear brought, as main() does.
                    running_.startup->SaveOnExit();
                }).reachedField);
    // A lower bound and not an exact stage, so a change in balance does not break the test as long
    // as the hero still climbs.
    EXPECT_GE(maxStage, 4);
    std::int32_t maxStageNextStart = 0;
    ASSERT_TRUE(StartGame([&](engine::Engine&) {
                    maxStageNextStart = Data::LiveRow<Data::DbUserLevel>("DbUserLevel").MaxStage.Value();
                }).reachedField);
    EXPECT_EQ(maxStageNextStart, maxStage);
}

TEST_F(StartupTest, TheRankingDisplayInfoCarriesTheComputedStats) {
    std::string display;
    platform::BigInteger power, attack, hp, bestPower;
    ASSERT_TRUE(StartGame([&](engine::Engine&) {
                    display = Data::ProfileInfo::ConvertDisplayInfo();
                    const Controller::TotalStatController& stats = Controller::TotalStatController::I();
                    power = Controller::TotalStatController::Power.Value();
                    attack = stats.GetAttack(false, false, 0);
                    // Taken in the same callback as the display text above, with no frame between
                    // them, so the stats that the text packs are the ones compared.
                    hp = stats.Hp();
                    bestPower = Data::LiveRow<Data::DbUserLevel>("DbUserLevel").MaxPower.Value();
                }).reachedField);
    // A new player's first gold-stat levels.
    EXPECT_GT(power, 0);
    EXPECT_GT(attack, 1);
    EXPECT_GT(hp, 0);
    // The first power of a player with none stored becomes the best power the ranking row packs.
    EXPECT_EQ(bestPower, power);
    // Each pair is one entry of the packed text with the stat it should hold. The names carry
    // their underscore because the search looks for the quoted key exactly.
    for (const auto& [key, value] : {std::pair{"_PlayerPower", power}, std::pair{"_PlayerAttack", attack},
                                     std::pair{"_PlayerHp", hp}}) {
        // Searches for the key in quotes, a colon and the encoded number as one piece. Key and
        // value are thus checked together; the number alone could also occur under another key.
        EXPECT_NE(display.find('"' + std::string(key) + "\":" + std::to_string(Data::UserInfo::Encode(value))),
                  std::string::npos)
            << key << " in " << display;
    }
}

TEST_F(StartupTest, EachStartBuildsItsOwnFinalStats) {
    // A second player in the same process: a new folder, so new user tables with no best power.
    const auto bestAndPower = [] {
        // Best power first, current power second. For a new player the two have to be equal, since
        // the first computed power is also the best one so far.
        return std::pair{Data::LiveRow<Data::DbUserLevel>("DbUserLevel").MaxPower.Value(),
                         Controller::TotalStatController::Power.Value()};
    };
    std::pair<platform::BigInteger, platform::BigInteger> first, second;
    ASSERT_TRUE(StartGame([&](engine::Engine&) { first = bestAndPower(); }).reachedField);
    // A second store file and emptied preferences together make a new player. With only one of
    // them changed, the first player's best power could come back from the other and be taken for
    // the second's.
    backendFile_ = "second.sqlite";
    preferences_.DeleteAll();
    ASSERT_TRUE(StartGame([&](engine::Engine&) { second = bestAndPower(); }).reachedField);
    EXPECT_GT(first.second, 0);
    // The players are compared each with itself and not with one another. If the stats had carried
    // over, the second one's best and current power could differ.
    EXPECT_EQ(first.first, first.second);
    EXPECT_EQ(second.first, second.second);
}

TEST_F(StartupTest, TheStartUpInstallsWhatTheFinalStatsNeed) {
    bool partsInstalled = false;
    platform::BigInteger seamPower;
    ASSERT_TRUE(StartGame([&](engine::Engine&) {
                    const Controller::StatRules& rules = Controller::StatRules::Installed();
                    // All four parts are optional pointers or callables that have to be filled by
                    // the start-up; one left empty makes the whole flag false.
                    partsInstalled = rules.boughtStats && rules.featureLocks && rules.abilityPresets && rules.powerToast;
                    // Asked through the user rows' seam, while the comparison below reads the
                    // controller. Equal numbers show that the seam leads to the real computation.
                    seamPower = Data::StatRules().Call(&Data::IStatRules::CombatPower);
                }).reachedField);
    EXPECT_TRUE(partsInstalled);
    // The user rows' stat seam reaches the final stats, not a stand-in.
    EXPECT_GT(seamPower, 0);
    EXPECT_EQ(seamPower, Controller::TotalStatController::Power.Value());
}

TEST_F(StartupTest, TheStartUpInstallsWhatTheQuestsSettingsAndLadderNeed) {
    bool installed = false, reported = false;
    int storedLevelUpCount = 0;
    std::int32_t questId = 0;
    ASSERT_TRUE(StartGame([&](engine::Engine&) {
                    // The neighbours and the ladder are set from outside by the start-up, since
                    // the controllers do not build them on their own. One flag covers all three.
                    installed = Controller::QuestController::neighbours && Controller::LevelController::neighbours &&
                                Controller::SettingController::ladder;
                    reported = Data::QuestRules().Installed();
                    // The settings row was built from the preferences and writes back to them.
                    Controller::SettingController::I().ChangeLevelUpCount(10);
                    // Read from the preferences and not from the settings row, because the point
                    // is that a change reaches the store at once and without a save.
                    storedLevelUpCount = engine::PlayerPrefs::GetInt("LevelUpCount");
                    questId = Controller::QuestController::Data().QuestId.Value();
                }).reachedField);
    EXPECT_TRUE(installed);
    EXPECT_TRUE(reported);
    EXPECT_EQ(storedLevelUpCount, 10);
    EXPECT_EQ(questId, Data::DbGuideQuest::kFirstId);
}

TEST_F(StartupTest, TheRelicNecklaceAbilityAndTitleRulesAnswerInTheRunningGame) {
    // The starting values differ from what the checks expect, for instance -1 where 0 is right, so
    // a number that the callback did not set cannot pass.
    std::int64_t relicTotal = 0, relicNormal = -1, relicRare = 0, tableLow = 0;
    std::int32_t necklaceCopies = 0, titleRise = 0, relicLevels = -1, preset = -1;
    std::int64_t rollCost = 0;
    platform::BigInteger relicCopies = 0;
    std::int32_t summonedNecklaces = 0;
    ASSERT_TRUE(
        StartGame([&](engine::Engine&) {
            const Data::IDbSummonProbability* relic =
                Data::DbSelector::GetSummonProbability(Data::SummonType::Relic, 1);
            for (const auto& grade : Utils::EnumMembers<Data::GradeType>()) {
                relicTotal += relic->GetPr(static_cast<int>(grade.value));
            }
            relicNormal = relic->GetPr(static_cast<int>(Data::GradeType::Normal));
            relicRare = relic->GetPr(static_cast<int>(Data::GradeType::Rare));
            // The three lowest grades of the design table are added up. For a relic the two below
            // Rare give their chances to Rare, so this sum is what Rare should report, while the
            // total over all grades stays at 1,000,000.
            for (Data::GradeType low : {Data::GradeType::Normal, Data::GradeType::Magic, Data::GradeType::Rare}) {
                tableLow += Data::DbSummonRelicProbability::Get(low)->Probability;
            }

            const std::int32_t necklace = Data::DbNecklace::Get([](const Data::DbNecklace&) { return true; })->Id;
            // Puts in three copies through the item rules. The draws further down add ten more to
            // the same table, which is why the later sum is 3 + 10.
            Data::ItemRules().Call(&Data::IItemRules::AddNecklace, necklace, 3);
            necklaceCopies = Data::DbUserNecklace::Get(necklace)->Count.Value();

            // The wallet's paid draws reach the relic and necklace summons.
            Controller::ISummons& summons = Controller::WalletParts::Summons();
            summons.Draw(Data::SummonType::Relic, 10, 1, Controller::SummonCurrency::Dia);
            // Adds the copies over all relic rows, as it is not known which relics ten random
            // draws yield; only their number is certain.
            Data::DbUserRelic::ForEach([&](const Data::DbUserRelic& row) { relicCopies += row.Count.Value(); });
            summons.Draw(Data::SummonType::Necklace, 10, 1, Controller::SummonCurrency::Dia);
            Data::DbUserNecklace::ForEach(
                [&](const Data::DbUserNecklace& row) { summonedNecklaces += row.Count.Value(); });

            // Finds the title by what it counts and not by its id, so the order of the titles may
            // change. The rise is then measured against the count before, which need not be zero.
            Data::DbUserTitle* kills = Data::DbUserTitle::Get(
                [](const Data::DbUserTitle& row) { return row.Meta()->ToDo == Data::QuestType::MonsterKillCount; });
            const std::int32_t before = kills->DoCount.Value();
            Controller::QuestController::I().DoQuests(Data::QuestType::MonsterKillCount, 5);
            titleRise = kills->DoCount.Value() - before;
            relicLevels = Controller::QuestController::I().GetInitQuestCount(Data::QuestType::CheckRelicLevel);

            preset = Controller::StatRules::AbilityPresets().CurrentPreset();
            rollCost = Controller::AbilityController::I().changeCost.Value();
        }).reachedField);
    // The design's relics start at Rare, so the field start moved Normal's and Magic's chances there.
    EXPECT_EQ(relicTotal, 1'000'000);
    EXPECT_EQ(relicNormal, 0);
    EXPECT_EQ(relicRare, tableLow);
    EXPECT_EQ(necklaceCopies, 3);
    EXPECT_EQ(relicCopies, 10);
    EXPECT_EQ(summonedNecklaces, 3 + 10);
    EXPECT_EQ(titleRise, 5);
    EXPECT_EQ(relicLevels, 0);
    EXPECT_EQ(preset, 0);
    EXPECT_EQ(rollCost, Data::DbCost::Get(Data::CostType::AbilityRollDia)->Cost);
}

TEST_F(StartupTest, EveryStatTextAnswers) {
    std::vector<std::string> texts;
    ASSERT_TRUE(StartGame([&](engine::Engine&) {
                    engine::Localization localization(engine::Assets::Shared().root() / "strings");
                    // A skill's own bonus names the skill; the other stats show a value.
                    for (const auto& member : Utils::EnumMembers<Data::StatType>()) {
                        // One stat needs the name of a skill to make its text, so it goes through
                        // the other call. All the others share the plain one with the same value
                        // of 15.
                        texts.push_back(member.value == Data::StatType::SpecificSkillAttackBonus
                                            ? StringMaker::GetAwakeningString(member.value, 15, "Slash")
                                            : StringMaker::GetFinalString(member.value, 15));
                    }
                }).reachedField);
    // One text per stat, in the order of the enum. The loop below uses one index for both lists,
    // so their lengths have to agree first.
    ASSERT_EQ(texts.size(), Utils::EnumMembers<Data::StatType>().size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_FALSE(texts[i].empty()) << Utils::EnumMembers<Data::StatType>()[i].name;
    }
    EXPECT_EQ(texts[0], "Attack +15");
}

TEST_F(StartupTest, TheSeasonAttendanceWisdomDropEventAndBadgeRulesRunInTheGame) {
    // The first season, attendance event and drop event all run on 2026-01-05.
    now_ = DateTime(2026, 1, 5, 10, 0, 0, 0, platform::DateTimeKind::Utc);
    std::size_t weaponDots = 0;
    std::int32_t nextSeasonRow = 0, wisdomLevel = 0;
    platform::BigInteger coins;
    bool attendDot = false, wisdomFree = false;
    ASSERT_TRUE(StartGame([&](engine::Engine&) {
                    // One badge entry is expected per weapon of the design table, owned or not.
                    // The number is compared with the size of that table.
                    weaponDots = Controller::BadgeController::Data().Weapons.Count();
                    attendDot = Controller::BadgeController::Data().Attend.Value();
                    nextSeasonRow = Controller::SeasonPassController::I().NextRewarded.Value();
                    wisdomFree = Controller::WisdomController::I().CanRewarded.Value();
                    // Runs the minute step of the drop event by hand through its seam. One call
                    // pays one or two coins at random, hence the two bounds further down.
                    Managers::Base::PlayMinute().Call(&Managers::Base::IPlayMinute::TryDropEvent);
                    coins = Controller::CurrencyController::I()
                                .GetMoneyModel(Data::CurrencyType::DropEventMoney)
                                .Value();
                    const Data::DbWisdomLevel* second = Data::DbWisdomLevel::Get(2);
                    // Gives the experience that the row of level 2 names. If that row does not
                    // exist nothing is added, and the level check at the end then fails instead of
                    // the callback crashing.
                    Data::ItemRules().Call(&Data::IItemRules::WisdomAddExp, second ? second->NeedExp : 0);
                    wisdomLevel = Controller::WisdomController::Data().Level.Value();
                }).reachedField);
    EXPECT_EQ(weaponDots, static_cast<std::size_t>(Data::DbWeapon::Count()));
    EXPECT_TRUE(attendDot) << "today's attendance is open";
    EXPECT_EQ(nextSeasonRow, 1);
    EXPECT_TRUE(wisdomFree);
    EXPECT_GE(coins, platform::BigInteger(1));
    EXPECT_LE(coins, platform::BigInteger(2));
    EXPECT_EQ(wisdomLevel, 2);
}

// What the load's day steps leave in the calendar rows and the wallet on one start's date.
struct DayRows {
    // The first three are given in the order month, day, year in the expected rows further down;
    // the printed form turns them round to put the year first.
    std::int32_t month = 0, today = 0, year = 0;
    std::int32_t eventId = 0;
    bool eventClaimable = false;
    std::int32_t seasonId = 0;
    // Entries follow the order of the row's own container. Since that order means nothing, the
    // test sorts both sides before it compares them.
    std::vector<std::string> seasonQuests;  // "type=value"
    std::vector<std::string> passes;
    std::vector<std::string> buffs;  // "type using count"
    // Starts at -1, which no expected row contains, so a row that was not read cannot compare
    // equal by accident.
    std::int32_t passionLeft = -1;
    // The drop event: its row, whether it drops, whether its shop is open.
    std::int32_t dropEvent = 0;
    bool dropping = false, dropShop = false;
    friend bool operator==(const DayRows&, const DayRows&) = default;
};

// The test framework uses this to print both sides when a comparison fails. A new member has to be
// added here too, or a difference in it fails without being visible in the message.
std::ostream& operator<<(std::ostream& out, const DayRows& r) {
    out << r.year << "-" << r.month << " day " << r.today << ", event " << r.eventId << (r.eventClaimable ? " claimable" : "")
        << ", season " << r.seasonId << " [";
    for (const auto& q : r.seasonQuests) out << q << " ";
    out << "], passes [";
    for (const auto& p : r.passes) out << p << " ";
    out << "], buffs [";
    for (const auto& b : r.buffs) out << b << "; ";
    return out << "], passion " << r.passionLeft << ", drop event " << r.dropEvent << (r.dropping ? " dropping" : "")
               << (r.dropShop ? " shop" : "");
}

// Reads the user tables and controllers as the last start left them, after its engine has gone. It
// needs a start that loaded the tables: the rows are used without a check for null, and row 0 is
// the single row of each.
DayRows ReadDayRows() {
    DayRows rows;
    const Data::DbUserAttend& attend = *Data::DbUserAttend::Get(0);
    rows.month = attend.CurrentMonth.Value();
    rows.today = attend.Today.Value();
    rows.year = attend.Year;
    const Data::DbUserEventAttend& event = *Data::DbUserEventAttend::Get(0);
    rows.eventId = event.CurrentId.Value();
    rows.eventClaimable = event.CanRewarded.Value();
    const Data::DbUserSeasonPass& season = *Data::DbUserSeasonPass::Get(0);
    rows.seasonId = season.CurrentId.Value();
    for (const auto& [type, value] : season.Quest) {
        // Joins the kind and its count into one string such as "PlayTime=0", so a failure names
        // the quest and the expected lists stay readable.
        rows.seasonQuests.push_back(std::string(Utils::EnumToString(type)) + "=" + std::to_string(value->Value()));
    }
    const Data::DbUserCurrency& wallet = *Data::DbUserCurrency::Get(0);
    // A pass entry holds the currency of its own pass, the shop row's PassType.
    for (const auto& pass : wallet.Pass.Value()) {
        rows.passes.push_back(Utils::EnumToString(static_cast<Data::CurrencyType>(pass->Value()->PassType)));
    }
    // The passes are sorted here, so the expected list has to be in alphabetical order too. The
    // buffs below are not sorted and have to match the wallet's own order.
    std::sort(rows.passes.begin(), rows.passes.end());
    for (const auto& buff : wallet.AdBuff.Value()) {
        const Data::DbUserAdBuff& b = *buff->Value();
        // One string holds the kind, whether the buff runs, and today's uses, such as "GoldBuff
        // off 0". The middle part carries its own spaces.
        rows.buffs.push_back(std::string(Utils::EnumToString(b.AdBuffType)) + (b.IsUsing.Value() ? " on " : " off ") +
                             std::to_string(b.UseCount));
    }
    rows.passionLeft = wallet.PassionLeftTime;
    const Controller::DropEventController& drop = Controller::DropEventController::I();
    rows.dropEvent = drop.CurEvent();
    rows.dropping = drop.CanDrop();
    rows.dropShop = drop.CanUseShop.Value();
    return rows;
}

// Two dates on one folder with the rows expected after each. The second start is a returning
// player, so its rows depend on what the first one stored as well as on the date.
struct DayStepsCase {
    const char* name;
    DateTime first;
    DateTime second;
    DayRows atFirst;
    DayRows atSecond;
};

// Names the case in the framework's output. Without it the framework would fall back on printing
// the bytes of the struct.
void PrintTo(const DayStepsCase& c, std::ostream* out) { *out << c.name; }

class LoadDayStepsTest : public StartupTest, public ::testing::WithParamInterface<DayStepsCase> {};

// Takes the rows by value and returns the sorted copy, so the shared expected rows of a case are
// not changed.
DayRows Sorted(DayRows rows) {
    std::sort(rows.seasonQuests.begin(), rows.seasonQuests.end());
    return rows;
}

TEST_P(LoadDayStepsTest, TheLoadTakesUpTheRunningSeasonEventAndPassesOnEachStartsDate) {
    const DayStepsCase& c = GetParam();
    now_ = c.first;
    ASSERT_TRUE(StartGame().reachedField);
    EXPECT_EQ(Sorted(ReadDayRows()), Sorted(c.atFirst)) << "the new player's start";
    now_ = c.second;
    // The same folder is started again and not reset: the check is that the load itself notices
    // the passed days and takes up the season and the event of the new date.
    ASSERT_TRUE(StartGame().reachedField);
    EXPECT_EQ(Sorted(ReadDayRows()), Sorted(c.atSecond)) << "the start three days later";
}

// Ten in the morning, UTC, well away from midnight, so the date of a case is not in doubt and the
// virtual time of a start cannot carry it into the next day.
DateTime At10(int year, int month, int day) { return {year, month, day, 10, 0, 0, 0, platform::DateTimeKind::Utc}; }

// Written in alphabetical order, because the reader sorts the passes before they are compared.
const std::vector<std::string> kPasses{"LevelPass1", "LevelPass2", "LevelPass3", "LevelPass4", "LevelPass5", "SoulPass",
                                       "StagePass1", "StagePass2", "StagePass3", "StagePass4", "StagePass5"};
const std::vector<std::string> kBuffsOff{"GoldBuff off 0", "GrowthStoneBuff off 0", "HunterSpeedBuff off 0"};
// Written in the order of the game and not of the alphabet. That is all right here, since both
// sides pass through the sorting helper.
const std::vector<std::string> kFreshQuests{"Attend=0",  "PlayTime=0", "MonsterKillCount=0",
                                            "BossKillCount=0", "AdWatch=0", "DungeonClear=0"};

// The values of a row follow the members: month, day, year, attendance event and whether it can be
// claimed, season, quests, passes, buffs, passion time, drop event, dropping, shop open. On
// January 30 the event, season and drop event are 0 and the quests empty, because none is running;
// February 2 takes up number 2 of each.
INSTANTIATE_TEST_SUITE_P(
    Dates, LoadDayStepsTest,
    ::testing::Values(
        DayStepsCase{"InsideTheFirstSeasonAndEventBothTimes", At10(2026, 1, 5), At10(2026, 1, 8),
                     {1, 5, 2026, 1, true, 1, kFreshQuests, kPasses, kBuffsOff, 0, 1, true, true},
                     {1, 8, 2026, 1, true, 1, kFreshQuests, kPasses, kBuffsOff, 0, 1, true, true}},
        DayStepsCase{"OverTheEndOfTheMonthSeasonAndEvent", At10(2026, 1, 30), At10(2026, 2, 2),
                     {1, 30, 2026, 0, false, 0, {}, kPasses, kBuffsOff, 0, 0, false, false},
                     {2, 2, 2026, 2, true, 2, kFreshQuests, kPasses, kBuffsOff, 0, 2, true, true}},
        // Day 26 is past event 1's drop window; day 28 ends its shop at midnight, day 29 is past it.
        DayStepsCase{"TheDropEventsShopOutlastsItsDrops", At10(2026, 1, 26), At10(2026, 1, 29),
                     {1, 26, 2026, 1, true, 1, kFreshQuests, kPasses, kBuffsOff, 0, 1, false, true},
                     {1, 29, 2026, 0, false, 0, {}, kPasses, kBuffsOff, 0, 0, false, false}}),
    [](const ::testing::TestParamInfo<DayStepsCase>& dates) { return std::string(dates.param.name); });

}  // namespace

namespace {

// A player left partial by an interrupted first start of an older build, which kept no local
// records, is made whole.
TEST_F(StartupTest, APartialPlayerIsCompletedOrStartedAgain) {
    // The removed part is put into the condition of a DELETE, so it states which rows are to go.
    // The first case leaves only the equipment row, the second one everything except two tables.
    const struct {
        const char* name;
        const char* removed;  // the rows the kill left unwritten
        const char* loaded;   // the load's line
    } cases[] = {
        {"killed before Info", "table_name <> 'Equipments'",
         "UserDataLoad: a new player; the user tables start from their initial rows"},
        {"killed after Info", "table_name IN ('Ability', 'RankingInfo')",
         "UserDataLoad: the saved player has no row of Ability, RankingInfo; stored from their initial rows"},
    };
    // Opens its own connection for the count and closes it again, so no handle is held while the
    // next start uses the file. Without a result row it gives -1, which cannot be taken for the
    // expected 8.
    const auto rowCount = [this] {
        sqlite3* db = nullptr;
        sqlite3_open((folder_ / "backend.sqlite").c_str(), &db);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM user_rows", -1, &count, nullptr);
        const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        sqlite3_close(db);
        return rows;
    };
    // The first start makes a whole player, the deletion then cuts it back to what an interrupted
    // one would have left, and the second start has to repair it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        ASSERT_TRUE(StartGame().reachedField);
        sqlite3* db = nullptr;
        sqlite3_open((folder_ / "backend.sqlite").c_str(), &db);
        EXPECT_EQ(sqlite3_exec(db, (std::string("DELETE FROM user_rows WHERE ") + c.removed).c_str(), nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        // With the device's records in place the load would not depend on the server's rows.
        // Removing them forces it to look at the rows that are left.
        Managers::FileSave(std::nullopt, &preferences_).DeleteFile();

        const Start repaired = StartGame();
        EXPECT_TRUE(repaired.reachedField);
        EXPECT_NE(std::find(repaired.lines.begin(), repaired.lines.end(), c.loaded), repaired.lines.end());
        EXPECT_EQ(rowCount(), 8);  // the seven parts and the ranking display row
        // A third start shows that the repair was stored and lasts: the player now counts as
        // returning and keeps the id that the repaired start had.
        const Start next = StartGame();
        EXPECT_EQ(next.newPlayer, false);
        EXPECT_EQ(next.gamerId, repaired.gamerId);
    }
}

TEST_F(StartupTest, TheFieldSceneBuildsTheBattleFieldAndStartsTheFirstRun) {
    using Managers::Game::FieldGeometry;
    using Managers::Game::FieldManager;
    const Start start = StartGame([](engine::Engine&) {
        FieldManager& field = Game::BattleField();
        EXPECT_FALSE(field.IsGameOver());
        EXPECT_TRUE(field.IsInit());
        EXPECT_NE(engine::GameObject::Find(FieldManager::kMonsterRootName), nullptr);
        const engine::GameObject* map = field.CurrentMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->Name(), "Chapter1");  // a new player's first stage
        EXPECT_EQ(map->transform().position(), FieldGeometry::kMapPosition);
        const engine::GameObject* fade = engine::GameObject::Find(FieldManager::kFadeName);
        ASSERT_NE(fade, nullptr);
        // Exactly zero is meant: the fade has finished and is not just faint. The object itself
        // stays in the scene for the next change of run.
        EXPECT_EQ(fade->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->transform().position().x, FieldGeometry::kHome.x);

        // The hub holds the field, and the background manager's seam reaches that same run.
        EXPECT_EQ(Managers::Manager::Field(), &field);
        // Asks the same questions through the seam. The final game over is sent through it and
        // then read from the field directly, which shows that both reach one run.
        const auto& run = Managers::Base::FieldRun();
        EXPECT_TRUE(run.Call(&Managers::Base::IFieldRun::IsInit));
        EXPECT_EQ(run.Call(&Managers::Base::IFieldRun::CurField), Data::FieldType::Stage);
        run.Call(&Managers::Base::IFieldRun::GameOver, Utils::GameOverType::StageMove, -1, Data::FieldType::Stage);
        EXPECT_TRUE(field.IsGameOver());
    });
    EXPECT_TRUE(start.reachedField);
}

TEST_F(StartupTest, ThePowerSavingScreenCoversTheBattleGoingOnBeneathAndFollowsItsStageUntilSlidOpen) {
    constexpr int kFiveVirtualMinutes = 5 * 60 * 60;
    // The battle underneath has to win a stage in the time given, and its luck comes from the
    // shared generator. A fixed seed keeps the outcome the same each time.
    engine::Random::Shared().Seed(1);
    const Start start = StartGame([](engine::Engine& engine) {
        Controller::SettingController::I().SetAutoProgress(true);
        Managers::Base::UIManager& ui = *Managers::Manager::UI();
        ui.StartPowerSaving();
        engine.RunFrames(3);
        UIs::UI_PowerSaving* screen = nullptr;
        engine::GameObject* root = ui.Root();
        // The screen is searched among the direct children of the UI root, by its component. The
        // loop stops at the first hit and leaves a null pointer if there is none.
        for (std::size_t i = 0; i < root->childCount() && !screen; ++i) {
            screen = root->GetChild(i)->GetComponent<UIs::UI_PowerSaving>();
        }
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(Controller::PlayController::I().isPowerSave);
        const auto shown = [screen](UIs::UI_PowerSaving::Texts text) {
            return screen->Get<engine::ui::Text>(text)->text;
        };
        const std::string firstStage = Game::BattleField().GetStageName();
        EXPECT_EQ(shown(UIs::UI_PowerSaving::Texts::T_StageNum), firstStage);
        EXPECT_EQ(shown(UIs::UI_PowerSaving::Texts::T_Gold), "0");

        // The battle goes on underneath: kills pay into the tallies and the stage moves on.
        for (int frame = 0; frame < kFiveVirtualMinutes && Game::BattleField().GetStageName() == firstStage; ++frame) {
            engine.RunFrame();
        }
        ASSERT_NE(Game::BattleField().GetStageName(), firstStage);
        // The label follows the stage by itself, so it gets two frames to catch up before it is
        // compared with the field's new name.
        engine.RunFrames(2);
        EXPECT_EQ(shown(UIs::UI_PowerSaving::Texts::T_StageNum), Game::BattleField().GetStageName());
        // A little over three seconds more, in which kills of the running stage have to show in
        // the gold tally.
        engine.RunFrames(200);
        EXPECT_NE(shown(UIs::UI_PowerSaving::Texts::T_Gold), "0");
        // Sets the slider to its end as a finger would, then asks the screen to judge the
        // position. Both steps are needed here: the value alone does not stand for the release of
        // the slider.
        screen->Get<engine::ui::Slider>(UIs::UI_PowerSaving::Sliders::IMG_UnlockSlider)->SetValue(1);
        screen->CheckSlider();
        EXPECT_FALSE(Controller::PlayController::I().isPowerSave);
        EXPECT_FALSE(screen->gameObject().activeInHierarchy());
    });
    EXPECT_TRUE(start.reachedField);
}

TEST_F(StartupTest, TheHubsGuideOpensARegisteredStepUntilItsQuestBecomesClaimable) {
    const Start start = StartGame([](engine::Engine& engine) {
        Managers::Game::GuideManager* guide = Managers::Manager::Guide();
        ASSERT_NE(guide, nullptr);
        engine.RunFrames(3);
        // Asks the guide to look at the current quest now, so the test does not depend on when the
        // game would do it by itself.
        guide->CheckCurQuest();
        // The cast checks the concrete step and not just that some guide is open. The UI manager
        // is then asked for the same object under its base type.
        ASSERT_NE(dynamic_cast<UIs::UI_Guide_17*>(guide->CurGuide()), nullptr) << "the first guide quest's step: raise attack";
        EXPECT_EQ(Managers::Manager::UI()->GetSceneUI<UIs::UI_Guide>(), guide->CurGuide());
        // The quest reaching its goal closes the guide through the quests' own call.
        const Data::DbUserMainQuest& quest = Controller::QuestController::Data();
        // Reports the quest's own kind with its own goal, which makes it claimable whatever the
        // first quest happens to be. The guide is not closed by hand: both places that knew it
        // have to be empty afterwards.
        Controller::QuestController::I().SetQuest(quest.ToDo(), quest.Goal());
        EXPECT_TRUE(quest.CanRewarded());
        EXPECT_EQ(guide->CurGuide(), nullptr);
        EXPECT_EQ(Managers::Manager::UI()->GetSceneUI<UIs::UI_Guide>(), nullptr);
    });
    EXPECT_TRUE(start.reachedField);
}

// A save from before the reset dates were kept counts its resets from the save itself, not from
// the zero date, so its first start does not take a day as passed.
TEST_F(StartupTest, ASaveWithoutResetDatesCountsFromTheSave) {
    // Remembers the time of the first start, as the clock is moved on before the second one. The
    // quest reset date may not lie before it.
    const DateTime saved = now_;
    ASSERT_TRUE(StartGame().reachedField);
    sqlite3* db = nullptr;
    sqlite3_open((folder_ / "backend.sqlite").c_str(), &db);
    // Writes the zero date into two fields of the stored Info columns and leaves the rest of that
    // row as it is. That imitates an older save without inventing a whole one.
    EXPECT_EQ(
        sqlite3_exec(
            db,
            "UPDATE user_rows SET columns_json = json_set(columns_json, '$.questResetDate', '0001-01-01T00:00:00', "
            "'$.currencyResetDate', '0001-01-01T00:00:00') WHERE table_name = 'Info'",
            nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);

    // One hour later on the same day, so no day has really passed between the two starts.
    now_ = now_ + TimeSpan(0, 1, 0, 0);
    const Start second = StartGame();
    ASSERT_TRUE(second.reachedField);
    const Data::Info& info = *Data::UserInfo::saved.info;
    // The quests then stamp the field's start; either way the zero date is gone.
    EXPECT_GE(info.questResetDate, saved);
    // The wallet's day step stamps the start itself, between the login and the field.
    EXPECT_GE(info.currencyResetDate, now_);
    EXPECT_LE(info.currencyResetDate, second.fieldNow);
}

// Every quest kind's state is read from the rules that own it, so a quest chain moving on, or a
// save on any quest, never meets a state nobody answers.
TEST_F(StartupTest, EveryQuestStateAnswersInTheRunningGame) {
    std::vector<std::string> unanswered;
    // The two values that are compared with each other start apart, at -1 and -2. If the callback
    // did not run they would differ, and the test would fail instead of agreeing on nothing.
    std::int32_t levelPoints = -1, levelPointUse = -2, adBefore = -1, adAfter = -1;
    ASSERT_TRUE(StartGame([&](engine::Engine&) {
                    Controller::QuestController& quests = Controller::QuestController::I();
                    for (const auto& kind : Utils::EnumMembers<Data::QuestType>()) {
                        // A kind without an owner shows itself as a logic error. The messages are
                        // collected, so one run names all unanswered kinds and does not stop at
                        // the first; an exception of another type would still leave the callback.
                        try {
                            quests.GetInitQuestCount(kind.value);
                        } catch (const std::logic_error& error) {
                            unanswered.push_back(error.what());
                        }
                    }
                    levelPoints = quests.GetInitQuestCount(Data::QuestType::CheckLevelPoint);
                    levelPointUse = Controller::LevelController::I().GetTotalLevelPointUse();
                    adBefore = quests.GetInitQuestCount(Data::QuestType::CheckBuffAdWatch);
                    Data::CurrencyRules().Call(&Data::ICurrencyRules::GetReward, Data::CurrencyType::AdSkip,
                                               platform::BigInteger(1), 0, false);
                    // The same question is asked a second time after the reward. The step from 0
                    // to 1 shows that the answer is computed when asked for and not kept from
                    // before.
                    adAfter = quests.GetInitQuestCount(Data::QuestType::CheckBuffAdWatch);
                }).reachedField);
    EXPECT_EQ(unanswered, std::vector<std::string>{});
    EXPECT_EQ(levelPoints, levelPointUse);
    // The ad-removal item counts as a running ad buff.
    EXPECT_EQ(adBefore, 0);
    EXPECT_EQ(adAfter, 1);
}


// --- Saves: the local save's day change and play time, the server write, the load's choice ---

std::string& Gold() {
    // One string shared by all calls: each call refreshes it and returns a reference to it. A
    // caller that wants to compare two moments has to copy the text in between. It needs a running
    // game, since it reads the live wallet.
    static std::string text;
    text = Data::LiveRow<Data::DbUserCurrency>("DbUserCurrency").Money.at(Data::CurrencyType::Gold).Value().ToString();
    return text;
}

// Changes the live wallet only and does not save. The tests below use that to hold one amount on
// the server and another on the device.
void SetGold(std::int64_t amount) {
    Data::LiveRow<Data::DbUserCurrency>("DbUserCurrency").Money.at(Data::CurrencyType::Gold).SetValue(
        platform::BigInteger(amount));
}

// The first column of every row the query gives, read from the game's store between starts or
// beside the running one.
class StoreQuery {
public:
    // Opens a connection of its own, which may stand beside the one the running game holds on the
    // same file.
    explicit StoreQuery(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~StoreQuery() { sqlite3_close(db_); }
    // The object owns the database handle and closes it in its destructor. A copy would close the
    // same handle a second time.
    StoreQuery(const StoreQuery&) = delete;
    StoreQuery& operator=(const StoreQuery&) = delete;

    // Reads the first column of the result in the order of the query. A NULL becomes an empty
    // string, and a query without rows gives an empty list.
    Lines Column(const std::string& sql) {
        Lines values;
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &read, nullptr);
        while (sqlite3_step(read) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(read, 0);
            // Copied at once: the text belongs to the statement and is no longer valid after the
            // next step or the finalize.
            values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        sqlite3_finalize(read);
        return values;
    }
    // Tells whether the statement ran without an error. A DELETE or UPDATE that finds no matching
    // row also counts as a success.
    bool Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
};

// Counts the day changes handed to the day-change manager.
class DayCounts final : public Utils::IDayDiffChecker {
public:
    // Notes the number of days and ignores the date. A save on the same day is expected to arrive
    // too, as a 0, so the list shows how many saves handed something on.
    void HandleDayDiff(DateTime, int dayDiff) override { counts.push_back(dayDiff); }
    std::vector<int> counts;
};

// A day change is handed on by the first save after it only, and each save adds the time played
// since the last one, less the time away.
TEST_F(StartupTest, TheDayChangeIsHandedOnOnceAndPlayTimeCountsTheTimePlayed) {
    DayCounts days;
    TimeSpan firstAdded, secondAdded, expected, played, playedBeforeWrite, writeAdded;
    ASSERT_TRUE(StartGame([&](engine::Engine& engine) {
                    Managers::BackendSave& save = running_.startup->save();
                    // The manager gets the plain address of a local object. It is taken off again
                    // at the end of the callback, and the object stands outside the start, so it
                    // exists for as long as it is registered.
                    Managers::Manager::DayDiff()->Add(&days);
                    const DateTime clock = ServerClock::Now();
                    // The last save the evening before, ten minutes of it spent in the background.
                    const DateTime lastSave = clock - TimeSpan(0, 10, 0, 0);
                    // The field runs a little after 09:00 on the first day, so a last save ten
                    // hours earlier falls on the evening before: one day change. Of the ten hours
                    // ten minutes were spent away, which leaves 9 h 50 min to be added as play
                    // time.
                    save.SetLastUpdatedTime(lastSave);
                    save.SetBackgroundTime(TimeSpan(0, 0, 10, 0));
                    expected = (clock - lastSave) - TimeSpan(0, 0, 10, 0);
                    TimeSpan before = Data::UserInfo::saved.info->playTime;
                    // The play time is measured as a difference around this call, because the
                    // player already has some from the start-up.
                    save.ForceSave(FORCESAVE::QUEST_REWARD);
                    firstAdded = Data::UserInfo::saved.info->playTime - before;
                    // 150 frames are two and a half virtual seconds. The next save has to add just
                    // that and not the ten hours again, which shows that the first one moved the
                    // time of the last save forward.
                    for (int frame = 0; frame < 150; ++frame) engine.RunFrame();
                    played = ServerClock::Now() - clock;
                    before = Data::UserInfo::saved.info->playTime;
                    save.ForceSave(FORCESAVE::QUEST_REWARD);
                    secondAdded = Data::UserInfo::saved.info->playTime - before;
                    // A server write right after adds only the time since that local save.
                    const DateTime secondSave = ServerClock::Now();
                    for (int frame = 0; frame < 150; ++frame) engine.RunFrame();
                    playedBeforeWrite = ServerClock::Now() - secondSave;
                    before = Data::UserInfo::saved.info->playTime;
                    // The server write goes through the same accounting, but starts from the local
                    // save before it. If both counted from one common point, the time between
                    // would be added twice.
                    ASSERT_TRUE(save.WriteBackend());
                    writeAdded = Data::UserInfo::saved.info->playTime - before;
                    Managers::Manager::DayDiff()->Remove(&days);
                }).reachedField);
    // Three saves gave three calls. Only the first one saw a new day; the later two, one of them
    // the server write, handed on 0.
    EXPECT_EQ(days.counts, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(firstAdded, expected);
    EXPECT_GT(played, TimeSpan());
    EXPECT_EQ(secondAdded, played);
    EXPECT_EQ(writeAdded, playedBeforeWrite);
}

TEST_F(StartupTest, ASaveWhileTheTablesAreLoadingIsRefusedAndWritesNothing) {
    errorsExpected_ = true;
    std::string recordBefore, recordAfter;
    bool followedUp = false, serverAnswered = false;
    const Start start = StartGame([&](engine::Engine& engine) {
        Managers::BackendSave& save = running_.startup->save();
        recordBefore = engine::PlayerPrefs::GetString(std::string(Managers::FileSave::savedKeyInfo));
        // Puts the save back into the state it has during a load, while the game runs on. The
        // frames after it let the game's own timers try a save, which must not change the record
        // either.
        save.BeginLoad();
        for (int frame = 0; frame < 60; ++frame) engine.RunFrame();
        save.ForceSave(FORCESAVE::SUMMON, [&] { followedUp = true; });
        // Both calls take a callback that must not run. A refused save reports no success to its
        // caller, and the record compared below stays as it was.
        save.SaveBackend([&](bool) { serverAnswered = true; });
        recordAfter = engine::PlayerPrefs::GetString(std::string(Managers::FileSave::savedKeyInfo));
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_FALSE(recordBefore.empty());
    EXPECT_EQ(recordAfter, recordBefore);
    EXPECT_FALSE(followedUp);
    EXPECT_FALSE(serverAnswered);
    EXPECT_NE(std::find(start.allLines.begin(), start.allLines.end(),
                        ">>>>>>>> [저장시도] : SUMMON refused: the user data is still loading; nothing was saved"),
              start.allLines.end());
}

// The server write: one transaction of the seven tables; when a row it needs is gone, every
// row written at once, never a second row; when that fails too, nothing of it is written.
TEST_F(StartupTest, TheServerWriteLeavesOneWholeRowPerTableOrNothing) {
    const struct {
        const char* name;
        bool relicRowGone;   // the transaction fails at its third entry
        bool insertsFail;    // the fallback is refused too
        bool written;
    } cases[] = {
        {"the transaction", false, false, true},
        {"a row missing half-way", true, false, true},
        {"the fallback refused too", true, true, false},
    };
    errorsExpected_ = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        std::optional<bool> ok;
        Lines timesBefore, timesAfter, rowsPerTable;
        std::string toast;
        float toastSpeed = 0;
        const Start start = StartGame([&](engine::Engine&) {
            StoreQuery store(folder_ / "backend.sqlite");
            if (c.relicRowGone) {
                ASSERT_TRUE(store.Exec("DELETE FROM user_rows WHERE table_name = 'Relic'"));
            }
            // Joins table and time into one text per row. It is taken after the row was removed,
            // so when nothing is written the two lists agree, the missing row included.
            timesBefore = store.Column("SELECT table_name || ' ' || updated_at FROM user_rows ORDER BY table_name");
            if (c.insertsFail) {
                // Refuses the next insert in the channel, below the save. The transaction has
                // already failed on the missing row, so the insert is the fallback, and with both
                // gone nothing may be written.
                running_.channel->FailNext("insertRows", platform::backend::ServiceReply::Fail(503, "", "unavailable"));
            }
            // Moves the server's clock in the middle of the run to 09:05. Rows written from now on
            // can be told from those of the login by their time.
            now_ = now_ + TimeSpan(0, 0, 5, 0);
            SetGold(4321);
            ok = running_.startup->save().WriteBackend();
            timesAfter = store.Column("SELECT table_name || ' ' || updated_at FROM user_rows ORDER BY table_name");
            rowsPerTable = store.Column("SELECT table_name || ' ' || count(*) FROM user_rows GROUP BY table_name");
            // The toast is looked up by name, since it exists only if a write failed. In the other
            // cases its text stays empty and is not compared.
            if (engine::GameObject* shown = engine::GameObject::Find("UI_Toast")) {
                toast = shown->FindInChildren("T_Toast")->GetComponent<engine::ui::Text>()->text;
                toastSpeed = shown->GetComponent<engine::Animator>()->speed;
            }
        });
        ASSERT_TRUE(start.reachedField);
        EXPECT_EQ(ok, c.written);
        // Starts with a space so that it can be appended to a table name, giving for example "Info
        // 2024-05-06T09:05:00.000Z" as the query above returns it.
        const std::string later = " 2024-05-06T09:05:00.000Z";
        if (c.written) {
            // Seven tables written together; the ranking row too when every row was written again.
            for (const auto& table : {"Ability", "Currency", "Equipments", "Info", "RankingPlayerDisplayInfo", "Records",
                                      "Relic"}) {
                EXPECT_NE(std::find(timesAfter.begin(), timesAfter.end(), table + later), timesAfter.end()) << table;
            }
            // The ranking row is not part of the transaction. It carries the new time only in the
            // case where the fallback wrote every row, so it tells the two ways of writing apart.
            EXPECT_EQ(std::count(timesAfter.begin(), timesAfter.end(), "RankingInfo" + later), c.relicRowGone ? 1 : 0);
            EXPECT_EQ(rowsPerTable, (Lines{"Ability 1", "Currency 1", "Equipments 1", "Info 1", "RankingInfo 1",
                                           "RankingPlayerDisplayInfo 1", "Records 1", "Relic 1"}));
        } else {
            // The whole list of times is unchanged: no table was written part of the way before
            // the failure, and the removed row did not come back.
            EXPECT_EQ(timesAfter, timesBefore);
            EXPECT_EQ(toast, "Saving to the server failed. Please try again later.");
            EXPECT_FLOAT_EQ(toastSpeed, 0.1f) << "the failed write's toast stays ten times longer";
        }
    }
}

// The leaderboards follow a server write only when the ranking row's key is one the service
// gave: longer than 20 characters.
TEST_F(StartupTest, TheLeaderboardsArePushedOnlyForARealRankingRowKey) {
    // The key is a function of the row's own key, because the service makes that key during the
    // start and the test cannot know it beforehand.
    const struct {
        const char* name;
        std::function<std::optional<std::string>(const std::string&)> key;  // from the row's own key
        int boards;
    } cases[] = {
        {"the row's own key", [](const std::string& own) { return own; }, 3},
        {"twenty characters", [](const std::string& own) { return own.substr(0, 20); }, 0},
        {"none", [](const std::string&) { return std::nullopt; }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        std::string own;
        std::optional<bool> saved;
        Lines entries;
        ASSERT_TRUE(StartGame([&](engine::Engine& engine) {
                        own = Data::UserInfo::saved.rank.value_or(Data::RankData{}).inDate.value_or("");
                        // Replaces the key in the loaded user data before the save. The store
                        // keeps its row; what changes is what the save believes the key to be.
                        Data::UserInfo::saved.rank->inDate = c.key(own);
                        running_.startup->save().SaveBackend([&](bool ok) { saved = ok; });
                        (void)engine;
                        // Read right after the save within the same callback, with no frame
                        // between. The connection is a temporary that closes at the end of the
                        // statement.
                        entries = StoreQuery(folder_ / "backend.sqlite").Column("SELECT board FROM board_entries ORDER BY board");
                    }).reachedField);
        // Shows that the first case really has a key above the limit. The second cuts the same key
        // to exactly 20 characters, which is just too short, so the limit is tested from both
        // sides.
        EXPECT_GT(own.size(), 20u);
        EXPECT_EQ(saved, true);
        EXPECT_EQ(static_cast<int>(entries.size()), c.boards);
    }
}

// Where a returning player's data comes from: the device's records, unless the server's rows
// were written after them; the server's rows when the device has none; nothing at all, and no
// save, when the server cannot be read.
TEST_F(StartupTest, TheLoadTakesTheNewerOfTheLocalRecordsAndTheServerRows) {
    const struct {
        const char* name;
        bool dropLocal;        // the device's records are gone before the second start
        bool serverRowsLater;  // another device wrote the server's rows after this one's last save
        bool readFails;
        std::optional<bool> fromLocal;
        const char* gold;  // after the second start; the server holds 555, the device 777
    } cases[] = {
        {"local records present", false, false, false, true, "777"},
        {"no local records", true, false, false, false, "555"},
        {"stale local records", false, true, false, false, "555"},
        {"the server cannot be read", false, false, true, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        errorsExpected_ = c.readFails;
        std::string localInfo;
        ASSERT_TRUE(StartGame([&](engine::Engine&) {
                        // Sets up two different amounts: 555 goes to the server, then 777 goes
                        // into the device's records alone. The amount found by the second start
                        // tells which of the two it loaded.
                        SetGold(555);
                        ASSERT_TRUE(running_.startup->save().WriteBackend());
                        SetGold(777);
                        running_.startup->save().ForceSave(FORCESAVE::PURCHASE);
                        localInfo = engine::PlayerPrefs::GetString(std::string(Managers::FileSave::savedKeyInfo));
                    }).reachedField);
        if (c.dropLocal) Managers::FileSave(std::nullopt, &preferences_).DeleteFile();
        if (c.serverRowsLater) {
            // The device saved at about 09:00 and the next start is at 11:00, so a time of 10:00
            // makes the server's rows the newer ones. Their content stays at 555.
            ASSERT_TRUE(StoreQuery(folder_ / "backend.sqlite")
                            .Exec("UPDATE user_rows SET updated_at = '2024-05-06T10:00:00.000Z'"));
        }
        now_ = DateTime{2024, 5, 6, 11, 0, 0, 0, platform::DateTimeKind::Utc};
        if (c.readFails) {
            // The channel comes into being within the start, so the failures have to be planted by
            // the hook that runs before the first scene. Twenty of them leave room for repeated
            // attempts by the login.
            beforeStart_ = [this] {
                running_.channel->FailNext("getMyData", platform::backend::ServiceReply::Fail(503, "", "unavailable"), 20);
            };
        }
        std::string gold;
        std::optional<bool> fromLocal;
        const Start second = StartGame([&](engine::Engine&) {
            // The named player back after two hours is also paid for the time away: that is not loaded.
            platform::BigInteger loaded(std::stoll(Gold()));
            // The popup may be missing, in which case nothing is taken off. Otherwise its gold
            // entries are subtracted, which leaves the amount that was loaded before the payment
            // for the two hours.
            if (const auto* away = Managers::Manager::UI()->GetPopupUI<UIs::UI_OfflineReward>()) {
                for (const Data::DbRewardBig& reward : away->Rewards()) {
                    if (reward.currencyType == Data::CurrencyType::Gold) loaded = loaded - reward.count;
                }
            }
            gold = loaded.ToString();
            fromLocal = running_.startup->userData().FromLocalRecords();
        });
        // The hook would otherwise stay for the next case and make its reads fail too.
        beforeStart_ = {};
        EXPECT_EQ(second.reachedField, !c.readFails);
        // In the case that cannot read the server the field is not reached and the callback does
        // not run, so the amount stays empty and the source unset. The expected values of that
        // case say just that.
        EXPECT_EQ(gold, c.gold);
        EXPECT_EQ(fromLocal, c.fromLocal);
        if (c.readFails) {
            EXPECT_TRUE(second.loginStopped);
            EXPECT_EQ(second.written, Lines{});
            // A login that failed to read the server must leave the device's own records exactly
            // as the last save wrote them.
            EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(Managers::FileSave::savedKeyInfo)), localInfo);
        }
    }
}

TEST_F(StartupTest, TheKillsOfTheFirstRunFillTheHudsRewardLog) {
    std::vector<std::string> shown;
    ASSERT_TRUE(StartGame([&](engine::Engine& engine) {
                    // The power-saving screen would start by itself after a while. It is switched
                    // off so that the run is watched on the normal HUD.
                    Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsAutoPowerSaving.SetValue(false);
                    UIs::UI_RewardLog* log = Managers::Manager::UI()->RewardLog<UIs::UI_RewardLog>();
                    ASSERT_NE(log, nullptr);
                    // Waits for two lines, for one virtual minute at most. The check after the
                    // start fails if the limit was reached first.
                    for (int frame = 0; frame < 60 * 60 && log->LineCount() < 2; ++frame) engine.RunFrame();
                    for (std::size_t i = 0; i < log->LineCount(); ++i) {
                        // Goes through the line's own object and reads the text component, so it
                        // tests what the player sees and not what was handed to the log.
                        shown.push_back(log->Line(i)->gameObject().FindChild("T_GetItemInfo")
                                            ->GetComponent<engine::ui::Text>()->text);
                    }
                }).reachedField);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_TRUE(std::ranges::any_of(shown, [](const std::string& line) { return line.starts_with("Gold(+"); }))
        << shown.front();
}

TEST_F(StartupTest, ADungeonClearsRewardToastStartsTheNextRunWhenItIsTouchedAway) {
    ASSERT_TRUE(StartGame([&](engine::Engine& engine) {
                    Managers::Game::FieldManager& field = Game::BattleField();
                    // A run that ended with no restart of its own, as a dungeon clear does.
                    field.GameOver(Utils::GameOverType::StageMove, -1, Data::FieldType::Stage);
                    Game::ShowRewardToast(210216,
                                          {Data::DbReward(Data::CurrencyType::Dia, 10, 0),
                                           Data::DbReward(Data::CurrencyType::Weapon, 1, 3),
                                           Data::DbReward(Data::CurrencyType::Gold, 125000, 0)},
                                          true);
                    // Three seconds without a touch. The run has to stay over all that time, so
                    // the next one is started by the touch and not by a timer.
                    for (int frame = 0; frame < 3 * 60; ++frame) engine.RunFrame();
                    EXPECT_TRUE(field.IsGameOver());
                    engine::GameObject* toast = engine::GameObject::Find("UI_RewardToast");
                    ASSERT_NE(toast, nullptr);
                    EXPECT_EQ(toast->FindChild("SafeArea/IMG_TitleBand/T_RewardInfo")
                                  ->GetComponent<engine::ui::Text>()->text,
                              "Dungeon cleared");
                    // Drawn over the field, its cell on the screen; IDLE_NOTICE_SCREENSHOT keeps the frame.
                    DrawFrame(engine, std::getenv("IDLE_NOTICE_SCREENSHOT"));
                    // Only the centre of the first cell is checked against the screen. It needs
                    // the frames above, in which the toast has been laid out.
                    const engine::Vector2 cell = engine::ui::ScreenCentre(*toast->FindChild("SafeArea/Rewards/UI_RewardToast_Item"));
                    EXPECT_GT(cell.x, 0);
                    EXPECT_LT(cell.x, engine::Screen::width());
                    EXPECT_GT(cell.y, 0);
                    EXPECT_LT(cell.y, engine::Screen::height());
                    engine::ui::PointerEventData touch;
                    // A click on the dimmed backdrop, delivered to the handler bound there. Within
                    // the same call the toast hides itself and the next run starts, so no frame is
                    // run before the checks.
                    toast->FindChild("IMG_Dimmed")->GetComponent<UIBases::UI_EventHandler>()->OnPointerClick(touch);
                    EXPECT_FALSE(toast->activeSelf());
                    EXPECT_FALSE(field.IsGameOver());
                }).reachedField);
}

TEST_F(StartupTest, TheAwakeningToastShowsOverTheFieldWithItsStarsOnTheScreen) {
    ASSERT_TRUE(StartGame([&](engine::Engine& engine) {
                    auto* toast = Managers::Manager::UI()->ShowSingleUI<UIs::UI_AwakeningToast>();
                    ASSERT_NE(toast, nullptr);
                    const Data::DbWeapon& sword = *Data::DbWeapon::Get(1);
                    // Fills the toast with the picture, name and grade of a real weapon row, so
                    // the sprite has to be loadable as in the game.
                    toast->SetInfo(Managers::Manager::Resource()->Load<engine::Sprite>(sword.Resource),
                                   Utils::LocalString::Get(sword.NameId), 3, 20, 30, sword.Grade, "Attack +5%");
                    engine.RunFrames(10);
                    DrawFrame(engine, std::getenv("IDLE_AWAKENING_SCREENSHOT"));
                    for (const char* star : {"IMG_Stars1", "IMG_Stars3"}) {
                        const engine::Vector2 at = engine::ui::ScreenCentre(*toast->gameObject().FindChild(
                            std::string(UIs::UI_AwakeningToast::kStarPath) + "/" + star));
                        EXPECT_GT(at.x, 0);
                        EXPECT_LT(at.x, engine::Screen::width());
                        EXPECT_GT(at.y, 0);
                        EXPECT_LT(at.y, engine::Screen::height());
                    }
                }).reachedField);
}

// The backend's error toast, the wallet's toasts and the power rise reach the HUD's overlays.
TEST_F(StartupTest, TheNoticesOfTheRulesAndTheBackendShowOnTheHudsToasts) {
    std::vector<std::string> toasts;
    std::string power, rise;
    // Reads a text from a named overlay, or gives "none" when the overlay does not exist. A notice
    // that did not come up then shows in the comparison and does not crash the test.
    const auto line = [](const char* overlay, const char* child) {
        engine::GameObject* shown = engine::GameObject::Find(overlay);
        return shown ? shown->FindInChildren(child)->GetComponent<engine::ui::Text>()->text : std::string("none");
    };
    const Start start = StartGame([&](engine::Engine&) {
        Managers::ErrorToast().Call(&Managers::IErrorToast::Show, 200044);
        // Read at once, because the wallet's toast below uses the same overlay and replaces the
        // text.
        toasts.push_back(line("UI_Toast", "T_Toast"));
        Controller::WalletParts::Screens().ShowToast(210203);
        toasts.push_back(line("UI_Toast", "T_Toast"));
        // Power and rise are formatted differently: 1,234,567 is cut, not rounded, to "1,234K",
        // while 1,500 is small enough to be shown in full as "(+1,500)".
        Controller::StatRules::PowerToast().Set(platform::BigInteger(1'234'567), platform::BigInteger(1'500));
        power = line("UI_PowerToast", "T_Power");
        rise = line("UI_PowerToast", "T_AddPower");
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_EQ(toasts, (Lines{"The nickname does not match.", "Coming in a later update."}));
    EXPECT_EQ(power, "1,234K");
    EXPECT_EQ(rise, "(+1,500)");
}

// A confirmation, a toast and the power toast drawn over the field, their controls on the screen.
TEST_F(StartupTest, TheToastsAndTheConfirmationDrawOverTheFieldInsideTheScreen) {
    const Start start = StartGame([&](engine::Engine& engine) {
        Managers::Base::UIManager& ui = *Managers::Manager::UI();
        ui.ShowPopupUI<UIs::UI_DefaultPopup>()->Set(200044, [] {});
        UIs::ShowToast(210203);
        Controller::StatRules::PowerToast().Set(platform::BigInteger(1'234'567), platform::BigInteger(1'500));
        // Past the field's own fade from black.
        engine.RunFrames(40);
        // IDLE_WIDGETS_SCREENSHOT names a file to keep the drawn frame in, with its texts in their fonts.
        DrawFrame(engine, std::getenv("IDLE_WIDGETS_SCREENSHOT"));
        // Names the controls of three different overlays in one call. They are shown together on
        // purpose, as they can meet on the field.
        AppTest::ExpectInsideScreen(nullptr, {"B_Yes", "B_No", "T_Toast", "T_Power", "T_AddPower"});
    });
    ASSERT_TRUE(start.reachedField);
}

// The settings popup, the language picker, the account popup and the rename drawn over the field,
// each on its own, their controls on the screen.
TEST_F(StartupTest, TheSettingsAndNicknamePopupsDrawInsideTheScreen) {
    // One popup of the list: the name used in messages and for the picture file, how to open it,
    // and the controls that must lie on the screen.
    struct Shown {
        std::string name;
        std::function<void()> open;
        std::vector<const char*> controls;
    };
    const Start start = StartGame([&](engine::Engine& engine) {
        Managers::Base::UIManager& ui = *Managers::Manager::UI();
        const std::vector<Shown> popups{
            {"setting",
             [&] { ui.ShowPopupUI<UIs::UI_Setting>(); },
             {"B_BGMToggle", "B_NightPushAlarmToggle", "I_CouponInputField", "B_UseCoupon", "B_Copy", "T_Id", "B_Save",
              "B_Languages", "B_Privacy", "B_Account", "T_AppVersion"}},
            {"language", [&] { ui.ShowPopupUI<UIs::UI_LanguageSet>(); }, {"B_Language0", "B_Language7"}},
            {"account", [] { UIs::ShowAccountSetting(); }, {"B_SignInWithApple", "B_Save", "B_DeleteAccount"}},
            {"nickname", [] { UIs::ShowNickname(false); }, {"InputField_Nickname", "B_Change", "T_Cost"}},
            {"first naming", [] { UIs::ShowNickname(true); }, {"InputField_Nickname", "B_Confirm", "T_Info"}},
            {"naming card", [&] { ui.ShowSceneUI<UIs::UI_NicknameIDCard>(); }, {"T_Nickname"}},
        };
        // Past the field's own fade from black.
        engine.RunFrames(40);
        // IDLE_SETTINGS_SCREENSHOTS names a folder to keep each drawn frame in, with its texts in their fonts.
        const char* keep = std::getenv("IDLE_SETTINGS_SCREENSHOTS");
        for (const Shown& popup : popups) {
            SCOPED_TRACE(popup.name);
            popup.open();
            engine.RunFrames(2);
            // Built in every case but used only if a folder was given. The string has to live
            // until the draw call is done, as that call gets a pointer into it.
            const std::string file = keep ? std::string(keep) + "/" + popup.name + ".png" : std::string();
            DrawFrame(engine, keep ? file.c_str() : nullptr);
            for (const char* control : popup.controls) AppTest::ExpectInsideScreen(nullptr, {control});
            // The first naming closes only once named.
            ui.CanClosePopup = true;
            // Closed after each round so that the next popup stands alone. Permission to close has
            // to be given first, since a popup that refused would stay open beneath the next one.
            ui.CloseAllPopupUI(false);
            engine.RunFrames(1);
        }
    });
    ASSERT_TRUE(start.reachedField);
}

// The account popup's log-out, confirmed on the field, ends the game: there is no login screen.
TEST_F(StartupTest, ALogOutFromTheAccountPopupOnTheFieldEndsTheGame) {
    // Both flags start at the wrong value, so the test passes only if the callback really saw the
    // game running before the confirmation and ending after it.
    bool quitBefore = true, quitAfter = false;
    const Start start = StartGame([&](engine::Engine& engine) {
        // A guest has no log-out: as an account signed in with a provider.
        Controller::SettingController::Data().IsGuest.SetValue(false);
        UIs::UI_AccountSetting* popup = UIs::ShowAccountSetting();
        ASSERT_NE(popup, nullptr);
        // Calls the bound click handler directly, past the hit test. The control needs such a
        // handler; one without it would be used as a null pointer.
        const auto click = [](engine::GameObject* control) {
            engine::ui::PointerEventData data;
            control->GetComponent<UIBases::UI_EventHandler>()->OnClickHandler.Invoke(data);
        };
        ASSERT_TRUE(popup->Get<engine::GameObject>(UIs::UI_AccountSetting::GameObjects::B_Logout)->activeSelf());
        click(popup->Get<engine::GameObject>(UIs::UI_AccountSetting::GameObjects::B_Logout));
        engine.RunFrames(2);
        quitBefore = engine.quitRequested();
        // The confirmation has a button with the same name as the one in the account popup, so it
        // is searched beneath the confirmation's own object. The first button alone must not end
        // the game.
        click(popup->gameObject().FindInChildren("UI_Logout")->FindInChildren("B_Logout"));
        engine.RunFrames(5);
        quitAfter = engine.quitRequested();
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_FALSE(quitBefore);
    EXPECT_TRUE(quitAfter);
}

// The back key on the field: with no popup to close it asks before quitting; the backdrop, no and
// the back key itself only close the question, and yes saves locally for the exit and ends the game.
TEST_F(StartupTest, TheBackKeyOnTheFieldAsksBeforeTheGameEnds) {
    // What one step left on the screen: whether the question is open, how many popups there are,
    // and whether the game was asked to end.
    struct Seen {
        bool shown = false;
        int popups = 0;
        bool quit = false;
    };
    std::vector<std::pair<std::string, Seen>> seen;
    const Start start = StartGame([&](engine::Engine& engine) {
        Managers::Base::UIManager& ui = *Managers::Manager::UI();
        // Takes a snapshot under the name of the step. The comparison comes after the start, so
        // one wrong step does not keep the later ones from being recorded.
        const auto look = [&](std::string step) {
            seen.emplace_back(std::move(step), Seen{ui.GetPopupUI<UIs::UI_Quit>() != nullptr, ui.PopupCount(),
                                                    engine.quitRequested()});
        };
        // Presses and releases the key with a frame for each, as the game looks at its keys frame
        // by frame. Without the release the next press would not be a new one.
        const auto back = [&engine] {
            engine::ui::EventSystem::current()->KeyDown(engine::ui::KeyCode::Escape);
            engine.RunFrames(1);
            engine::ui::EventSystem::current()->KeyUp(engine::ui::KeyCode::Escape);
            engine.RunFrames(1);
        };
        const auto tap = [&](UIs::UI_Quit::GameObjects control) {
            UIs::UI_Quit* quit = ui.GetPopupUI<UIs::UI_Quit>();
            // The assertion leaves this helper only, not the whole callback. The snapshots after
            // it still run and show the difference.
            ASSERT_NE(quit, nullptr);
            auto* handler = quit->Get<engine::GameObject>(control)->GetComponent<UIBases::UI_EventHandler>();
            ASSERT_NE(handler, nullptr);
            engine::ui::PointerEventData data;
            handler->OnClickHandler.Invoke(data);
            engine.RunFrames(2);
        };
        look("field");
        back();
        look("back");
        // IDLE_QUIT_SCREENSHOT names a file to keep the drawn question in.
        DrawFrame(engine, std::getenv("IDLE_QUIT_SCREENSHOT"));
        // The same key that opened the question closes it, so the popup count goes from 1 back to
        // 0 and the game goes on.
        back();
        look("back again");
        for (const auto& [step, control] : {std::pair{"no", UIs::UI_Quit::GameObjects::B_No},
                                            std::pair{"backdrop", UIs::UI_Quit::GameObjects::IMG_Dimmed}}) {
            back();
            tap(control);
            look(step);
        }
        // A popup that refuses closing (the first naming does) still lets the question open and close.
        ui.ShowPopupUI<UIs::UI_DefaultPopup>()->Set(900211, [] {});
        // From here the popup beneath refuses to close. The question still opens on top of it,
        // which makes two popups, and the next back key takes away the question alone and leaves
        // one.
        ui.CanClosePopup = false;
        back();
        look("back over a blocking popup");
        back();
        look("back on the question over a blocking popup");
        // Clears the blocking popup, so the last step starts from an empty field. The final
        // snapshot then counts the question as the one popup.
        ui.CanClosePopup = true;
        ui.ClosePopupUI();
        back();
        tap(UIs::UI_Quit::GameObjects::B_Yes);
        look("yes");
        // As main() does once the frames end.
        running_.startup->SaveOnExit();
    });
    ASSERT_TRUE(start.reachedField);
    const std::vector<std::pair<std::string, Seen>> expected{
        {"field", {false, 0, false}},
        {"back", {true, 1, false}},
        {"back again", {false, 0, false}},
        {"no", {false, 0, false}},
        {"backdrop", {false, 0, false}},
        {"back over a blocking popup", {true, 2, false}},
        {"back on the question over a blocking popup", {false, 1, false}},
        {"yes", {true, 1, true}},
    };
    // The loop uses one index for both lists, so their lengths have to agree before it starts.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].first);
        EXPECT_EQ(seen[i].second.shown, expected[i].second.shown) << seen[i].first;
        EXPECT_EQ(seen[i].second.popups, expected[i].second.popups) << seen[i].first;
        EXPECT_EQ(seen[i].second.quit, expected[i].second.quit) << seen[i].first;
    }
    // The yes saves, and the game's own end save after it finds the exit saved.
    EXPECT_EQ(std::count(start.allLines.begin(), start.allLines.end(), ">>>>>>>> [저장시도] : EXIT"), 1);
}

}  // namespace

// The stage results and the stage move in the running game.
namespace {

// True if an object of that name exists and neither it nor a parent is switched off. An overlay
// that was not made yet and one that is hidden give the same answer.
bool Showing(const char* overlay) {
    const engine::GameObject* go = engine::GameObject::Find(overlay);
    return go && go->activeInHierarchy();
}

void RunSeconds(engine::Engine& engine, float seconds) {
    // Measures by the engine's game time and not by frames. The run goes on until the time is
    // reached, so it may overshoot by up to one frame; the tests keep their moments well apart
    // from the limits they check.
    const double end = engine::Time::time() + seconds;
    while (engine::Time::time() < end) engine.RunFrame();
}

// Fetches the live row anew on each call, so it must not be used before the tables are loaded.
Data::DbUserLevel& Ladder() { return Data::LiveRow<Data::DbUserLevel>("DbUserLevel"); }

// The ladder between runs on the given stage, with the given best stage.
void PutOnStage(std::int32_t stage, std::int32_t maxStage) {
    // Ends the running game first, with no restart of its own, so no run is under way while the
    // stage is changed beneath it. The stage counts as cleared when the best one is at least as
    // high: (2, 1) makes a first attempt, (21, 25) a repeated one. The test starts the next run
    // itself.
    Managers::Game::FieldManager& field = Game::BattleField();
    field.GameOver(Utils::GameOverType::StageMove, -1, Data::FieldType::Stage);
    Ladder().MaxStage.SetValue(maxStage);
    Ladder().Stage.SetValue(stage);
    Ladder().IsStageClear.SetValue(maxStage >= stage);
}

// The field shows the HUD's skill bar: with auto skill on an equipped skill fires by itself, the
// field's game over stops every slot and the next run leaves them ready again.
TEST_F(StartupTest, TheFieldsSkillBarFiresAnEquippedSkillByItselfAndStopsAtAGameOver) {
    // One virtual minute, for each of the two waiting loops. It hides the fixture's limit of the
    // same name for this test.
    constexpr int kFrameLimit = 60 * 60;
    bool shown = false, fired = false, stopped = false, readyAgain = false;
    ASSERT_TRUE(StartGame([&](engine::Engine& engine) {
                    Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsAutoPowerSaving.SetValue(false);
                    auto* bar = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainSkill>();
                    shown = bar != nullptr;
                    if (!bar) return;
                    const auto preset = static_cast<std::size_t>(Controller::EquipController::curSkillPreset.Value());
                    // Puts skill 1 into the first slot of the preset in use. The bar item 0 that
                    // is read below is the one belonging to that slot.
                    Controller::EquipController::Data().Skills.at(preset)->Value().at(0)->SetValue(1);
                    engine.RunFrame();
                    // As a run start sets its preset: a newly equipped skill is ready at once.
                    Controller::EquipController::I().ChangeCurSkillPreset(Data::FieldType::Stage, false);
                    engine.RunFrame();
                    // A cool time of -1 is what a ready slot reports. The automatic use is still
                    // off, so the skill cannot have fired before this check.
                    ASSERT_EQ(bar->Item(0)->CurCoolTime(), -1);
                    Controller::SettingController::Data().IsAutoSkill.SetValue(true);
                    for (int frame = 0; frame < kFrameLimit && !fired; ++frame) {
                        engine.RunFrame();
                        // A cool time above 0 appears once the skill has been used. The test does
                        // not touch the slot, so only the automatic use can have started it.
                        fired = bar->Item(0)->CurCoolTime() > 0;
                    }
                    // The 1 lets the next run follow by itself, where -1 would not. The second
                    // loop waits for that run to make the slot usable again.
                    Game::BattleField().GameOver(Utils::GameOverType::StageMove, 1, Data::FieldType::Stage);
                    // Read directly after the game over, with no frame between: a stopped slot
                    // cannot be used, and it shows no seconds either.
                    stopped = !bar->Item(0)->CanUse() &&
                              bar->Item(0)->Get<engine::ui::Text>(UIs::UI_MainSkill_Item::Texts::T_SkillCoolTime)->text.empty();
                    for (int frame = 0; frame < kFrameLimit && !readyAgain; ++frame) {
                        engine.RunFrame();
                        // Ready, or fired again at once.
                        const UIs::UI_MainSkill_Item& slot = *bar->Item(0);
                        readyAgain = slot.CanUse() ||
                                     slot.Get<engine::ui::Text>(UIs::UI_MainSkill_Item::Texts::T_SkillCoolTime)->text == "5";
                    }
                }).reachedField);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(readyAgain);
}

// Entering the training ground shows its HUD, which follows the damage of the run; the end of
// the training run takes it away again.
TEST_F(StartupTest, TheTrainingGroundShowsItsHudUntilItsRunEnds) {
    bool shown = false, followedDamage = false, removed = false;
    ASSERT_TRUE(StartGame([&](engine::Engine& engine) {
                    Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsAutoPowerSaving.SetValue(false);
                    // Entering prepares the dungeon but does not start its run. The frames below
                    // give it time before the run is spawned by hand.
                    Game::BattleField().EnterDungeon(Data::FieldType::TrainingDungeon, 1);
                    // The entrance's count-down starts the run, as a screen of its own does.
                    engine.RunFrames(10);
                    Game::BattleField().SpawnGame(false, false, true);
                    engine.RunFrames(2);
                    auto* training = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainStage_Training>();
                    shown = training != nullptr;
                    if (!training) return;
                    // Writes the damage of the run directly. 1234 is shown as "1.23K", that is
                    // with the last digit cut, and the HUD has to pick the change up by itself.
                    Controller::PlayController::I().damage.SetValue(platform::BigInteger(1234));
                    engine.RunFrames(2);
                    followedDamage =
                        training->Get<engine::ui::Text>(UIs::UI_MainStage_Training::Texts::T_CurrentDamageNum)->text ==
                        "1.23K";
                    // IDLE_TRAINING_SCREENSHOT names a file to keep the drawn frame in.
                    if (const char* file = std::getenv("IDLE_TRAINING_SCREENSHOT")) DrawFrame(engine, file);
                    // What the training clear and a long absence call.
                    Managers::Base::AbsenceScreens().Call(&Managers::Base::IAbsenceScreens::RemoveTrainingStage);
                    engine.RunFrames(2);
                    // The screen must be gone from the UI manager and not just hidden, as a later
                    // entry asks the manager for it again.
                    removed = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainStage_Training>() == nullptr;
                }).reachedField);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(followedDamage);
    EXPECT_TRUE(removed);
}

// --- The field HUD's side columns, in the running game ---

// A touch of the control as its bound handler receives it.
void Click(engine::GameObject* control) {
    // A missing object or binding is reported with the name of the control and ends this helper
    // only; the calling test goes on and usually fails at its next check.
    ASSERT_NE(control, nullptr);
    auto* handler = control->GetComponent<UIBases::UI_EventHandler>();
    ASSERT_NE(handler, nullptr) << control->Name() << " has no touch binding";
    engine::ui::PointerEventData data;
    handler->OnPointerClick(data);
}

// Like the other time helper, but on the unscaled clock. The save's wait, the buffs and the
// advertisement are timed with this one, so a change of the game's speed does not shift those
// tests.
void RunFor(engine::Engine& engine, double seconds) {
    const double end = engine::Time::unscaledTime() + seconds;
    while (engine::Time::unscaledTime() < end) engine.RunFrame();
}

// Searches the whole tree beneath the screen, hidden objects included, so that a button can be
// found while its menu is closed. The result is null if there is none of that name.
engine::GameObject* Child(UIBases::UI_Base& screen, std::string_view name) {
    return screen.gameObject().FindInChildren(name, true);
}

// The object of that name under the screen, hidden or not.
engine::GameObject* Find(UIBases::UI_Base& screen, std::string_view name) {
    return screen.gameObject().FindInChildren(name, true);
}

// Shown by its own flag (a badge inside the closed sub-menu is still lit).
bool IsShown(UIBases::UI_Base& screen, std::string_view name) {
    // Looks at the object's own switch, so it can be true for something inside a closed menu. An
    // object that does not exist counts as not shown.
    engine::GameObject* go = Find(screen, name);
    return go && go->activeSelf();
}

// A control is grey when its image uses the shared grey material. The material itself is compared
// and not its colour, so a control tinted in another way is not taken for a grey one.
bool IsGrey(UIBases::UI_Base& screen, std::string_view name) {
    engine::GameObject* go = Find(screen, name);
    auto* image = go ? go->GetComponent<engine::ui::Image>() : nullptr;
    return image && image->material == Define::GetUIMaterial(true);
}

const std::string& TextOf(UIBases::UI_Base& screen, std::string_view name) {
    // Static, because the function returns a reference: the fallback has to outlive the call. It
    // is a visible text, so a missing label shows up in a failed comparison.
    static const std::string none = "<no text>";
    engine::GameObject* go = Find(screen, name);
    auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : none;
}

// The name of the picture shown, or an empty text when there is no image or the image has no
// sprite.
std::string SpriteOf(const engine::GameObject& go) {
    const auto* image = go.GetComponent<engine::ui::Image>();
    return image && image->sprite ? image->sprite->name : "";
}

// Follows the pointer without a check, as do the left column's accessor and the widget lookup
// below. They are for use once the field's HUD is up; the first test of this group asserts that it
// is.
UIs::UI_MainRight& RightColumn() { return *Managers::Manager::UI()->GetSceneUI<UIs::UI_MainRight>(); }
UIs::UI_MainLeft& LeftColumn() { return *Managers::Manager::UI()->GetSceneUI<UIs::UI_MainLeft>(); }

template <class Widget>
Widget& WidgetOf(std::string_view object) {
    // The object is fetched from the left column by the name it is bound under, and then asked for
    // its component. A wrong widget type gives no component, so type and name have to belong
    // together.
    engine::GameObject* go = LeftColumn().Get<engine::GameObject>(object);
    return *go->GetComponent<Widget>();
}

// The text of the toast on screen; empty while none shows.
std::string ToastText() {
    engine::GameObject* toast = engine::GameObject::Find("UI_Toast");
    // The toast object may stay in the scene after its time, so its switch decides whether it
    // counts as showing.
    if (!toast || !toast->activeSelf()) return {};
    engine::GameObject* text = toast->FindInChildren("T_Toast", true);
    return text ? text->GetComponent<engine::ui::Text>()->text : std::string();
}

bool Contains(const Lines& lines, std::string_view text) {
    // Compares whole lines; a line that merely contains the text does not match.
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST_F(StartupTest, TheFieldShowsBothSideColumnsWithTheirWidgetsAndTheSubMenuClosed) {
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        auto* right = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainRight>();
        auto* left = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainLeft>();
        ASSERT_NE(right, nullptr);
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(right->gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(), UIs::UI_MainRight::kSortingOrder);
        EXPECT_FALSE(IsShown(*right, "P_SubMenu"));
        // Checks the four widgets by their own switch. Two of them are then asked for their
        // component, which shows that the object in the column is the working widget and not just
        // a picture.
        for (const char* widget : {"UI_MainQuest", "UI_MainEvents", "UI_AdBuff", "UI_MainGuild"}) {
            EXPECT_TRUE(IsShown(*left, widget)) << widget;
        }
        EXPECT_NE(WidgetOf<UIs::UI_MainQuest>("UI_MainQuest").gameObject().GetComponent<UIs::UI_MainQuest>(), nullptr);
        EXPECT_NE(left->Get<engine::GameObject>("UI_AdBuff")->GetComponent<UIs::UI_MainAdBuff>(), nullptr);
    });
    ASSERT_TRUE(start.reachedField);
}

TEST_F(StartupTest, TheSubMenuOpensClosesAndEachEntryAsksForItsPopupAndClosesIt) {
    // The last flag tells which of two results is expected: the popup itself, or a log line that
    // says it is not built. For all entries of the list it is true at present.
    struct Entry {
        const char* button;
        const char* popup;
        bool closesMenu;
        bool built;
    };
    const Entry entries[] = {{"B_Quest", "UI_Quest", true, true},       {"B_Setting", "UI_Setting", true, true},
                             {"B_Ranking", "UI_Ranking", true, true},    {"B_Pass", "UI_Pass", true, true},
                             {"B_Mail", "UI_Mail", true, true},         {"B_Attend", "UI_Attend", true, true}};
    std::vector<bool> openAfter;
    std::vector<bool> popupShown;
    bool openedByButton = false, closedByClose = false, closedByBackdrop = false;
    bool stageMoveShown = false, stageMoveClosedMenu = false;
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        UIs::UI_MainRight& right = RightColumn();
        Click(Child(right, "B_SubMenu"));
        openedByButton = IsShown(right, "P_SubMenu");
        Click(Child(right, "B_Close"));
        closedByClose = !IsShown(right, "P_SubMenu");
        // Opened by a direct call here and in the loop, since the button has been tested just
        // before. Each following step starts from an open menu.
        right.OpenMenu(true);
        Click(Child(right, "IMG_Dimmed"));
        closedByBackdrop = !IsShown(right, "P_SubMenu");
        for (const Entry& entry : entries) {
            right.OpenMenu(true);
            Click(Child(right, entry.button));
            openAfter.push_back(IsShown(right, "P_SubMenu"));
            popupShown.push_back(engine::GameObject::Find(entry.popup) != nullptr);
            // Clears the popup of this entry before the next one is tried, so a popup found
            // afterwards belongs to its own button.
            Managers::Manager::UI()->CloseAllPopupUI(false);
            engine.RunFrames(2);
        }
        // The stage move is built: its entry opens the popup.
        right.OpenMenu(true);
        Click(Child(right, "B_StageMove"));
        stageMoveShown = Managers::Manager::UI()->GetPopupUI<UIs::UI_StageMove>() != nullptr;
        stageMoveClosedMenu = !IsShown(right, "P_SubMenu");
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_TRUE(stageMoveShown);
    EXPECT_TRUE(stageMoveClosedMenu);
    EXPECT_TRUE(openedByButton);
    EXPECT_TRUE(closedByClose);
    EXPECT_TRUE(closedByBackdrop);
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        // The exact line that an entry without a popup would log. It has to be missing for the
        // built ones, so each entry is checked from both sides.
        const bool logged = Contains(start.allLines, std::string("UI_MainRight: ") + entries[i].popup + " is not built yet");
        EXPECT_EQ(logged, !entries[i].built) << entries[i].button;
        EXPECT_EQ(popupShown[i], entries[i].built) << entries[i].button;
        EXPECT_EQ(openAfter[i], !entries[i].closesMenu) << entries[i].button;
    }
}

TEST_F(StartupTest, TheAutoProgressButtonTogglesOnlyBelowTheLastStageOfTheLadder) {
    struct Case {
        const char* name;
        bool inDungeon;
        bool lastStage;
        bool toggles;
        int toast;  // 0: none
    };
    // The three cases run one after another on the same folder, so the second and third start find
    // a returning player. The setting is therefore compared before and after the tap and not with
    // a fixed value.
    for (const Case& c : {Case{"a ladder stage", false, false, true, 0},
                          Case{"the last stage", false, true, false, UIs::UI_MainRight::kLastStageText},
                          Case{"a dungeon", true, false, false, UIs::UI_MainRight::kOnlyOnStageText}}) {
        bool before = false, after = false;
        std::string textBefore, textAfter, expected, toast, expectedToast;
        const Start start = StartGame([&](engine::Engine& engine) {
            engine.RunFrames(2);
            // The stages are numbered from 1, so the number of rows in the table is also the
            // number of the last stage.
            if (c.lastStage) Controller::LevelController::Data().Stage.SetValue(Data::DbStageLevel::Count());
            if (c.inDungeon) Game::BattleField().EnterDungeon(Data::FieldType::WeaponGrowth, 1);
            UIs::UI_MainRight& right = RightColumn();
            before = Controller::SettingController::Data().IsAutoProgress.Value();
            textBefore = TextOf(right, "T_ProgressOption");
            Click(Child(right, "B_AutoProgressOnOff"));
            after = Controller::SettingController::Data().IsAutoProgress.Value();
            textAfter = TextOf(right, "T_ProgressOption");
            // The expected label follows the setting as it is after the tap. In the cases that
            // refuse, this checks that the label still agrees with the unchanged setting.
            expected = Utils::LocalString::Get(after ? UIs::UI_MainRight::kProgressOnText
                                                     : UIs::UI_MainRight::kProgressOffText);
            toast = ToastText();
            // Where no toast is due the expectation is an empty text, which is also what the
            // helper gives while none shows. An unexpected toast fails the case just like a
            // missing one.
            expectedToast = c.toast ? Utils::LocalString::Get(c.toast) : std::string();
        });
        ASSERT_TRUE(start.reachedField) << c.name;
        EXPECT_EQ(after != before, c.toggles) << c.name;
        EXPECT_EQ(textAfter != textBefore, c.toggles) << c.name;
        EXPECT_EQ(textAfter, expected) << c.name;
        EXPECT_EQ(toast, expectedToast) << c.name;
    }
}

TEST_F(StartupTest, TheSaveButtonStartsTheServerWriteOnceAMinuteAndIsGreyWhileItWaits) {
    int waitAfterFirst = 0, waitAfterSecond = 0, waitBeforeSecond = 0;
    std::string toast, expectedToast;
    bool greyWhileWaiting = false, greyAfterWait = true;
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        UIs::UI_MainRight& right = RightColumn();
        Click(Child(right, "B_Save"));
        // Read directly after the press: the wait has begun at its full length, and the button is
        // grey in the same moment.
        waitAfterFirst = Game::BattleField().SaveWaitTime();
        greyWhileWaiting = IsGrey(right, "B_Save");
        // Lets some seconds of the wait pass, so that a second press which started it afresh would
        // be seen as a jump back to the full length.
        RunFor(engine, 2.5);
        waitBeforeSecond = Game::BattleField().SaveWaitTime();
        Click(Child(right, "B_Save"));
        waitAfterSecond = Game::BattleField().SaveWaitTime();
        // Uses the seconds read just before the press, as the toast should tell the time left at
        // that moment.
        expectedToast =
            Utils::FormatText(Utils::LocalString::Get(UIs::UI_Toast::kSaveWaitText), std::to_string(waitBeforeSecond));
        toast = ToastText();
        // Runs the whole cool-down once more. Some seconds had already passed before, so the wait
        // is surely over when the colour is read.
        RunFor(engine, Managers::Game::FieldManager::kSaveCoolDown);
        greyAfterWait = IsGrey(right, "B_Save");
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_EQ(waitAfterFirst, Managers::Game::FieldManager::kSaveCoolDown);
    EXPECT_TRUE(greyWhileWaiting);
    EXPECT_FALSE(greyAfterWait);
    // The second press within the minute only tells the seconds left: the wait goes on.
    EXPECT_LT(waitBeforeSecond, waitAfterFirst);
    EXPECT_EQ(waitAfterSecond, waitBeforeSecond);
    ASSERT_FALSE(expectedToast.empty());
    EXPECT_EQ(toast, expectedToast);
    // A new player's rows are written once at the start and once more by the first press alone.
    EXPECT_EQ(std::count(start.written.begin(), start.written.end(), "Info"), 2);
}


// A pass has many tiers, each with a normal and a premium flag. One lit tier anywhere must light
// the badge; the cases pick tiers in the middle and at the first place on both passes, so a badge
// that looks at one fixed tier fails.
TEST_F(StartupTest, APassTierAnyWhereOnTheLevelOrStagePassLightsThePassBadge) {
    struct Case {
        Data::PassType pass;
        std::size_t tier;
        bool premium;
    };
    const Case cases[] = {{Data::PassType::LevelPass, 3, false}, {Data::PassType::LevelPass, 4, true},
                          {Data::PassType::StagePass, 4, false}, {Data::PassType::StagePass, 0, true}};
    std::vector<bool> lit, offAgain;
    bool offAtFirst = true;
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        UIs::UI_MainRight& right = RightColumn();
        auto& currency = Controller::CurrencyController::I();
        // Puts out both flags of all tiers on the level and the stage pass. It runs once before
        // the first look, since the new player's own progress could have lit some already, and
        // again after each case.
        auto clearAll = [&] {
            for (auto type : {Data::PassType::LevelPass, Data::PassType::StagePass}) {
                Data::DbUserPass* pass = currency.GetPassInfo(type);
                for (auto* flags : {&pass->CanGetNormal, &pass->CanGetPremium}) {
                    for (auto& flag : *flags) flag->SetValue(false);
                }
            }
        };
        clearAll();
        offAtFirst = !IsShown(right, "IMG_PassBadge");
        for (const Case& c : cases) {
            Data::DbUserPass* pass = currency.GetPassInfo(c.pass);
            auto& flags = c.premium ? pass->CanGetPremium : pass->CanGetNormal;
            // Checks that the tier exists before it is used as an index. Tier 4, for example,
            // needs at least five entries.
            ASSERT_GT(flags.size(), c.tier);
            flags[c.tier]->SetValue(true);
            // Read with no frame between, so the badge has to follow the change of the flag
            // directly.
            lit.push_back(IsShown(right, "IMG_PassBadge"));
            clearAll();
            offAgain.push_back(!IsShown(right, "IMG_PassBadge"));
        }
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_TRUE(offAtFirst);
    EXPECT_EQ(lit, std::vector<bool>(std::size(cases), true));
    EXPECT_EQ(offAgain, std::vector<bool>(std::size(cases), true));
}

TEST_F(StartupTest, ANewUnclaimedMailLightsTheMailAndMenuBadgesUntilItIsClaimed) {
    bool mailLit = false, menuLit = false, mailOff = false, menuFollowsAttend = false;
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        UIs::UI_MainRight& right = RightColumn();
        // The menu badge gathers the badges inside the menu, and today's attendance lights it too.
        // With that one put out, the menu badge shows the mail alone.
        Controller::BadgeController::Data().Attend.SetValue(false);
        auto& wallet = Data::DbUserCurrency::Wallet();
        // A mail made by hand. The wallet is given as the owner both to the mail and to the field
        // around it, in the same way as the purchase record in the shop test.
        Data::DbUserMail::Values values;
        values.Id = 900;
        values.MailId = 900;
        auto mail = std::make_shared<Data::DbUserMail>(values, &wallet);
        wallet.Mail.Add(std::make_unique<Data::DbField<std::shared_ptr<Data::DbUserMail>>>(mail, wallet.Mail.Id(), &wallet));
        mailLit = IsShown(right, "IMG_MailBadge");
        menuLit = IsShown(right, "IMG_MenuBadge");
        // Claiming means setting this flag; the mail stays in the list. The badge therefore has to
        // look at unclaimed mails and not at the number of mails.
        mail->IsRewarded.SetValue(true);
        mailOff = !IsShown(right, "IMG_MailBadge") && !IsShown(right, "IMG_MenuBadge");
        // The attendance alone brings the menu badge back while the mail badge stays out of it, so
        // the menu badge follows more than one source.
        Controller::BadgeController::Data().Attend.SetValue(true);
        menuFollowsAttend = IsShown(right, "IMG_MenuBadge") && IsShown(right, "IMG_AttendBadge");
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_TRUE(mailLit);
    EXPECT_TRUE(menuLit);
    EXPECT_TRUE(mailOff);
    EXPECT_TRUE(menuFollowsAttend);
}

TEST_F(StartupTest, TheDungeonAndStageMoveButtonsFollowTheFieldKind) {
    // One kind of field with the picture, the text and the colour that the dungeon button should
    // have there.
    struct Case {
        Data::FieldType field;
        const char* sprite;
        int text;
        bool greyDungeon;
    };
    // The promotion last: its refusal toast stays up a while.
    const Case cases[] = {{Data::FieldType::WeaponGrowth, UIs::UI_MainRight::kDungeonExitSprite,
                           UIs::UI_MainRight::kDungeonExitText, false},
                          {Data::FieldType::RaidDungeon, UIs::UI_MainRight::kDungeonExitSprite,
                           UIs::UI_MainRight::kDungeonExitText, false},
                          {Data::FieldType::Promotion, UIs::UI_MainRight::kDungeonSprite, UIs::UI_MainRight::kDungeonText, true}};
    // The last two members have defaults and are filled in later, after the button was tapped. The
    // others are set when the entry is made, directly after entering the dungeon.
    struct Seen {
        std::string sprite, text, expectedText;
        bool greyDungeon, greyStageMove, stageMoveLock;
        std::string toast;
        bool asked = false, backOnStage = false;
    };
    std::vector<Seen> seen;
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        // The dungeons open at their stage.
        Controller::LevelController::Data().MaxStage.SetValue(Data::DbLock::Get(Data::LockType::Dungeon)->Goal);
        engine.RunFrames(2);
        UIs::UI_MainRight& right = RightColumn();
        for (const Case& c : cases) {
            // The check follows without a frame, so the buttons have to change at the moment of
            // entering.
            Game::BattleField().EnterDungeon(c.field, 1);
            seen.push_back({SpriteOf(*Child(right, "B_Dungeon")), TextOf(right, "T_Dungeon"),
                            Utils::LocalString::Get(c.text), IsGrey(right, "B_Dungeon"), IsGrey(right, "B_StageMove"),
                            IsShown(right, "IMG_StageMoveLock"), {}});
            // A tap asks to leave (or refuses, in the promotion dungeon) and never throws.
            EXPECT_NO_THROW(Click(Child(right, "B_Dungeon")));
            // Turns the expected refusal into a short fixed word, so the comparison after the
            // start no longer depends on the language table. Any other toast is kept as it is and
            // would show in a failure.
            seen.back().toast = ToastText() == Utils::LocalString::Get(UIs::UI_MainRight::kPromotionDungeonText)
                                    ? "promotion refusal"
                                    : ToastText();
            auto* confirm = Managers::Manager::UI()->GetPopupUI<UIs::UI_DefaultPopup>();
            seen.back().asked = confirm != nullptr;
            // Two ways out: where the question came up, it is answered with yes and the field has
            // to be back on the ladder. The promotion refuses, so the test itself gives it up to
            // leave a clean field for what follows.
            if (confirm) {
                Click(confirm->gameObject().FindInChildren("B_Yes"));
                // The give-up happens in the dark, half a second in.
                RunFor(engine, 1.5);
                seen.back().backOnStage = Game::BattleField().CurField() == Data::FieldType::Stage;
            } else {
                Game::BattleField().GiveUpDungeon();
            }
            // Gives the field two frames to settle on the stage before the next dungeon is
            // entered.
            engine.RunFrames(2);
        }
    });
    ASSERT_TRUE(start.reachedField);
    ASSERT_EQ(seen.size(), std::size(cases));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const std::string field = Utils::EnumToString(cases[i].field);
        EXPECT_EQ(seen[i].sprite, cases[i].sprite) << field;
        EXPECT_EQ(seen[i].text, seen[i].expectedText) << field;
        EXPECT_EQ(seen[i].greyDungeon, cases[i].greyDungeon) << field;
        EXPECT_TRUE(seen[i].greyStageMove) << field;
        EXPECT_TRUE(seen[i].stageMoveLock) << field;
        const bool promotion = cases[i].field == Data::FieldType::Promotion;
        EXPECT_EQ(seen[i].toast == "promotion refusal", promotion) << field;
        // Every other dungeon, the raid ground too, is left once the player confirms.
        EXPECT_EQ(seen[i].asked, !promotion) << field;
        EXPECT_EQ(seen[i].backOnStage, !promotion) << field;
    }
}

TEST_F(StartupTest, TheQuestBannerShowsTheGuideQuestAndClaimsOnlyOnceTheGoalIsReached) {
    std::string name, expectedName, count;
    bool glowBefore = true, glowAtGoal = false, handAtGoal = false;
    std::int32_t questBefore = 0, questAfterEarlyTap = 0, questAfterClaim = 0;
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        auto& banner = WidgetOf<UIs::UI_MainQuest>("UI_MainQuest");
        Data::DbUserMainQuest& quest = Controller::QuestController::Data();
        ASSERT_TRUE(quest.IsOnGuide.Value());
        const Data::DbGuideQuest* guide = quest.GuideMeta();
        ASSERT_NE(guide, nullptr);
        // Sets the progress to zero, because the battle is running and kills may already have
        // counted towards the first quest. Otherwise the early tap below could be a real claim.
        quest.DoCount.SetValue(0);
        name = TextOf(banner, "T_Name");
        // The banner numbers the guide quests from their ids by taking 10000 off, so an id of
        // 10003 would read "3." followed by the name.
        expectedName = std::to_string(guide->Id - 10000) + "." + Utils::LocalString::Get(guide->NameId);
        count = TextOf(banner, "T_Count");
        glowBefore = IsShown(banner, "IMG_Glow");
        questBefore = quest.QuestId.Value();
        // A tap before the goal. The id is read right after it and must be the same as before, so
        // nothing was paid and the chain did not move.
        Click(&banner.gameObject());
        questAfterEarlyTap = quest.QuestId.Value();
        // Exactly the goal and not one more, which is the least that has to light the glow and the
        // pointing hand.
        quest.DoCount.SetValue(quest.Goal());
        glowAtGoal = IsShown(banner, "IMG_Glow");
        handAtGoal = IsShown(banner, "IMG_Hand");
        Click(&banner.gameObject());
        // The same tap now moves the chain on, which shows as another quest id. The log line at
        // the end shows that the claim was also saved.
        questAfterClaim = quest.QuestId.Value();
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_EQ(name, expectedName);
    EXPECT_EQ(count.rfind("0/", 0), 0u) << count;
    EXPECT_FALSE(glowBefore);
    EXPECT_EQ(questAfterEarlyTap, questBefore);
    EXPECT_TRUE(glowAtGoal);
    EXPECT_TRUE(handAtGoal);
    EXPECT_NE(questAfterClaim, questBefore);
    EXPECT_TRUE(Contains(start.allLines, ">>>>>>>> [저장시도] : Main_QUEST"));
}

TEST_F(StartupTest, TheQuestBannerRemovesItselfOnceTheMainQuestChainHasRunThroughItsLoops) {
    bool shownOnMain = false, goneAfterLastLoop = false;
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        Data::DbUserMainQuest& quest = Controller::QuestController::Data();
        quest.IsOnGuide.SetValue(false);
        // The guide has to be switched off first: the first main quest is then the one on show,
        // and the banner is still there.
        quest.QuestId.SetValue(Data::DbMainQuest::kFirstId);
        shownOnMain = IsShown(LeftColumn(), "UI_MainQuest");
        const auto maxLoop = static_cast<std::int32_t>(Data::DbPlay::Get(Data::PlayType::MainQuestMaxLoop)->Value);
        // One above the limit from the table. The loop count is set before the quest id, so
        // whatever answers the change of the id already sees a chain that has run out.
        quest.LoopCount.SetValue(maxLoop + 1);
        quest.QuestId.SetValue(Data::DbMainQuest::kFirstId + 1);
        engine.RunFrames(2);
        goneAfterLastLoop = !IsShown(LeftColumn(), "UI_MainQuest");
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_TRUE(shownOnMain);
    EXPECT_TRUE(goneAfterLastLoop);
}

TEST_F(StartupTest, AnAdvertisementBuffCountsDownItsMinutesAndEndsExactlyWhenItsTimeRunsOut) {
    std::string atStart, afterTwoSeconds, candleLit, candleOut;
    bool shown = false, hiddenAtEnd = false, offAtEnd = false, markHiddenWhileLit = false;
    int leftAtEnd = -1, leftJustBefore = 0;
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        auto& candle = WidgetOf<UIs::UI_MainAdBuff>("UI_AdBuff");
        Data::DbUserAdBuff& buff = *Controller::CurrencyController::I().GetAdBuff(Data::AdBuffType::GoldBuff);
        engine::GameObject* item = candle.gameObject().FindChild("GoldBuff");
        // The remaining time is a plain number and tells nobody of a change; the flag below does.
        // So the time goes in first, and the display that answers the flag finds the 61 seconds.
        buff.LeftTime = 61;
        buff.IsUsing.SetValue(true);
        shown = item->activeSelf();
        atStart = item->FindChild("T_Time")->GetComponent<engine::ui::Text>()->text;
        candleLit = SpriteOf(candle.gameObject());
        markHiddenWhileLit = !candle.gameObject().FindChild("IMG_AdIcon")->activeSelf();
        // Worked through: 61 s show as "1m". After 2.5 s two whole seconds are gone, 59 are left,
        // and the label cuts that to "0m". The unscaled clock is used, so the game's speed plays
        // no part.
        RunFor(engine, 2.5);
        afterTwoSeconds = item->FindChild("T_Time")->GetComponent<engine::ui::Text>()->text;
        // 57.8 s more make 60.3 in all, so 60 whole seconds have been taken off and 1 is left. The
        // 1.5 s after that pass the 61st second and end the buff at 0, not below it.
        RunFor(engine, 57.8);
        leftJustBefore = buff.LeftTime;
        RunFor(engine, 1.5);
        leftAtEnd = buff.LeftTime;
        // Running out has three effects that are checked together: the flag goes off, the entry
        // hides, and the candle takes its unlit picture once no buff burns.
        offAtEnd = !buff.IsUsing.Value();
        hiddenAtEnd = !item->activeSelf();
        candleOut = SpriteOf(candle.gameObject());
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_TRUE(shown);
    EXPECT_EQ(atStart, "1m");
    EXPECT_EQ(afterTwoSeconds, "0m");
    EXPECT_EQ(candleLit, UIs::UI_MainAdBuff::kLitSprite);
    EXPECT_TRUE(markHiddenWhileLit);
    EXPECT_EQ(leftJustBefore, 1);
    EXPECT_EQ(leftAtEnd, 0);
    EXPECT_TRUE(offAtEnd);
    EXPECT_TRUE(hiddenAtEnd);
    EXPECT_EQ(candleOut, UIs::UI_MainAdBuff::kOffSprite);
}

TEST_F(StartupTest, TheCandlesMarkIsTheGiftForAPlayerWithoutAdvertisements) {
    std::string withAds, adFree;
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        auto& candle = WidgetOf<UIs::UI_MainAdBuff>("UI_AdBuff");
        engine::GameObject& mark = *candle.gameObject().FindChild("IMG_AdIcon");
        Data::DbUserAdBuff& buff = *Controller::CurrencyController::I().GetAdBuff(Data::AdBuffType::HunterSpeedBuff);
        // The mark is read for a player without the ad removal first. The same object is read
        // again after the reward, so the change is on the mark itself and not a second icon.
        withAds = SpriteOf(mark);
        Controller::CurrencyController::I().GetReward(Data::CurrencyType::AdSkip, std::int64_t{1}, 0);
        buff.IsUsing.SetValue(false);
        adFree = SpriteOf(mark);
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_EQ(withAds, UIs::UI_MainAdBuff::kAdSprite);
    EXPECT_EQ(adFree, UIs::UI_MainAdBuff::kGiftSprite);
}

// --- The advertisement-buff popup, opened from the candle ---

// The popup the candle opens, after its first frame.
UIs::UI_AdBuff* OpenAdBuffFromCandle(engine::Engine& engine) {
    // Goes through the candle as a player would, so the test covers the way in as well. The result
    // is null if the tap opened something else or nothing; callers assert it.
    Click(&WidgetOf<UIs::UI_MainAdBuff>("UI_AdBuff").gameObject());
    engine.RunFrames(2);
    return Managers::Manager::UI()->GetPopupUI<UIs::UI_AdBuff>();
}

// The made row of that buff, or the fixed hunter-speed row.
UIs::UI_AdBuff_Item* AdBuffRow(UIs::UI_AdBuff& popup, std::string_view name) {
    // Looks through the children of the row parent and skips those that are not rows. Rows are
    // told apart by the name they show, and null is returned when none shows it.
    engine::GameObject* parent = popup.gameObject().FindChild(UIs::UI_AdBuff::kRowParent);
    for (std::size_t i = 0; parent && i < parent->childCount(); ++i) {
        auto* row = parent->GetChild(i)->GetComponent<UIs::UI_AdBuff_Item>();
        if (row && TextOf(*row, UIs::UI_AdBuff_Item::kName) == name) return row;
    }
    return nullptr;
}

TEST_F(StartupTest, TheCandleOpensTheBuffPopupAndAWatchedAdvertisementStartsTheBuffWithItsCountdown) {
    std::string duration, usesBefore, usesAfter, watchBefore, countdownAtStart, countdownLater;
    bool adShown = false, adGone = false, runningAfter = false, greyAfter = false, timeMarkAfter = false;
    // Starts true, as the check wants false: the buff must not run while the advertisement is
    // still on the screen.
    bool usingDuringAd = true;
    int useCount = -1;
    std::size_t madeRows = 0;
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        UIs::UI_AdBuff* popup = OpenAdBuffFromCandle(engine);
        ASSERT_NE(popup, nullptr);
        // Only the gold and growth-stone buffs are made rows; hunter speed has its fixed row.
        madeRows = popup->gameObject().FindChild(UIs::UI_AdBuff::kRowParent)->childCount();
        const std::string goldName = Utils::LocalString::Get(Data::DbAdBuff::Get(Data::AdBuffType::GoldBuff)->NameId);
        UIs::UI_AdBuff_Item* row = AdBuffRow(*popup, goldName);
        ASSERT_NE(row, nullptr);
        duration = TextOf(*row, UIs::UI_AdBuff_Item::kTime);
        usesBefore = TextOf(*row, "T_UseCount");
        watchBefore = TextOf(*row, "T_WatchAd");
        Data::DbUserAdBuff& buff = *Controller::CurrencyController::I().GetAdBuff(Data::AdBuffType::GoldBuff);
        // One tap on the watch button. Half a second later the advertisement's screen has to exist
        // while the buff is still off.
        Click(Find(*row, "B_WatchAd"));
        engine.RunFrames(30);
        adShown = engine::GameObject::Find(platform::ads::LocalAdClient::kScreenName) != nullptr;
        usingDuringAd = buff.IsUsing.Value();
        // Long enough for the placeholder advertisement to end by itself. The buff is started by
        // that end, and one use is counted.
        RunFor(engine, 4.0);
        adGone = engine::GameObject::Find(platform::ads::LocalAdClient::kScreenName) == nullptr;
        runningAfter = buff.IsUsing.Value();
        useCount = buff.UseCount;
        usesAfter = TextOf(*row, "T_UseCount");
        greyAfter = IsGrey(*row, "B_WatchAd");
        // The row changes its mark: the clock is shown and the advertisement's icon is not. Both
        // have to change together.
        timeMarkAfter = IsShown(*row, "IMG_TimeLeft") && !IsShown(*row, "IMG_Ad");
        countdownAtStart = TextOf(*row, "T_WatchAd");
        RunFor(engine, 2.0);
        countdownLater = TextOf(*row, "T_WatchAd");
        // IDLE_ADBUFF_SCREENSHOT names a file to keep the drawn popup in.
        DrawFrame(engine, std::getenv("IDLE_ADBUFF_SCREENSHOT"));
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_EQ(madeRows, 2u);
    EXPECT_EQ(duration, "30m");
    EXPECT_EQ(usesBefore, "Left today 5/5");
    EXPECT_EQ(watchBefore, "Watch");
    EXPECT_TRUE(adShown);
    EXPECT_FALSE(usingDuringAd);
    EXPECT_TRUE(adGone);
    EXPECT_TRUE(runningAfter);
    EXPECT_EQ(useCount, 1);
    EXPECT_EQ(usesAfter, "Left today 4/5");
    EXPECT_TRUE(greyAfter);
    EXPECT_TRUE(timeMarkAfter);
    // The countdown starts at 30 minutes, but some frames lie between the start of the buff and
    // this reading. So either of the first two seconds is accepted.
    EXPECT_TRUE(countdownAtStart == "30:00" || countdownAtStart == "29:59") << countdownAtStart;
    EXPECT_NE(countdownLater, countdownAtStart);
    // Two seconds later the text is surely below 30:00 and still far from 28:59, so its beginning
    // is certain while the seconds are not.
    EXPECT_EQ(countdownLater.substr(0, 3), "29:");
    EXPECT_FALSE(Contains(start.allLines, "UI_MainAdBuff: UI_AdBuff is not built yet"));
}

TEST_F(StartupTest, TheBuffRowsStartOnlyWhatTheirStateAllows) {
    // Describes a row before and after its taps. An empty watch text means that the text is not
    // compared: a running buff shows its time left there, which changes from second to second.
    struct Case {
        const char* name;
        bool adFree;
        int usedToday;
        int taps;
        int usesAfter;
        bool grey;
        std::string watchText;
        std::string adMark;
    };
    const Case cases[] = {
        {"today's uses spent: no press, no advertisement", false, 5, 1, 5, true, "Done for today",
         UIs::UI_AdBuff_Item::kAdSprite},
        {"ad-free: the gift mark and the buff at once", true, 0, 1, 1, true, "", UIs::UI_AdBuff_Item::kGiftSprite},
        // The buff starts a moment after the paid tap; a second tap then must not pay or start it again.
        {"ad-free double tap starts the buff once", true, 0, 2, 1, true, "", UIs::UI_AdBuff_Item::kGiftSprite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        std::string markBefore, watchAfter;
        int usesAfter = -1, adsShown = 0;
        bool greyAfter = false;
        const Start start = StartGame([&](engine::Engine& engine) {
            engine.RunFrames(2);
            auto& currency = Controller::CurrencyController::I();
            // The reward makes the player ad-free before the popup opens, so the row is built with
            // the gift mark from the beginning.
            if (c.adFree) currency.GetReward(Data::CurrencyType::AdSkip, std::int64_t{1}, 0);
            Data::DbUserAdBuff& buff = *currency.GetAdBuff(Data::AdBuffType::HunterSpeedBuff);
            // Written directly into the buff's record before the popup is opened, as the row shows
            // the count it finds then. Five of five uses leave none for today.
            buff.UseCount = c.usedToday;
            UIs::UI_AdBuff* popup = OpenAdBuffFromCandle(engine);
            ASSERT_NE(popup, nullptr);
            auto* row = popup->Get<engine::GameObject>(UIs::UI_AdBuff::GameObjects::UI_AdBuff_Speed_Item)
                            ->GetComponent<UIs::UI_AdBuff_Speed_Item>();
            ASSERT_NE(row, nullptr);
            markBefore = SpriteOf(*Find(*row, "IMG_Ad"));
            // The client counts its advertisements over the whole start, so the number before the
            // taps is taken off.
            const int shownBefore = running_.startup->adClient().shows();
            // The taps follow each other with no frame between, so the second arrives before the
            // buff has begun. Then half a second passes, and the count has to stand at one use.
            for (int tap = 0; tap < c.taps; ++tap) Click(Find(*row, "B_WatchAd"));
            engine.RunFrames(30);
            adsShown = running_.startup->adClient().shows() - shownBefore;
            usesAfter = buff.UseCount;
            greyAfter = IsGrey(*row, "B_WatchAd");
            watchAfter = TextOf(*row, "T_WatchAd");
        });
        ASSERT_TRUE(start.reachedField);
        EXPECT_EQ(markBefore, c.adMark);
        EXPECT_EQ(adsShown, 0) << "no advertisement is shown";
        EXPECT_EQ(usesAfter, c.usesAfter);
        EXPECT_EQ(greyAfter, c.grey);
        if (!c.watchText.empty()) {
            EXPECT_EQ(watchAfter, c.watchText);
        }
    }
}

TEST_F(StartupTest, ThePackageButtonShowsWhileAPackageRunsWithTheTimeLeftOfTheFirstToEnd) {
    bool hiddenWithout = false, shownWith = false, hiddenAgain = false;
    std::string shownTime, expectedTime;
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        auto& events = WidgetOf<UIs::UI_MainEvents>("UI_MainEvents");
        auto& wallet = Data::DbUserCurrency::Wallet();
        auto& currency = Controller::CurrencyController::I();
        // Cleared by hand, because the game may have opened packages for the new player by itself.
        wallet.EventPackageTime.clear();
        // The times are kept in a plain map, which tells nobody of a change. The event has to be
        // raised after each edit, or the button would keep its old state.
        currency.RaiseEventPackagesChanged();
        hiddenWithout = !IsShown(events, "OncePackages");
        const DateTime now = ServerClock::Now();
        // Package 1 ends in 20 hours and package 2 in three and a half. The second one ends first,
        // so its time is the one to be shown, although it was entered last.
        wallet.EventPackageTime[1] = now + TimeSpan(0, 20, 0, 0);
        wallet.EventPackageTime[2] = now + TimeSpan(0, 3, 30, 0);
        currency.RaiseEventPackagesChanged();
        shownWith = IsShown(events, "OncePackages");
        engine.RunFrames(2);
        shownTime = TextOf(events, "T_OncePackageTime");
        // Computed against the clock at the same moment as the label was read, with no frame
        // between, so the two texts cannot lie a second apart.
        expectedTime = StringMaker::GetTimeString(wallet.EventPackageTime[2] - ServerClock::Now());
        wallet.EventPackageTime.clear();
        currency.RaiseEventPackagesChanged();
        hiddenAgain = !IsShown(events, "OncePackages");
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_TRUE(hiddenWithout);
    EXPECT_TRUE(shownWith);
    EXPECT_FALSE(shownTime.empty());
    EXPECT_EQ(shownTime, expectedTime);
    EXPECT_TRUE(hiddenAgain);
}

TEST_F(StartupTest, TheStoreGiftIsHiddenWhileTheGameLacksItsCostumesAndAClaimThenGrantsNothing) {
    bool hiddenAtStart = false, couponUsed = false;
    std::size_t costumesBefore = 0, costumesAfter = 0;
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        auto& events = WidgetOf<UIs::UI_MainEvents>("UI_MainEvents");
        // The test rests on the gift's costumes being missing from the table. If they are added
        // one day it stops here with a message, as its other expectations would then no longer
        // fit.
        ASSERT_EQ(Data::DbCostume::Get(UIs::UI_MainEvents::kStoreGiftCostumes[0]), nullptr)
            << "the shipped costumes now include the gift's: test the grants instead";
        hiddenAtStart = !IsShown(events, "OneStoreGift");
        costumesBefore = Data::DbUserCurrency::Wallet().Costumes.Count();
        // Called directly, because the button is hidden. It must not throw, must not add a
        // costume, and yet marks the coupon as used.
        EXPECT_NO_THROW(events.GetOneStoreGift());
        costumesAfter = Data::DbUserCurrency::Wallet().Costumes.Count();
        couponUsed = !Controller::CurrencyController::I().CanUse(UIs::UI_MainEvents::kStoreGiftCoupon);
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_TRUE(hiddenAtStart);
    EXPECT_EQ(costumesAfter, costumesBefore);
    EXPECT_TRUE(couponUsed);
    // No reward toast may have been shown: the log is searched for a line that begins with the
    // toast's number, whatever follows it.
    EXPECT_FALSE(std::any_of(start.allLines.begin(), start.allLines.end(),
                             [](const std::string& line) { return line.rfind("Reward toast 210327", 0) == 0; }));
}

TEST_F(StartupTest, TheGuildButtonIsGreyInADungeonAndNormalBackOnTheLadder) {
    bool greyInDungeon = false, normalOnStage = false;
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        auto& guild = WidgetOf<UIs::UI_MainGuild>("UI_MainGuild");
        // The widget's own image is the one that turns grey, so the helper that looks for a named
        // child is not used here.
        auto grey = [&] {
            return guild.gameObject().GetComponent<engine::ui::Image>()->material == Define::GetUIMaterial(true);
        };
        Game::BattleField().EnterDungeon(Data::FieldType::TrainingDungeon, 1);
        greyInDungeon = grey();
        // Leaves the dungeon and looks again at once: the button has to follow both changes of the
        // field without a frame between.
        Game::BattleField().GiveUpDungeon();
        normalOnStage = !grey();
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_TRUE(greyInDungeon);
    EXPECT_TRUE(normalOnStage);
}


TEST_F(StartupTest, TheAutoSkillButtonOpensWithItsLockAndThenTogglesAutoSkill) {
    bool lockShown = false, unchangedWhileLocked = false, lockGone = false, toggled = false;
    std::string lockToast, expectedLockToast, unlockToast, expectedUnlockToast;
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        UIs::UI_MainRight& right = RightColumn();
        const Data::DbLock& lock = *Data::DbLock::Get(Data::LockType::AutoSkill);
        // One stage below the goal, the last one at which the lock still holds. Later the goal
        // itself is set, so the limit is tested from both sides.
        Controller::LevelController::Data().MaxStage.SetValue(lock.Goal - 1);
        engine.RunFrames(2);
        const bool before = Controller::SettingController::Data().IsAutoSkill.Value();
        lockShown = IsShown(right, "IMG_AutoSkillLockIcon");
        Click(Child(right, "B_AutoSkillOnOff"));
        // The tap on the locked button may change nothing. It explains itself with a toast, whose
        // text is built here from the same lock row.
        unchangedWhileLocked = Controller::SettingController::Data().IsAutoSkill.Value() == before;
        lockToast = ToastText();
        expectedLockToast = UIs::UI_Locked::LockText(lock);
        Controller::LevelController::Data().MaxStage.SetValue(lock.Goal);
        engine.RunFrames(2);
        lockGone = !IsShown(right, "IMG_AutoSkillLockIcon");
        // Opening the lock announces itself with its own text, which replaces the one of the
        // refused tap. The toast is read before the next click.
        unlockToast = ToastText();
        expectedUnlockToast = Utils::LocalString::Get(lock.NameId);
        Click(Child(right, "B_AutoSkillOnOff"));
        // Compared with the setting from before the refused tap. As that tap changed nothing, one
        // accepted tap has to turn the value round.
        toggled = Controller::SettingController::Data().IsAutoSkill.Value() != before;
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_TRUE(lockShown);
    EXPECT_TRUE(unchangedWhileLocked);
    EXPECT_EQ(lockToast, expectedLockToast);
    EXPECT_TRUE(lockGone);
    EXPECT_EQ(unlockToast, expectedUnlockToast);
    EXPECT_TRUE(toggled);
}

TEST_F(StartupTest, TheEventButtonsAndTheirBadgesFollowTheirEvents) {
    struct Seen {
        bool attendShown, attendBadge, dropShown, dropBadge, seasonBadge;
    };
    Seen off{}, on{};
    const Start start = StartGame([&](engine::Engine& engine) {
        engine.RunFrames(2);
        UIs::UI_MainRight& right = RightColumn();
        auto& events = WidgetOf<UIs::UI_MainEvents>("UI_MainEvents");
        auto& attend = Controller::EventAttendController::Data();
        auto& drop = Controller::DropEventController::I();
        auto& season = Controller::SeasonPassController::I();
        auto& coins = Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::DropEventMoney);
        // Takes all five states at once, so the picture of everything off and the one of
        // everything on are read in the same way.
        auto look = [&] {
            return Seen{IsShown(right, "B_AttendEvent"), IsShown(right, "IMG_AttendEventBadge"),
                        IsShown(right, "B_DropEvent"), IsShown(right, "IMG_DropEventBadge"),
                        IsShown(events, "IMG_SeasonPassBadge")};
        };
        // Everything is put out by hand first, as the events that run depend on the date and the
        // new player could have some of them lit.
        attend.CurrentId.SetValue(0);
        attend.CanRewarded.SetValue(false);
        drop.CanUseShop.SetValue(false);
        coins.SetValue(platform::BigInteger(0));
        season.CanGetPoint.SetValue(false);
        season.CanGetReward.SetValue(false);
        off = look();
        attend.CurrentId.SetValue(1);
        attend.CanRewarded.SetValue(true);
        drop.CanUseShop.SetValue(true);
        // Exactly the price of the cheapest thing in the event's shop: the least amount at which
        // there is something to buy and the badge has to light.
        coins.SetValue(platform::BigInteger(Data::DbDropEventShop::GetMinCost()));
        season.CanGetReward.SetValue(true);
        on = look();
    });
    ASSERT_TRUE(start.reachedField);
    EXPECT_FALSE(off.attendShown || off.attendBadge || off.dropShown || off.dropBadge || off.seasonBadge);
    EXPECT_TRUE(on.attendShown);
    EXPECT_TRUE(on.attendBadge);
    EXPECT_TRUE(on.dropShown);
    EXPECT_TRUE(on.dropBadge);
    EXPECT_TRUE(on.seasonBadge);
}

}  // namespace

TEST_F(StartupTest, AFirstClearShowsTheStageClearAndItsCloseStartsTheNextRun) {
    ASSERT_TRUE(StartGame([](engine::Engine& engine) {
                    Managers::Game::FieldManager& field = Game::BattleField();
                    // Stage 2 with a best stage of 1, so this clear is a first one. Only then is
                    // the best stage raised and the overlay waited for.
                    PutOnStage(2, 1);
                    field.SpawnGame(false, true, true);
                    field.GameOver(Utils::GameOverType::Success, -1, Data::FieldType::Stage);
                    EXPECT_EQ(Ladder().MaxStage.Value(), 2);
                    RunSeconds(engine, 0.1f);
                    EXPECT_TRUE(Showing("UI_StageClear"));
                    // 1.6 seconds after the clear the run is still over; one second later the
                    // overlay has closed by itself and the next run is going. The two moments lie
                    // on either side of the overlay's end.
                    RunSeconds(engine, 1.5f);
                    EXPECT_TRUE(field.IsGameOver()) << "a first clear waits for its overlay";
                    RunSeconds(engine, 1.0f);
                    EXPECT_FALSE(Showing("UI_StageClear"));
                    EXPECT_FALSE(field.IsGameOver());
                    // The first clear paid dia: its fly-in is still on its way.
                    EXPECT_TRUE(Showing("UI_RewardEffect"));
                }).reachedField);
}

TEST_F(StartupTest, AStageClearClosedAfterTheRunMovedOnStartsNoSecondRun) {
    ASSERT_TRUE(StartGame([](engine::Engine& engine) {
                    Managers::Game::FieldManager& field = Game::BattleField();
                    PutOnStage(2, 1);
                    field.SpawnGame(false, true, true);
                    field.GameOver(Utils::GameOverType::Success, -1, Data::FieldType::Stage);
                    RunSeconds(engine, 0.5f);
                    ASSERT_TRUE(Showing("UI_StageClear"));
                    // The player moves on while the overlay shows: that move starts its own run 2 s
                    // later, after the overlay's close.
                    Controller::LevelController::I().MoveStage(1);
                    // Counts the changes of stage from here on, after the move was asked for. The
                    // subscription is kept in a variable, so it lasts while the time runs.
                    int runs = 0;
                    const auto counting = field.StageChanged().ValueChanged.Subscribe([&runs] { ++runs; });
                    // Runs past both the overlay's close and the start of the move's own run. One
                    // change is right; two would mean that the overlay had started a run as well.
                    RunSeconds(engine, 2.5f);
                    EXPECT_FALSE(Showing("UI_StageClear"));
                    EXPECT_FALSE(field.IsGameOver());
                    EXPECT_EQ(runs, 1) << "the overlay's close started a run of its own";
                }).reachedField);
}

TEST_F(StartupTest, ABossStageStartsWithItsBannerWhoseEndStartsTheBossRun) {
    ASSERT_TRUE(StartGame([](engine::Engine& engine) {
                    Managers::Game::FieldManager& field = Game::BattleField();
                    // The test needs a boss stage, and whether stage 20 is one is decided by the
                    // design table. If that changes, the test stops here and does not fail further
                    // down for no visible reason.
                    ASSERT_EQ(Data::DbStageLevel::Get(20)->GetStageType(), Data::StageType::Boss);
                    PutOnStage(20, 19);
                    field.SpawnGame(false, true, true);
                    RunSeconds(engine, 0.1f);
                    EXPECT_TRUE(Showing("UI_BossStage"));
                    // While the banner shows no run is going, although the spawn was already
                    // called. The run starts when the banner ends, and both are checked again
                    // after that.
                    EXPECT_TRUE(field.IsGameOver());
                    RunSeconds(engine, 1.5f);
                    EXPECT_FALSE(Showing("UI_BossStage"));
                    EXPECT_FALSE(field.IsGameOver());
                }).reachedField);
}

TEST_F(StartupTest, ALostLadderRunOnANewStageShowsTheFailureCardBelowThePopups) {
    ASSERT_TRUE(StartGame([](engine::Engine& engine) {
                    PutOnStage(2, 1);
                    Managers::Game::FieldManager& field = Game::BattleField();
                    field.SpawnGame(false, true, true);
                    // The loss restarts by itself after a while, which the 2 stands for. The card
                    // is looked at long before that.
                    field.GameOver(Utils::GameOverType::StageFail, 2, Data::FieldType::Stage);
                    RunSeconds(engine, 0.1f);
                    ASSERT_TRUE(Showing("UI_StageFailed"));
                    const auto* card = engine::GameObject::Find("UI_StageFailed")->GetComponent<UIs::UI_StageFailed>();
                    // The card has to take its low place in the drawing order, so that popups
                    // opened from it cover it.
                    EXPECT_EQ(card->Order(), UIs::UI_StageFailed::kLowOrder);
                }).reachedField);
}

TEST_F(StartupTest, TheStageMovePopupListsTheGroupsReachedAndMovesTheLadder) {
    ASSERT_TRUE(StartGame([](engine::Engine& engine) {
                    PutOnStage(21, 25);
                    Managers::Base::UIManager& ui = *Managers::Manager::UI();
                    // Opens the popup and gives it 0.3 seconds to lay out its rows. It is used
                    // twice, since moving to a stage closes the popup.
                    auto open = [&] {
                        UIs::UI_StageMove* popup = ui.ShowPopupUI<UIs::UI_StageMove>();
                        popup->Open();
                        RunSeconds(engine, 0.3f);
                        return popup;
                    };
                    UIs::UI_StageMove* popup = open();
                    // Rows are kept by their index. Hidden ones are left out: the list may hold
                    // more rows than it shows. An ordered map then gives the stages from top to
                    // bottom.
                    std::map<int, UIs::UI_StageMove_Item*> rows;
                    popup->Stages().ForEach([&](UIs::UI_StageMove_Item& row) {
                        if (row.gameObject().activeSelf()) rows[row.CurrentIndex()] = &row;
                    });
                    ASSERT_EQ(rows.size(), 4u);
                    std::vector<int> stages;
                    for (const auto& [index, row] : rows) stages.push_back(row->GetStage());
                    // With a best stage of 25 the top row is the next stage, 26. The groups follow
                    // by their first stage, from the highest down: 21, 11 and 1.
                    EXPECT_EQ(stages, (std::vector{26, 21, 11, 1}));
                    // The current stage's row is marked and its button does nothing.
                    EXPECT_TRUE(rows[1]->gameObject().FindChild("IMG_CurrentStage")->activeSelf());
                    EXPECT_FALSE(rows[2]->gameObject().FindChild("IMG_CurrentStage")->activeSelf());
                    EXPECT_FALSE(rows[1]->MoveCondition());
                    // Each row shows the items that drop there after the four fixed parts.
                    const Data::DbStageReward& reward = *Data::DbStageReward::Get(11);
                    EXPECT_EQ(rows[2]->gameObject().FindChild("RewardParent")->childCount(),
                              4 + reward.Weapons.size() + reward.Accessories.size());

                    // A clear while open relabels the next stage's row.
                    Ladder().MaxStage.SetValue(26);
                    RunSeconds(engine, 0.1f);
                    // Clearing 26 makes 27 the next stage. The row object is still the same one,
                    // so it was given a new label and was not built again.
                    EXPECT_EQ(rows[0]->GetStage(), 27);

                    Controller::SettingController::I().SetAutoProgress(true);
                    // The lowest group's row leads to stage 1. The popup closes itself, and
                    // automatic progress, which was switched on just before, goes off.
                    rows[3]->MoveStage();
                    RunSeconds(engine, 0.1f);
                    EXPECT_EQ(Ladder().Stage.Value(), 1);
                    EXPECT_EQ(ui.PopupCount(), 0);
                    EXPECT_FALSE(Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsAutoProgress.Value())
                        << "a group's row keeps the player on that stage";

                    popup = open();
                    UIs::UI_StageMove_Item* next = nullptr;
                    popup->Stages().ForEach([&](UIs::UI_StageMove_Item& row) {
                        // The popup was opened again, so the row is looked up anew by its index
                        // and not taken from the earlier map, whose pointers belong to the first
                        // opening.
                        if (row.gameObject().activeSelf() && row.CurrentIndex() == 0) next = &row;
                    });
                    ASSERT_NE(next, nullptr);
                    next->MoveStage();
                    RunSeconds(engine, 0.1f);
                    EXPECT_EQ(Ladder().Stage.Value(), 27);
                    // The row of the next stage does the opposite of a group's row and switches
                    // automatic progress on, so the hero goes on climbing from there.
                    EXPECT_TRUE(Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsAutoProgress.Value());
                }).reachedField);
}

// Draws the frame; IDLE_RESULTS_SCREENSHOT names a folder to keep it in as name.png, with its
// texts in their fonts.
void DrawResults(engine::Engine& engine, const std::string& name) {
    // Without the folder the frame is still drawn, so the drawing itself is tested in every run
    // and only the picture file is left out.
    const char* folder = std::getenv("IDLE_RESULTS_SCREENSHOT");
    const std::string file = folder ? std::string(folder) + "/" + name + ".png" : std::string();
    DrawFrame(engine, folder ? file.c_str() : nullptr);
}

// Checks the centre of the control and not its edges, with its name in each message. A control
// whose centre lies exactly on the border already fails.
void ExpectOnScreen(engine::GameObject& control) {
    const engine::Vector2 centre = engine::ui::ScreenCentre(control);
    EXPECT_GT(centre.x, 0) << control.Name();
    EXPECT_LT(centre.x, engine::Screen::width()) << control.Name();
    EXPECT_GT(centre.y, 0) << control.Name();
    EXPECT_LT(centre.y, engine::Screen::height()) << control.Name();
}

TEST_F(StartupTest, TheStageMoveRowsTheFailureCardsShortcutsAndTheBossBannerLieOnTheScreen) {
    ASSERT_TRUE(StartGame([](engine::Engine& engine) {
                    PutOnStage(12, 25);
                    UIs::UI_StageMove* popup = Managers::Manager::UI()->ShowPopupUI<UIs::UI_StageMove>();
                    popup->Open();
                    RunSeconds(engine, 0.3f);
                    DrawResults(engine, "stage-move");
                    int rows = 0;
                    // Counts the rows as it checks them: a list without visible rows would
                    // otherwise pass, as there would be nothing to check.
                    popup->Stages().ForEach([&](UIs::UI_StageMove_Item& row) {
                        if (!row.gameObject().activeSelf()) return;
                        ++rows;
                        ExpectOnScreen(*row.gameObject().FindChild(UIs::UI_StageMove_Item::kStageMove));
                    });
                    EXPECT_EQ(rows, 4);
                    popup->ClosePopupUI();

                    Managers::Game::FieldManager& field = Game::BattleField();
                    PutOnStage(26, 25);
                    field.SpawnGame(false, true, true);
                    field.GameOver(Utils::GameOverType::StageFail, 2, Data::FieldType::Stage);
                    // One second in, the card is fully there. The loss was given 2 seconds until
                    // the next run, so after another 2.5 the run has started and taken the card
                    // away.
                    RunSeconds(engine, 1.0f);
                    engine::GameObject* card = engine::GameObject::Find("UI_StageFailed");
                    ASSERT_NE(card, nullptr);
                    DrawResults(engine, "stage-failed");
                    for (const char* shortcut : {"B_Character", "B_Summon", "B_Inventory"}) {
                        ExpectOnScreen(*card->FindChild(std::string("Card/G_FailedGuide/") + shortcut));
                    }
                    // Left alone, the card goes as the next run starts.
                    RunSeconds(engine, 2.5f);
                    EXPECT_FALSE(Showing("UI_StageFailed"));

                    PutOnStage(20, 19);
                    field.SpawnGame(false, true, true);
                    // Half a second falls within the time the banner is shown, which the boss test
                    // above puts below 1.6 seconds.
                    RunSeconds(engine, 0.5f);
                    engine::GameObject* banner = engine::GameObject::Find("UI_BossStage");
                    ASSERT_NE(banner, nullptr);
                    DrawResults(engine, "boss-banner");
                    ExpectOnScreen(*banner->FindChild("IMG_Banner/T_Boss"));
                }).reachedField);
}

TEST_F(StartupTest, ThePromotionClearNamesTheRankJustReachedAndItsCloseStartsTheNextRun) {
    ASSERT_TRUE(StartGame([](engine::Engine& engine) {
                    // Leaves the ladder between runs, so that the run found at the end can only
                    // have been started by the close of the overlay.
                    PutOnStage(5, 30);
                    Ladder().Promotion.SetValue(1);
                    UIs::UI_PromotionClear* clear = Managers::Manager::UI()->ShowSingleUI<UIs::UI_PromotionClear>();
                    ASSERT_NE(clear, nullptr);
                    // The overlay reads the rank from the ladder when this is called, so the
                    // promotion has to be set before it.
                    clear->Set();
                    const auto* rank = clear->Get<engine::ui::Text>(UIs::UI_PromotionClear::Texts::T_Promotion);
                    const auto* bonuses = clear->Get<engine::ui::Text>(UIs::UI_PromotionClear::Texts::T_Reward);
                    ASSERT_NE(rank, nullptr);
                    ASSERT_NE(bonuses, nullptr);
                    EXPECT_EQ(rank->text, "Promoted to " + Utils::LocalString::Get(Data::DbPromotion::Get(1)->NameId) + "!");
                    // Only the beginning is compared: the costume comes first, and the other
                    // bonuses of the rank may follow in any number.
                    EXPECT_EQ(bonuses->text.rfind("Costume: " + Utils::LocalString::Get(Data::DbCostume::Get(1)->NameId), 0), 0u)
                        << bonuses->text;
                    EXPECT_NE(bonuses->text.find("FFF8AA"), std::string::npos) << bonuses->text;
                    Managers::Game::FieldManager& field = Game::BattleField();
                    // At 2.9 seconds the overlay still holds the run back; at 3.4 it has closed
                    // and the run is going. No touch is involved, so the close comes from the
                    // overlay itself.
                    RunSeconds(engine, 2.9f);
                    EXPECT_TRUE(field.IsGameOver());
                    RunSeconds(engine, 0.5f);
                    EXPECT_FALSE(Showing("UI_PromotionClear"));
                    EXPECT_FALSE(field.IsGameOver());
                }).reachedField);
}

// A player back after a long absence is paid by the offline-reward popup before the next run.
namespace {

// How long the player was away, the time the popup shows, and the seconds that are paid. The last
// two agree with each other but may be less than the first, because the paid time has a limit.
struct AwayCase {
    double awaySeconds;
    const char* shown;
    std::int64_t paidSeconds;
};

class OfflineRewardTest : public StartupTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(OfflineRewardTest, AReturningPlayerIsPaidForTheTimeAwayAndTheCloseStartsTheNextRun) {
    const AwayCase& c = GetParam();
    ASSERT_TRUE(StartGame([&](engine::Engine& engine) {
                    Managers::Game::FieldManager& field = Game::BattleField();
                    RunSeconds(engine, 0.5f);
                    // Half a second of play comes first, then the absence is simulated in one
                    // step. The frame after it handles the return, and a little more time lets the
                    // popup open.
                    engine.SimulateBackground(c.awaySeconds);
                    engine.RunFrame();
                    RunSeconds(engine, 0.2f);
                    auto* popup = Managers::Manager::UI()->GetPopupUI<UIs::UI_OfflineReward>();
                    ASSERT_NE(popup, nullptr);
                    using Texts = UIs::UI_OfflineReward::Texts;
                    EXPECT_EQ(popup->Get<engine::ui::Text>(Texts::T_Time)->text, c.shown);
                    Controller::CurrencyController& wallet = Controller::CurrencyController::I();
                    // Works out the reward for the seconds that should count and adds the extra of
                    // the highest membership, in the same order as the game. Only the first entry,
                    // the gold, is compared, as later ones may be random.
                    auto expected = wallet.CalculateOfflineReward(
                        c.paidSeconds, Controller::CurrencyController::OfflineRewardType::All);
                    wallet.VVipAddOfflineReward(expected);
                    ASSERT_FALSE(expected.empty());
                    EXPECT_EQ(popup->Rewards().front(), expected.front()) << "the gold of the capped time";
                    RunSeconds(engine, 0.5f);
                    EXPECT_TRUE(field.IsGameOver()) << "no run before the popup closes";
                    popup->Close();
                    // The second close comes while the first is still being carried out. It must
                    // not reach the attendance popup that opens next, which is asserted below.
                    popup->Close();  // a second tap closes nothing else
                    RunSeconds(engine, 0.5f);
                    EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UIs::UI_OfflineReward>(), nullptr);
                    // Today is not claimed yet: the attendance popup claims it and starts the run when it closes.
                    auto* attend = Managers::Manager::UI()->GetPopupUI<UIs::UI_Attend>();
                    ASSERT_NE(attend, nullptr);
                    EXPECT_TRUE(Controller::AttendController::I().IsRewarded(Controller::AttendController::Data().Today.Value()));
                    RunSeconds(engine, 0.5f);
                    EXPECT_TRUE(field.IsGameOver()) << "no run before the attendance popup closes";
                    attend->ClosePopupUI();
                    RunSeconds(engine, 0.5f);
                    EXPECT_FALSE(field.IsGameOver());
                    ASSERT_TRUE(Data::UserInfo::saved.log);
                    ASSERT_FALSE(Data::UserInfo::saved.log->offlineReward().empty());
                    // The last entry of the stored log has to hold the paid time and not the real
                    // one: for nine hours away it reads 28800 s, which is eight hours.
                    EXPECT_EQ(Data::UserInfo::saved.log->offlineReward().back().away,
                              TimeSpan(0, 0, 0, static_cast<int>(c.paidSeconds)));
                }).reachedField);
}

TEST_F(StartupTest, WithTheAdRemovalADoubleTapOnTheBonusPaysTheListOnceMoreAndCloses) {
    ASSERT_TRUE(StartGame([](engine::Engine& engine) {
                    Controller::CurrencyController& wallet = Controller::CurrencyController::I();
                    // With the ad removal the bonus is paid at once, without an advertisement
                    // between, so both taps below meet the same open popup.
                    wallet.GetReward(Data::CurrencyType::AdSkip, 1, 0);
                    ASSERT_TRUE(wallet.Have(Data::CurrencyType::AdSkip));
                    RunSeconds(engine, 0.5f);
                    engine.SimulateBackground(3600.0);
                    engine.RunFrame();
                    RunSeconds(engine, 0.2f);
                    auto* popup = Managers::Manager::UI()->GetPopupUI<UIs::UI_OfflineReward>();
                    ASSERT_NE(popup, nullptr);
                    auto money = [] {
                        return Data::LiveRow<Data::DbUserCurrency>("DbUserCurrency")
                            .Money.at(Data::CurrencyType::Gold)
                            .Value();
                    };
                    // Taken with the popup already open, so the normal payment is included. The
                    // bonus may add the list just one more time, which is why the sum at the end
                    // is this amount plus one payment.
                    const platform::BigInteger before = money();
                    const platform::BigInteger once = popup->Rewards().front().count;
                    popup->TryGetBonus();
                    popup->TryGetBonus();
                    RunSeconds(engine, 0.5f);
                    EXPECT_EQ(money(), before + once);
                    EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UIs::UI_OfflineReward>(), nullptr);
                    auto* attend = Managers::Manager::UI()->GetPopupUI<UIs::UI_Attend>();
                    ASSERT_NE(attend, nullptr);
                    attend->ClosePopupUI();
                    RunSeconds(engine, 0.5f);
                    // The attendance popup opened after the bonus in the same way as after a
                    // normal close, and its own close started the run.
                    EXPECT_FALSE(Game::BattleField().IsGameOver());
                }).reachedField);
}

// The popup as the return from an hour in the background shows it.
UIs::UI_OfflineReward& ShownAfterAnHourAway(engine::Engine& engine) {
    RunSeconds(engine, 0.5f);
    engine.SimulateBackground(3600.0);
    engine.RunFrame();
    auto* popup = Managers::Manager::UI()->GetPopupUI<UIs::UI_OfflineReward>();
    // Throws, because the function returns a reference and an assertion could not leave it without
    // a value. The test then fails with this message.
    if (!popup) throw std::logic_error("the offline reward did not open");
    return *popup;
}

// The rows made after the template's own children of "Rewards", active and in order.
std::vector<engine::GameObject*> MadeUnderRewards(UIs::UI_OfflineReward& popup) {
    engine::GameObject* parent = popup.gameObject().FindInChildren("Rewards");
    std::vector<engine::GameObject*> made;
    if (!parent) return made;
    // Starts after the children that belong to the template, so only rows and cells made by the
    // popup are returned. Released ones can stay under the same parent, switched off or about to
    // go, hence the check below.
    for (std::size_t i = UIs::UI_OfflineReward::kFixedRewardChildren; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i);
        if (child->IsAlive() && child->activeSelf()) made.push_back(child);
    }
    return made;
}

std::string SpriteOf(const engine::ui::Image* image) {
    return image && image->sprite ? image->sprite->name : std::string();
}

TEST_F(StartupTest, EachWeaponAndThenEachAccessoryOfTheListGetsARowOfItsOwnTableAndARefillReleasesThem) {
    using Data::CurrencyType;
    using Row = UIs::UI_OfflineReward_Item;
    struct Case {
        const char* equip;
        const char* grade;
        const char* gradeFrame;
        const char* count;
    };
    ASSERT_TRUE(StartGame([](engine::Engine& engine) {
                    UIs::UI_OfflineReward& popup = ShownAfterAnHourAway(engine);
                    // Weapons and accessories of the same ids, mixed with currencies: the rows
                    // take the weapons first, each from the table of its own kind.
                    const std::vector<Data::DbRewardBig> rewards{
                        {CurrencyType::Gold, platform::BigInteger(500), 0},
                        {CurrencyType::Accessory, platform::BigInteger(2), 17},
                        {CurrencyType::Weapon, platform::BigInteger(3), 9},
                        {CurrencyType::WeaponGrowthStone, platform::BigInteger(40), 0},
                        {CurrencyType::Weapon, platform::BigInteger(1000), 30},
                        {CurrencyType::Accessory, platform::BigInteger(1), 9},
                    };
                    // The rewards name accessory 17 before any weapon, yet the rows come out as
                    // weapon 9, weapon 30, accessory 17, accessory 9: kinds first, then the order
                    // of the list. The currencies get no row, and a count of 1000 is shortened to
                    // "1K".
                    const std::vector<Case> expected{
                        {"Weapon_9", "Magic", "Magic", "3"},
                        {"Weapon_30", "Legendary", "Legendary", "1K"},
                        {"Accessory_17", "Unique", "Unique", "2"},
                        {"Accessory_9", "Magic", "Magic", "1"},
                    };
                    popup.SetRows(rewards);
                    ASSERT_EQ(popup.RewardItems().size(), expected.size());
                    const std::vector<engine::GameObject*> made = MadeUnderRewards(popup);
                    ASSERT_EQ(made.size(), expected.size());
                    // A copy of the handles, kept for the end of the test: the popup's own list is
                    // replaced by the refill.
                    const std::vector<engine::Handle<Row>> earlier = popup.RewardItems();
                    for (std::size_t i = 0; i < expected.size(); ++i) {
                        SCOPED_TRACE(expected[i].equip);
                        Row* row = popup.RewardItems()[i].Get();
                        ASSERT_NE(row, nullptr);
                        // Compares the objects themselves: entry i of the popup's list has to be
                        // child i after the fixed ones, or the picture would not match the list.
                        EXPECT_EQ(&row->gameObject(), made[i]) << "rows follow the template's children in order";
                        EXPECT_EQ(SpriteOf(row->Get<engine::ui::Image>(Row::Images::IMG_Equip)), expected[i].equip);
                        EXPECT_EQ(SpriteOf(row->Get<engine::ui::Image>(Row::Images::IMG_Grade)), expected[i].gradeFrame);
                        EXPECT_EQ(row->Get<engine::ui::Text>(Row::Texts::T_Grade)->text, expected[i].grade);
                        EXPECT_EQ(row->Get<engine::ui::Text>(Row::Texts::T_Count)->text, expected[i].count);
                    }

                    // Drawn over the field, every row on the screen; IDLE_OFFLINE_SCREENSHOT keeps the frame.
                    RunSeconds(engine, 0.1f);
                    DrawFrame(engine, std::getenv("IDLE_OFFLINE_SCREENSHOT"));
                    AppTest::ExpectInsideScreen(&popup.gameObject(), {"T_Time", "T_Gold", "B_GetNormal", "B_GetBonus"});
                    // The template's own rows keep their places; the made rows line up beneath them.
                    engine::GameObject* lastFixed = popup.gameObject().FindInChildren("T_AccessoryStoneCountRow");
                    ASSERT_NE(lastFixed, nullptr);
                    for (engine::GameObject* row : made) {
                        AppTest::ExpectOnScreen(row, "UI_OfflineReward_Item");
                        // The row's centre has to lie at least 50 pixels below the last fixed row,
                        // with the vertical axis pointing up. So the made rows do not cover the
                        // template's own.
                        EXPECT_LT(engine::ui::ScreenCentre(*row).y + 50, engine::ui::ScreenCentre(*lastFixed).y);
                    }

                    // One reward after four. The row may be one of the earlier objects used again,
                    // so the loop below leaves that one out and wants all the others switched off;
                    // a handle whose object is gone is skipped.
                    popup.SetRows({{CurrencyType::Accessory, platform::BigInteger(5), 30}});
                    ASSERT_EQ(popup.RewardItems().size(), 1u);
                    const std::vector<engine::GameObject*> refilled = MadeUnderRewards(popup);
                    ASSERT_EQ(refilled.size(), 1u) << "the earlier rows went back to their pool";
                    EXPECT_EQ(SpriteOf(popup.RewardItems()[0]->Get<engine::ui::Image>(Row::Images::IMG_Equip)),
                              "Accessory_30");
                    for (const engine::Handle<Row>& row : earlier) {
                        if (row && &row->gameObject() != refilled[0]) {
                            EXPECT_FALSE(row->gameObject().activeSelf()) << "back in the pool";
                        }
                    }
                }).reachedField);
}

TEST_F(StartupTest, TheOpeningPlaysItsEffectsByIndexOncePerFillAndTheRowsFromItsSecondCall) {
    ASSERT_TRUE(StartGame([](engine::Engine& engine) {
                    UIs::UI_OfflineReward& popup = ShownAfterAnHourAway(engine);
                    using Particles = UIs::UI_OfflineReward::Particles;
                    auto effect = [&popup](Particles which) { return popup.Get<engine::ParticleSystem>(which); };
                    // Brings the popup to a known state: a new fill, all six effects stopped and
                    // emptied, and one row whose dust is returned. The fill comes first, since it
                    // is what allows each effect to play once again.
                    auto fill = [&popup] {
                        popup.Set(platform::TimeSpan(0, 0, 30, 0));
                        for (int i = 0; i < 6; ++i) popup.Get<engine::ParticleSystem>(i)->Stop(true, true);
                        popup.SetRows({{Data::CurrencyType::Weapon, platform::BigInteger(1), 1}});
                        auto* dust = popup.RewardItems().at(0)->Get<engine::ParticleSystem>(
                            UIs::UI_OfflineReward_Item::Particles::P_MagicDust);
                        if (!dust) throw std::logic_error("the row has no dust");
                        return dust;
                    };

                    // The opening animation's events reach the popup: by its second event every
                    // effect has played, the flash of the first still showing, and the row with them.
                    engine::ParticleSystem* rowDust = fill();
                    auto* opening = popup.gameObject().GetComponent<engine::Animator>();
                    ASSERT_NE(opening, nullptr);
                    // Plays the real opening, so the calls come from the events in the animation
                    // and not from the test. After 0.35 seconds particles of all effects have to
                    // be in the air.
                    opening->Play("Open");
                    RunSeconds(engine, 0.35f);
                    for (int i = 0; i < 6; ++i) EXPECT_GT(popup.Get<engine::ParticleSystem>(i)->particleCount(), 0) << i;
                    EXPECT_GT(rowDust->particleCount(), 0);

                    // Every call after the popup's first plays the rows as well.
                    rowDust = fill();
                    // Index 1 reaches the flash and the first dust, but not the magic dust after
                    // them. The row's dust plays too, because the popup has been through its first
                    // call already.
                    popup.PlayParticles(1);
                    EXPECT_TRUE(effect(Particles::P_ImpactFlash)->isEmitting());
                    EXPECT_TRUE(effect(Particles::P_Dust)->isEmitting());
                    EXPECT_FALSE(effect(Particles::P_MagicDust0)->isEmitting());
                    EXPECT_TRUE(rowDust->isEmitting());
                    // The flash is stopped by hand. The next call covers a higher index and would
                    // start it again if effects were not marked as played; only the one that was
                    // not reached before may begin.
                    effect(Particles::P_ImpactFlash)->Stop(true, true);
                    popup.PlayParticles(3);
                    EXPECT_FALSE(effect(Particles::P_ImpactFlash)->isEmitting()) << "an effect plays once per fill";
                    EXPECT_TRUE(effect(Particles::P_MagicDust1)->isEmitting());
                    EXPECT_FALSE(effect(Particles::P_MagicDust2)->isEmitting());
                }).reachedField);
}

TEST_F(StartupTest, DuringTheDropEventTheTimeAwayPaysItsCoinsOnceInACellOfTheirOwn) {
    ASSERT_TRUE(StartGame([](engine::Engine& engine) {
                    UIs::UI_OfflineReward& popup = ShownAfterAnHourAway(engine);
                    // Tells the controller of a date within the first drop event, without moving
                    // the test's clock. The assertion below makes sure that the event really runs
                    // before any coins are counted.
                    Controller::DropEventController::I().HandleDayDiff(
                        platform::DateTime(2026, 1, 10, 12, 0, 0, 0, platform::DateTimeKind::Utc), 1);
                    ASSERT_TRUE(Controller::DropEventController::I().CanDrop());
                    Controller::CurrencyController& wallet = Controller::CurrencyController::I();
                    auto coins = [&wallet] { return wallet.GetMoneyModel(Data::CurrencyType::DropEventMoney).Value(); };
                    const platform::BigInteger before = coins();
                    // 10 min 59 s: ten whole minutes of 1 or 2 coins.
                    popup.Set(platform::TimeSpan(0, 0, 10, 59));
                    // The coins are the last entry of the list, which is read from its end, so the
                    // list has to hold something first.
                    ASSERT_FALSE(popup.Rewards().empty());
                    const Data::DbRewardBig& paid = popup.Rewards().back();
                    ASSERT_EQ(paid.currencyType, Data::CurrencyType::DropEventMoney);
                    // Ten whole minutes with 1 or 2 coins each give between 10 and 20; the 59
                    // seconds left over pay nothing.
                    EXPECT_GE(paid.count, platform::BigInteger(10));
                    EXPECT_LE(paid.count, platform::BigInteger(20));
                    EXPECT_EQ(coins(), before + paid.count);

                    const std::vector<engine::GameObject*> made = MadeUnderRewards(popup);
                    // The coins use a cell of another kind, placed after the rows. So there is
                    // exactly one more object than there are rows, and the last one is that cell.
                    ASSERT_EQ(made.size(), popup.RewardItems().size() + 1) << "the rows, then the coins' cell";
                    auto* cell = made.back()->GetComponent<UIs::UI_RewardToast_Item>();
                    ASSERT_NE(cell, nullptr);
                    EXPECT_EQ(cell->Get<engine::ui::Text>(UIs::UI_RewardToast_Item::Texts::T_Count)->text,
                              paid.count.ToString());

                    // Collects with the bonus, which pays the list again. The coins were already
                    // paid when the popup was filled, so they must stay at the same number.
                    popup.GetReward(true);
                    EXPECT_EQ(coins(), before + paid.count) << "the bonus never pays the coins again";
                    // Under a minute the running event pays none, in a cell of the new fill.
                    const engine::Handle<UIs::UI_RewardToast_Item> earlier(cell);
                    // Thirty seconds hold no whole minute, so the payment is 0. The cell is still
                    // made, because the event is running, and it shows that 0.
                    popup.Set(platform::TimeSpan(0, 0, 0, 30));
                    // One frame, in which the released cell is really removed; the handle to it
                    // then reads as empty.
                    engine.RunFrame();
                    EXPECT_FALSE(earlier) << "the earlier cell is released";
                    const std::vector<engine::GameObject*> refilled = MadeUnderRewards(popup);
                    ASSERT_EQ(refilled.size(), popup.RewardItems().size() + 1);
                    EXPECT_EQ(refilled.back()
                                  ->GetComponent<UIs::UI_RewardToast_Item>()
                                  ->Get<engine::ui::Text>(UIs::UI_RewardToast_Item::Texts::T_Count)
                                  ->text,
                              "0");
                }).reachedField);
}

// 101 seconds are one minute and 41 seconds and are paid in full. Nine hours go beyond the limit
// and are shown and paid as eight, which is 28800 seconds.
INSTANTIATE_TEST_SUITE_P(Away, OfflineRewardTest,
                         ::testing::Values(AwayCase{101.0, "00:01:41", 101}, AwayCase{9 * 3600.0, "08:00:00", 28800}));

}  // namespace
