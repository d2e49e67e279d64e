#include <gtest/gtest.h>

#include "core/CIScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace {

using engine::GameObject;
using Scenes::CIScene;

// The logo scene with two logos and a closing object, on an engine of its own.
class LogoRun {
public:
    LogoRun() {
        engine_.scenes().Register("Login", [] { GameObject::Create("LoginMarker"); });
        for (const char* name : {"IMG_Logo1", "IMG_Logo2"}) {
            logos_.push_back(GameObject::Create(name)->AddComponent<engine::ui::Image>());
        }
        open_ = GameObject::Create("Open");
        open_->SetActive(false);
        GameObject* holder = GameObject::Create("CIScene");
        holder->SetActive(false);
        auto* scene = holder->AddComponent<CIScene>();
        for (engine::ui::Image* logo : logos_) scene->cis.emplace_back(logo);
        scene->open = open_;
        holder->SetActive(true);
    }

    // Runs frames until the unscaled clock reaches the time since the scene started.
    void RunUntil(double seconds) {
        while (engine::Time::unscaledTime() < seconds) engine_.RunFrame();
    }
    bool LoginLoaded() { return engine_.scenes().ActiveSceneName() == "Login"; }

    engine::Engine engine_;
    std::vector<engine::ui::Image*> logos_;
    GameObject* open_ = nullptr;
};

TEST(LogoSceneTest, EveryLogoFadesInHoldsAndFadesOutThenTheClosingObjectShows) {
    LogoRun scene;
    struct Step {
        double at;
        float alpha;
        bool open;
    } steps[] = {
        // Half-way through a fade with the tweens' default out-quad easing.
        {0.25, 0.75f, false}, {0.5, 1, false}, {1.5, 1, false}, {1.75, 0.25f, false}, {2.05, 0, true},
    };
    scene.engine_.RunFrame();
    // White, and one frame into the fade from clear.
    for (engine::ui::Image* logo : scene.logos_) {
        EXPECT_EQ((engine::Color{logo->color.r, logo->color.g, logo->color.b, 0}), (engine::Color{1, 1, 1, 0}));
        EXPECT_LT(logo->color.a, 0.1f);
    }
    for (const Step& step : steps) {
        scene.RunUntil(step.at);
        for (engine::ui::Image* logo : scene.logos_) EXPECT_NEAR(logo->color.a, step.alpha, 0.04f) << "at " << step.at;
        EXPECT_EQ(scene.open_->activeSelf(), step.open) << "at " << step.at;
        EXPECT_FALSE(scene.LoginLoaded());
    }
}

TEST(LogoSceneTest, TheLoginSceneFollowsAt2_2sWhateverTheFadesAreDoing) {
    // Slowed down, the logos are still fading in when the login scene takes over.
    for (const float timeScale : {1.f, 0.2f}) {
        SCOPED_TRACE(timeScale);
        LogoRun scene;
        engine::Time::SetTimeScale(timeScale);
        scene.RunUntil(2.15);
        EXPECT_FALSE(scene.LoginLoaded());
        const float alpha = scene.logos_[0]->color.a;
        if (timeScale < 1) {
            EXPECT_GT(alpha, 0.5f);
            EXPECT_LT(alpha, 1.f);
            EXPECT_FALSE(scene.open_->activeSelf());
        } else {
            EXPECT_TRUE(scene.open_->activeSelf());
        }
        scene.RunUntil(2.2);
        scene.engine_.RunFrame();
        EXPECT_TRUE(scene.LoginLoaded());
        EXPECT_NE(GameObject::Find("LoginMarker"), nullptr);
        EXPECT_EQ(GameObject::Find("IMG_Logo1"), nullptr) << "the logo scene is gone";
    }
}

}  // namespace
