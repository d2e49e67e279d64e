#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Define.h"
#include "core/FieldScene.h"
#include "core/ScreenFixture.h"
#include "core/StartupHooks.h"
#include "engine/render/Camera.h"

namespace {

using engine::GameObject;
using platform::TimeSpan;
using Scenes::FieldHook;
using Scenes::FieldHooks;
using Scenes::FieldScene;
using Events = std::vector<std::string>;

TimeSpan Seconds(int seconds) { return TimeSpan(0, 0, 0, seconds); }

// The hub with its screen managers and "@Sound", the templates the field scene makes, the main
// camera, and every field hook recording itself in one list of events.
class FieldSceneTest : public Managers::test::ScreenFixture {
protected:
    FieldSceneTest() {
        StartSound();
        folder_.Write("Prefabs/Characters/Player.json",
                      R"({"name": "Player", "children": [{"name": "Root", "children": [{"name": "Hero"}]}]})");
        folder_.Write("Prefabs/Characters/Bible.json", R"({"name": "Bible", "children": [{"name": "Root"}]})");
        WriteTemplate("Prefabs/UI/Scene/UI_FadeOnScene");
        camera_ = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera_->isMainCamera = true;
        GameObject::Create(FieldScene::kTopEffectCameraName);

        FieldHooks& hooks = FieldHook();
        hooks = {};
        hooks.fadeOut = [this](GameObject& fade) { Record("fade " + fade.Name()); };
        hooks.initControllers = [this] { Record("controllers"); };
        hooks.setFirstStage = [this] { Record("firstStage"); };
        hooks.initField = [this] { Record("field"); };
        hooks.spawnPlayer = [this](GameObject& hero, engine::Vector2 at) {
            Record("player");
            hero_ = &hero;
            spawnedAt_ = at;
        };
        hooks.attachBible = [this](GameObject& bible) {
            Record("bible");
            bible_ = &bible;
        };
        hooks.initCamera = [this](engine::Camera& camera, engine::Transform& target) {
            Record("camera");
            EXPECT_EQ(&camera, camera_);
            cameraTarget_ = &target;
        };
        hooks.showHud = [this] { Record("hud"); };
        hooks.initGuide = [this] { Record("guide"); };
        hooks.nickname = [this] { return nickname_; };
        hooks.offlineTime = [this] { return away_; };
        hooks.isTodayRewarded = [this] { return rewarded_; };
        hooks.showStory = [this](int start, int end, Scenes::StoryType type) {
            Record("story " + std::to_string(start) + "-" + std::to_string(end) + " " + Utils::EnumToString(type));
        };
        hooks.showOfflineReward = [this](TimeSpan away) { Record("offlineReward " + away.ToString()); };
        hooks.showAttend = [this] { Record("attend"); };
        hooks.spawnFirstRun = [this] { Record("firstRun"); };
        hooks.attachTouchEffects = [this](GameObject& effects) { Record("touchEffects " + effects.Name()); };
        hooks.setDisplayInfo = [this] { Record("displayInfo"); };
        hooks.showPromotion = [this] { Record("promotion"); };
        screens_.isAutoPowerSaving = [] { return true; };
        screens_.doPlayTimeQuest = [this] { ++playMinutes_; };
    }
    ~FieldSceneTest() override { FieldHook() = {}; }

    void Record(std::string event) { events_.push_back(std::move(event)); }

    void StartField() { GameObject::Create("FieldScene")->AddComponent<FieldScene>(); }

    Events events_;
    engine::Camera* camera_ = nullptr;
    GameObject* hero_ = nullptr;
    GameObject* bible_ = nullptr;
    engine::Transform* cameraTarget_ = nullptr;
    engine::Vector2 spawnedAt_;
    std::string nickname_ = "Hero";
    TimeSpan away_;
    bool rewarded_ = true;
    int playMinutes_ = 0;
};

TEST_F(FieldSceneTest, BringsTheGameUpInItsFixedOrder) {
    StartField();
    EXPECT_EQ(events_, (Events{"fade UI_FadeOnScene", "controllers", "firstStage", "field", "player", "bible", "camera",
                               "hud", "guide", "firstRun", "touchEffects @TopEffectCamera", "displayInfo", "promotion"}));
    EXPECT_EQ(engine_.scheduler().CountTag(Define::KillPowerSavingTimer), 1) << "the power-saving timer is armed";
    EXPECT_EQ(Managers::Manager::Sound()->currentBgm(), Managers::Base::BGMType::Field);
    Advance(60.5f);
    EXPECT_EQ(playMinutes_, 1) << "the play-minute tick runs";
}

TEST_F(FieldSceneTest, TheHeroStandsAboveTheFieldsMiddleAndTheCameraFollowsItsParent) {
    struct Case {
        std::function<engine::Vector2()> fieldSize;
        engine::Vector2 at;
    } cases[] = {
        {{}, {12.16f, -2.765f}},
        {[] { return engine::Vector2{10, 4}; }, {5, -0.6f}},
    };
    for (const Case& c : cases) {
        FieldHook().fieldSize = c.fieldSize;
        StartField();
        ASSERT_NE(hero_, nullptr);
        EXPECT_EQ(hero_->Name(), "Hero");
        ASSERT_NE(hero_->parent(), nullptr);
        EXPECT_EQ(hero_->parent()->parent()->Name(), "Player");
        EXPECT_FLOAT_EQ(spawnedAt_.x, c.at.x);
        EXPECT_FLOAT_EQ(spawnedAt_.y, c.at.y);
        EXPECT_EQ(cameraTarget_, &hero_->parent()->transform());
        ASSERT_NE(bible_, nullptr);
        EXPECT_FALSE(bible_->activeSelf()) << "the book unit waits inactive";
    }
}

TEST_F(FieldSceneTest, WithoutTheHerosRulesTheHeroIsStillPlaced) {
    FieldHook().spawnPlayer = {};
    StartField();
    GameObject* hero = GameObject::Find("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_FLOAT_EQ(hero->transform().position().x, 12.16f);
    EXPECT_FLOAT_EQ(hero->transform().position().y, -2.765f);
}

TEST_F(FieldSceneTest, TheFirstViewIsTheFirstRuleThatHolds) {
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
        nickname_ = c.nickname;
        away_ = Seconds(c.away);
        rewarded_ = c.rewarded;
        events_.clear();
        StartField();
        Events shown;
        for (const char* view : {"story", "offlineReward", "attend", "firstRun"}) {
            for (const std::string& event : events_) {
                if (event.rfind(view, 0) == 0) shown.push_back(event);
            }
        }
        EXPECT_EQ(shown, Events{c.shown}) << "\"" << c.nickname << "\", " << c.away << " s, rewarded " << c.rewarded;
    }
}

TEST_F(FieldSceneTest, APopupThatDoesNotExistYetStartsTheFirstRunAtOnce) {
    FieldHook().showStory = {};
    nickname_.clear();
    StartField();
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "firstRun"), 1);
}

TEST_F(FieldSceneTest, QuittingStopsTheRoutinesTiedToTheGame) {
    StartField();
    auto forever = []() -> engine::Routine {
        for (;;) co_await engine::NextFrame{};
    };
    engine_.scheduler().Start(forever(), Define::KillWhenGameStop);
    engine_.scheduler().Start(forever(), "other");
    engine_.Shutdown();
    EXPECT_EQ(engine_.scheduler().CountTag(Define::KillWhenGameStop), 0);
    EXPECT_EQ(engine_.scheduler().CountTag("other"), 1);
}

}  // namespace
