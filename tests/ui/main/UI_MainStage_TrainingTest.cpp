/*
 * Drives the training HUD, built from the game's templates, by changing the state it reads and
 * checking what it shows. The constructor loads the level, reward and stage tables and resets the
 * user rows; a test then sets damage, best results or time left on the shared controllers, runs a
 * frame so the HUD catches up, and reads texts, fill amounts and the level back. What the HUD
 * sends outwards arrives in a recorder installed through a seam. The last test needs no screen and
 * calls the throw count directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/Manager.h"
#include "core/ScreenFixture.h"
#include "core/Seam.h"
#include "core/UIManager.h"
#include "data/DbDungeonRewards.h"
#include "data/DbStageBase.h"
#include "data/DbTrainingGroundLevel.h"
#include "engine/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/LevelController.h"
#include "rules/PlayController.h"
#include "ui/hud/main/UI_MainStage_Training.h"
#include "ui/hud/main/UI_TrainingGroundCount.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserPlay.h"
#include "userdata/UserDataTest.h"

namespace {

using platform::BigInteger;
using UIs::UI_MainStage_Training;

constexpr int kLevels = 5;
// Serves both as the stage's limit in the table and as the time left at the start, so the bar
// begins full at 30/30.
constexpr int kTimeLimit = 30;

// A file that cannot be opened yields an empty string and no error here, so a wrong path only
// shows up later, when the template is used.
std::string ReadAsset(const std::string& path) {
    std::ifstream in(std::filesystem::path(IDLE_ASSET_DIR) / (path + ".json"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes down what the HUD hands on.
struct TrainingScreens final : UIs::ITrainingScreens {
    // Holds type, count and id in the order of the call; the tests compare only the counts or the
    // number of entries.
    std::vector<std::tuple<Data::CurrencyType, std::int64_t, std::int32_t>> logged;
    int popups = 0;
    void AddRewardLog(Data::CurrencyType type, std::int64_t count, std::int32_t id) override {
        logged.emplace_back(type, count, id);
    }
    void ShowRewardPopup() override { ++popups; }
    // Thrown items leave no record here; how many a level throws is checked through ThrowCount
    // instead.
    void ThrowRewardItems(const Data::DbTrainingGroundReward&, int, bool) override {}
};

// The training HUD from the game's templates over five levels at 100, 200, ... 500 damage,
// each paying its level x 10 dia, and a run of 30 s.
class UI_MainStage_TrainingTest : public Managers::test::ScreenFixture {
protected:
    UI_MainStage_TrainingTest() {
        // The store is a member of this fixture while the preferences keep a pointer to it, so the
        // destructor has to take it out again before the members go.
        engine::PlayerPrefs::SetStore(&preferences_);
        for (const char* path : {"Prefabs/UI/Scene/UI_MainStage_Training", "Prefabs/UI/Scene/UI_TrainingGroundCount"}) {
            folder_.Write(std::string(path) + ".json", ReadAsset(path));
        }
        std::vector<Data::DbTrainingGroundLevel> levels;
        std::vector<Data::DbTrainingGroundReward> rewards;
        // Ids start at 1 and a reward shares the id of its level, so level 0 has no row and means
        // that no threshold has been passed.
        for (int level = 1; level <= kLevels; ++level) {
            Data::DbTrainingGroundLevel row;
            row.Id = level;
            row.Damage = BigInteger(100 * level);
            levels.push_back(row);
            Data::DbTrainingGroundReward reward;
            reward.Id = level;
            reward.RewardType = Data::CurrencyType::Dia;
            reward.RewardCount = 10 * level;
            rewards.push_back(reward);
        }
        UserDataTest::LoadTable(levels);
        UserDataTest::LoadTable(rewards);
        Data::DbStageBase training;
        training.Id = Data::StageType::Training;
        training.TimeLimit = kTimeLimit;
        UserDataTest::LoadTable(std::vector{training});
        Data::DbUserLevel().Set(std::nullopt);
        Data::DbUserPlay().Set(std::nullopt);
        // Damage sits on the controller itself, the time left in its data row. Both get start
        // values here, since some tests read "100" still needed or "30s" without setting anything
        // first.
        Controller::PlayController::I().damage.SetValue(BigInteger(0));
        Controller::PlayController::Data().TimeLimit.SetValue(kTimeLimit);
    }
    ~UI_MainStage_TrainingTest() override { engine::PlayerPrefs::SetStore(nullptr); }

    // The best level and damage before this run.
    static void Best(int level, int damage) {
        // The two bests are independent: the level decides which rewards are logged, the damage
        // what counts as a record. A test may therefore pair level 2 with damage 0.
        Controller::LevelController::Data().TrainingGroundStage.SetValue(level);
        Controller::LevelController::Data().MaxTraining.SetValue(BigInteger(damage));
    }
    void Show() {
        hud = UI_MainStage_Training::Show();
        // ASSERT macros return from the enclosing function, which is why this helper is void and
        // leaves its result in hud.
        ASSERT_NE(hud, nullptr);
        engine_.RunFrame();
        engine_.RunFrame();
    }
    void Damage(int damage) {
        // Sets the total of the run rather than adding to it.
        Controller::PlayController::I().damage.SetValue(BigInteger(damage));
        engine_.RunFrame();
    }
    std::string Text(UI_MainStage_Training::Texts member) const { return hud->Get<engine::ui::Text>(member)->text; }
    float Fill(UI_MainStage_Training::Images member) const { return hud->Get<engine::ui::Image>(member)->fillAmount(); }
    static int CountLayers() {
        int shown = 0;
        for (engine::GameObject* root : engine::World::Current().Roots()) {
            root->Visit(
                [&](engine::GameObject& o) {
                    // Looks for the component, not a name, and requires the object to be active in
                    // the hierarchy, so a layer that exists but is hidden does not count.
                    shown += o.activeInHierarchy() && o.GetComponent<UIs::UI_TrainingGroundCount>() ? 1 : 0;
                    return true;
                },
                true);
        }
        return shown;
    }

    engine::MemoryPreferenceStore preferences_;
    engine::Localization localization_{std::filesystem::path(IDLE_ASSET_DIR) / "strings"};
    TrainingScreens screens;
    // Declared after screens, so it is built later and destroyed first; the recorder outlives its
    // installation.
    Utils::SeamInstall<UIs::ITrainingScreens> seam{UI_MainStage_Training::Screens(), screens};
    UI_MainStage_Training* hud = nullptr;
};

// Each damage refresh raises the level past every threshold it passes; only the levels above
// the best before the run add a reward line.
TEST_F(UI_MainStage_TrainingTest, DamageRaisesTheLevelPastEachThresholdAndLogsOnlyNewLevels) {
    struct Case {
        const char* name;
        int bestLevel;
        int damage;
        int level;
        std::vector<std::int64_t> logged;  // reward counts
    };
    // 350 is past 100, 200 and 300, which gives level 3 and rewards 10, 20 and 30; with a best
    // level of 2 only the 30 remains. Exactly 100 stays at level 0 because the comparison is
    // strict.
    for (const Case& c : std::vector<Case>{
             {"three thresholds in one refresh", 0, 350, 3, {10, 20, 30}},
             {"levels at or below the best", 2, 250, 2, {}},
             {"past the best", 2, 350, 3, {30}},
             {"on a threshold is not past it", 0, 100, 0, {}},
         }) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so lines logged by the previous case must go first.
        screens.logged.clear();
        Best(c.bestLevel, 0);
        // A new run: no damage yet, the layer shown again.
        Controller::PlayController::I().damage.SetValue(BigInteger(0));
        // Switching the layer off and on restarts the run on the same HUD: the second case expects
        // level 2 although the first reached 3. Best and damage are set beforehand so the restart
        // finds the new values.
        if (hud) {
            hud->gameObject().SetActive(false);
            hud->gameObject().SetActive(true);
            engine_.RunFrame();
        } else {
            Show();
        }
        Damage(c.damage);
        EXPECT_EQ(hud->CurLevel(), c.level);
        EXPECT_EQ(Text(UI_MainStage_Training::Texts::T_Level), "Lv." + std::to_string(c.level));
        std::vector<std::int64_t> counts;
        for (const auto& [type, count, id] : screens.logged) counts.push_back(count);
        EXPECT_EQ(counts, c.logged);
    }
}

// The damage still needed and the green bar between the level reached and the next; past the
// last level nothing is needed and the bar is empty, whatever more damage comes.
TEST_F(UI_MainStage_TrainingTest, TheNextLevelShowsWhatIsStillNeededAndNothingPastTheLast) {
    Show();
    EXPECT_EQ(Text(UI_MainStage_Training::Texts::T_NeedDamage), "100");
    // 150 lies between 100 and 200: 200 - 150 = 50 is still needed, and (150 - 100) / (200 - 100)
    // fills half the bar.
    Damage(150);
    EXPECT_EQ(Text(UI_MainStage_Training::Texts::T_NeedDamage), "50");
    EXPECT_FLOAT_EQ(Fill(UI_MainStage_Training::Images::IMG_GreenProgress), 0.5f);
    Damage(10'000);
    EXPECT_TRUE(hud->IsMax());
    EXPECT_EQ(hud->CurLevel(), kLevels);
    EXPECT_EQ(Text(UI_MainStage_Training::Texts::T_NeedDamage), "0");
    EXPECT_FLOAT_EQ(Fill(UI_MainStage_Training::Images::IMG_GreenProgress), 0.f);
    EXPECT_EQ(Text(UI_MainStage_Training::Texts::T_CurrentDamageNum), "10K");
    Damage(20'000);
    EXPECT_EQ(hud->CurLevel(), kLevels);
    // One line per level in total, so the refresh at 20,000 logged nothing again after the last
    // level was reached.
    EXPECT_EQ(screens.logged.size(), static_cast<std::size_t>(kLevels));
}

// Any damage above the best is a new best, once a run; the figure swells and settles back.
TEST_F(UI_MainStage_TrainingTest, PassingTheBestDamageIsANewRecordThatPunchesTheFigure) {
    Best(0, 300);
    Show();
    EXPECT_EQ(Text(UI_MainStage_Training::Texts::T_PreviousDamageNum), "300");
    // Equalling the best is not a record; 301 is the first value that is.
    Damage(300);
    EXPECT_FALSE(hud->IsNewRecord());
    Damage(301);
    EXPECT_TRUE(hud->IsNewRecord());
    // Stops in the middle of the animation, where only a scale other than 1 is expected; one more
    // second lets it finish at exactly 1.
    Advance(0.3f);
    engine::Transform& figure =
        hud->Get<engine::ui::Text>(UI_MainStage_Training::Texts::T_CurrentDamageNum)->transform();
    EXPECT_NE(figure.localScale.x, 1.f);
    Advance(1);
    EXPECT_FLOAT_EQ(figure.localScale.x, 1.f);
}

// The time left as text and bar; at ten seconds the count-down layer shows, once.
TEST_F(UI_MainStage_TrainingTest, TheTimeLeftShowsAndTheCountDownStartsOnceAtTenSeconds) {
    Show();
    EXPECT_EQ(Text(UI_MainStage_Training::Texts::T_Time), "30s");
    EXPECT_FLOAT_EQ(Fill(UI_MainStage_Training::Images::IMG_TimeProgressBar), 1.f);
    Controller::PlayController::Data().TimeLimit.SetValue(15);
    engine_.RunFrame();
    EXPECT_FLOAT_EQ(Fill(UI_MainStage_Training::Images::IMG_TimeProgressBar), 0.5f);
    EXPECT_EQ(CountLayers(), 0);
    // Ten seconds is set twice with a frame after each, so a second layer would show up in the
    // count.
    for (int i = 0; i < 2; ++i) {
        Controller::PlayController::Data().TimeLimit.SetValue(10);
        engine_.RunFrame();
    }
    EXPECT_EQ(CountLayers(), 1);
    // Closing the HUD must take the count-down layer with it.
    UI_MainStage_Training::Close();
    engine_.RunFrame();
    EXPECT_EQ(CountLayers(), 0);
    EXPECT_EQ(UI().GetSceneUI<UI_MainStage_Training>(), nullptr);
}

TEST_F(UI_MainStage_TrainingTest, TheRewardButtonOpensTheLevelRewards) {
    Show();
    engine::ui::PointerEventData data;
    hud->Get<engine::GameObject>(UI_MainStage_Training::Objects::B_RewardInfo)
        ->GetComponent<UIBases::UI_EventHandler>()
        ->OnPointerClick(data);
    EXPECT_EQ(screens.popups, 1);
}

// Items a level throws: five for a small reward; a large one shares fifteen among the levels
// thrown together, five to six each, never more than the share.
TEST(UI_MainStage_TrainingThrowTest, ThrowCountsFollowTheRewardSizeAndTheShare) {
    struct Case {
        int rewardCount;
        int levels;
        int low, high;  // inclusive
    };
    // A count of 5 is small and throws five even with 20 levels. Larger ones divide 15 in whole
    // numbers: 15 / 3 = 5, 15 / 4 = 3 and 15 / 16 = 0, while a single level stays within five to
    // six.
    for (const Case& c : std::vector<Case>{
             {5, 1, 5, 5}, {5, 20, 5, 5}, {6, 1, 5, 6}, {100, 3, 5, 5}, {100, 4, 3, 3}, {100, 16, 0, 0}}) {
        Data::DbTrainingGroundReward reward;
        reward.RewardCount = c.rewardCount;
        // The count may differ between calls, so each case is drawn repeatedly and every draw must
        // stay within the bounds; neither end has to turn up.
        for (int draw = 0; draw < 20; ++draw) {
            const int count = UI_MainStage_Training::ThrowCount(reward, c.levels);
            EXPECT_GE(count, c.low) << c.rewardCount << " x" << c.levels;
            EXPECT_LE(count, c.high) << c.rewardCount << " x" << c.levels;
        }
    }
}

}  // namespace
