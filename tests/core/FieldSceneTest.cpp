/*
 * Starts the field scene against parts that record each action, then compares the recorded events
 * with the expected start-up order, hero position and first view. The parts put themselves into
 * the scene's three slots before a test begins. StartField does the whole bring-up before it
 * returns, so the events can be read right after it without running a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Define.h"
#include "core/FieldScene.h"
#include "core/FieldSceneParts.h"
#include "core/ScreenFixture.h"
#include "engine/render/Camera.h"

namespace {

using engine::GameObject;
using platform::TimeSpan;
using Scenes::FieldScene;
using Events = std::vector<std::string>;

// Values above 59 carry over into minutes: 101 reads back as 00:01:41 in the first-view cases.
TimeSpan Seconds(int seconds) { return TimeSpan(0, 0, 0, seconds); }

// What the field scene asks of the game, each call recorded in one list of events.
class FieldSceneParts final : public Scenes::IFieldSetUp, public Scenes::IFieldPlayer, public Scenes::IFieldScreens {
public:
    // The scene reaches its parts through these slots, so they must be filled before a scene
    // starts. The destructor empties them again, so that no slot is left with a dead object.
    FieldSceneParts() {
        Scenes::FieldSetUp().Install(*this);
        Scenes::FieldPlayer().Install(*this);
        Scenes::FieldScreens().Install(*this);
    }
    ~FieldSceneParts() override {
        Scenes::FieldSetUp().Uninstall();
        Scenes::FieldPlayer().Uninstall();
        Scenes::FieldScreens().Uninstall();
    }
    FieldSceneParts(const FieldSceneParts&) = delete;
    FieldSceneParts& operator=(const FieldSceneParts&) = delete;

    void InitControllers() override { Record("controllers"); }
    void SetFirstStage() override { Record("firstStage"); }
    void InitField() override { Record("field"); }
    // The queries answer from the public fields below and record nothing, so the event list holds
    // actions only and a test can change the answers between two starts.
    engine::Vector2 FieldSize() const override { return fieldSize; }
    void SpawnPlayer(GameObject& hero, engine::Vector2 at) override {
        Record("player");
        this->hero = &hero;
        spawnedAt = at;
    }
    void AttachBible(GameObject& bible) override {
        Record("bible");
        this->bible = &bible;
    }
    void InitCamera(engine::Camera& camera, engine::Transform& target) override {
        Record("camera");
        cameraSeen = &camera;
        cameraTarget = &target;
    }
    void SpawnFirstRun() override { Record("firstRun"); }
    void AttachTouchEffects(GameObject& effects) override { Record("touchEffects " + effects.Name()); }

    std::string Nickname() const override { return nickname; }
    TimeSpan OfflineTime() const override { return away; }
    bool IsTodayRewarded() const override { return rewarded; }
    void SetDisplayInfo() override { Record("displayInfo"); }

    void FadeOut(GameObject& fade) override { Record("fade " + fade.Name()); }
    void ShowHud() override { Record("hud"); }
    void InitGuide() override { Record("guide"); }
    void ShowStory(int start, int end, Scenes::StoryType type) override {
        // Range and type go into the text, for example "story 2001-2005 NicknameStart", so one
        // string comparison checks all three arguments.
        Record("story " + std::to_string(start) + "-" + std::to_string(end) + " " + Utils::EnumToString(type));
    }
    // The parameter hides the field of the same name, so the text shows the time that the scene
    // passed on.
    void ShowOfflineReward(TimeSpan away) override { Record("offlineReward " + away.ToString()); }
    void ShowAttend() override { Record("attend"); }
    void ShowPromotion() override { Record("promotion"); }

    void Record(std::string event) { events.push_back(std::move(event)); }

    Events events;
    engine::Vector2 fieldSize{24.32f, 8.33f};
    GameObject* hero = nullptr;
    GameObject* bible = nullptr;
    engine::Camera* cameraSeen = nullptr;
    engine::Transform* cameraTarget = nullptr;
    engine::Vector2 spawnedAt;
    // With these defaults (a name, no time away, reward taken) no story, offline reward or
    // attendance view is due, and the scene falls through to the first run.
    std::string nickname = "Hero";
    TimeSpan away;
    bool rewarded = true;
};

// The hub with its screen managers and "@Sound", the templates the field scene makes, the main
// camera, and the scene's parts recording every call.
class FieldSceneTest : public Managers::test::ScreenFixture {
protected:
    FieldSceneTest() {
        StartSound();
        // The hero sits two levels below the template's root. The scene must hand over that inner
        // object, not the root, and the placement test checks its ancestors.
        folder_.Write("Prefabs/Characters/Player.json",
                      R"({"name": "Player", "children": [{"name": "Root", "children": [{"name": "Hero"}]}]})");
        folder_.Write("Prefabs/Characters/Bible.json", R"({"name": "Bible", "children": [{"name": "Root"}]})");
        WriteTemplate("Prefabs/UI/Scene/UI_FadeOnScene");
        camera_ = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera_->isMainCamera = true;
        GameObject::Create(FieldScene::kTopEffectCameraName);
        // Automatic power saving is on, so that the start-up test can expect an armed timer.
        screens_.isAutoPowerSaving = [] { return true; };
        screens_.doPlayTimeQuest = [this] { ++playMinutes_; };
    }

    void StartField() { GameObject::Create("FieldScene")->AddComponent<FieldScene>(); }

    // Built after the ScreenFixture base and before the constructor body, and removed from the
    // slots before the base is torn down.
    FieldSceneParts parts_;
    engine::Camera* camera_ = nullptr;
    int playMinutes_ = 0;
};

TEST_F(FieldSceneTest, BringsTheGameUpInItsFixedOrder) {
    StartField();
    // "firstRun" stands in this list because the default answers call for no other view.
    EXPECT_EQ(parts_.events,
              (Events{"fade UI_FadeOnScene", "controllers", "firstStage", "field", "player", "bible", "camera", "hud",
                      "guide", "firstRun", "touchEffects @TopEffectCamera", "displayInfo", "promotion"}));
    EXPECT_EQ(engine_.scheduler().CountTag(Define::KillPowerSavingTimer), 1) << "the power-saving timer is armed";
    EXPECT_EQ(Managers::Manager::Sound()->currentBgm(), Managers::Base::BGMType::Field);
    // Half a second past the minute, so the tick has fired once and the next is still far off.
    Advance(60.5f);
    EXPECT_EQ(playMinutes_, 1) << "the play-minute tick runs";
}

TEST_F(FieldSceneTest, TheHeroStandsAboveTheFieldsMiddleAndTheCameraFollowsItsParent) {
    // The expected point is half the width, and 1.4 minus half the height. For 24.32 by 8.33 that
    // gives 12.16 and 1.4 - 4.165 = -2.765; for 10 by 4 it gives 5 and 1.4 - 2 = -0.6.
    struct Case {
        engine::Vector2 fieldSize;
        engine::Vector2 at;
    } cases[] = {
        {{24.32f, 8.33f}, {12.16f, -2.765f}},
        {{10, 4}, {5, -0.6f}},
    };
    for (const Case& c : cases) {
        parts_.fieldSize = c.fieldSize;
        // Each pass starts one more scene, and the recorded pointers and position are overwritten
        // by the newest one.
        StartField();
        GameObject* hero = parts_.hero;
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->Name(), "Hero");
        ASSERT_NE(hero->parent(), nullptr);
        EXPECT_EQ(hero->parent()->parent()->Name(), "Player");
        EXPECT_FLOAT_EQ(parts_.spawnedAt.x, c.at.x);
        EXPECT_FLOAT_EQ(parts_.spawnedAt.y, c.at.y);
        EXPECT_EQ(parts_.cameraSeen, camera_);
        EXPECT_EQ(parts_.cameraTarget, &hero->parent()->transform());
        ASSERT_NE(parts_.bible, nullptr);
        EXPECT_FALSE(parts_.bible->activeSelf()) << "the book unit waits inactive";
    }
}

TEST_F(FieldSceneTest, TheFirstViewIsTheFirstRuleThatHolds) {
    // The rules rank as follows: an empty nickname shows the story whatever else holds, then more
    // than 100 seconds away shows the offline reward, then an untaken daily reward shows the
    // attendance view, and otherwise the first run starts. The rows with 100 and 101 seconds pin
    // the limit: exactly 100 is not enough.
    struct Case {
        const char* nickname;
        int away;
        bool rewarded;
        const char* shown;
    } cases[] = {
        {"", 1000, true, "story 2001-2005 NicknameStart"},
        {"", 0, false, "story 2001-2005 NicknameStart"},
        {"Hero", 100, true, "firstRun"},
        {"Hero", 101, true, "offlineReward 00:01:41"},
        {"Hero", 101, false, "offlineReward 00:01:41"},
        {"Hero", 100, false, "attend"},
        {"Hero", 0, false, "attend"},
    };
    for (const Case& c : cases) {
        parts_.nickname = c.nickname;
        parts_.away = Seconds(c.away);
        parts_.rewarded = c.rewarded;
        // The scene starts anew for each case, so events of the case before must not be counted.
        parts_.events.clear();
        StartField();
        Events shown;
        for (const char* view : {"story", "offlineReward", "attend", "firstRun"}) {
            for (const std::string& event : parts_.events) {
                // Matches the start of the text, since some events carry details after their name.
                if (event.rfind(view, 0) == 0) shown.push_back(event);
            }
        }
        // Comparing the whole list also fails if a second view is shown next to the expected one.
        EXPECT_EQ(shown, Events{c.shown}) << "\"" << c.nickname << "\", " << c.away << " s, rewarded " << c.rewarded;
    }
}

TEST_F(FieldSceneTest, QuittingStopsTheRoutinesTiedToTheGame) {
    StartField();
    // This routine never ends by itself, so a count of zero after the shutdown can only mean that
    // it was stopped.
    auto forever = []() -> engine::Routine {
        for (;;) co_await engine::NextFrame{};
    };
    engine_.scheduler().Start(forever(), Define::KillWhenGameStop);
    // The control: its different tag must keep it counted, which shows that the shutdown picks
    // routines by tag.
    engine_.scheduler().Start(forever(), "other");
    engine_.Shutdown();
    EXPECT_EQ(engine_.scheduler().CountTag(Define::KillWhenGameStop), 0);
    EXPECT_EQ(engine_.scheduler().CountTag("other"), 1);
}

}  // namespace
