/*
 * Checks four small screen effects and a canvas setup component by running a real engine frame by
 * frame and reading back alpha, scale and canvas values. The fixture owns the engine and steps it;
 * a test creates an object, adds the component under test, lets a computed stretch of time pass
 * and then compares. Fades are timed in seconds, while the animator effects are timed in fractions
 * of their controller's first state. The clock, time scale and screen size are reached through
 * static calls, so they are shared state rather than fields of the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/AnimationEventSetter.h"
#include "core/CanvasDefaultSetting.h"
#include "core/CanvasFadeInOut.h"
#include "core/Define.h"
#include "core/RepeatingAlpha.h"
#include "core/RepeatingScale.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animated.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Features {
namespace {

using engine::GameObject;

// Frames of 1/64 s, so the fades' times fall on frames.
constexpr float kFrame = 1.f / 64;

class UIEffectsTest : public ::testing::Test {
protected:
    UIEffectsTest() { engine::Animated::Install(engine_); }

    // Steps whole frames until the time is reached, so 0.5 s takes 32 of them. The 1e-9 margin
    // keeps a rounding error in the clock from adding one more frame.
    void Advance(double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-9) engine_.Step(kFrame);
    }

    // A fade of 0.25 s in, 0.5 s shown and 0.25 s out, set up before it is first shown.
    CanvasFadeInOut* Fade(bool loop) {
        object_ = GameObject::Create("Toast");
        object_->SetActive(false);
        auto* fade = object_->AddComponent<CanvasFadeInOut>();
        fade->FadeInTime = 0.25f;
        fade->OnTime = 0.5f;
        fade->FadeOutTime = 0.25f;
        fade->IsLoop = loop;
        object_->SetActive(true);
        return fade;
    }

    float Alpha() const { return object_->GetComponent<engine::ui::CanvasGroup>()->alpha; }

    engine::Engine engine_;
    GameObject* object_ = nullptr;
};

TEST_F(UIEffectsTest, AFadeShowsItsObjectForAWhileThenHidesIt) {
    Fade(false);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // 0.5 s lies in the shown stretch, which runs from 0.25 to 0.75 s. Another 0.5 s reaches 1.0
    // s, where the fade-out ends and the object switches itself off.
    Advance(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Advance(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(object_->activeSelf());
}

TEST_F(UIEffectsTest, AFadeShownAgainStartsOverFromClearWithOneSequence) {
    Fade(false);
    Advance(0.5);
    object_->SetActive(false);
    object_->SetActive(true);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // Half of the 0.25 s fade-in, hence an alpha strictly between 0 and 1. The 0.875 s that
    // follows completes the 1.0 s counted from the second showing.
    Advance(0.125);
    const float halfIn = Alpha();
    EXPECT_GT(halfIn, 0);
    EXPECT_LT(halfIn, 1);
    Advance(0.875);
    EXPECT_FALSE(object_->activeSelf());
    EXPECT_EQ(object_->GetComponents<engine::ui::CanvasGroup>().size(), 1u);
}

TEST_F(UIEffectsTest, ALoopingFadeKeepsItsObjectAndStartsAgain) {
    Fade(true);
    // One full round of 1.0 s plus half of the next fade-in. The later 0.375 s brings the second
    // round to 0.5 s, where it is fully shown.
    Advance(1.125);
    EXPECT_TRUE(object_->activeSelf());
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    Advance(0.375);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

// One round of a repeating controller's state, in seconds of its own time.
float Period(const char* controller) { return engine::AnimatorController::Find(controller)->states.at(0).length; }

TEST_F(UIEffectsTest, APulseKeepsRealTimePaceAtTheTimeScaleItStartedUnder) {
    const float period = Period(RepeatingScale::kController);
    // The scale a quarter and a half period of real time after the pulse starts.
    auto pulse = [&](float timeScale) {
        engine::Time::SetTimeScale(timeScale);
        GameObject* badge = GameObject::Create("Badge");
        badge->AddComponent<RepeatingScale>();
        engine_.Step(kFrame);  // started
        EXPECT_EQ(badge->GetComponent<engine::Animator>()->controller(),
                  engine::AnimatorController::Find("Animator/Badge"));
        std::vector<float> scales;
        for (int quarter = 1; quarter <= 2; ++quarter) {
            // Sixteen steps of a 64th make a quarter period, so the two samples fall at a quarter
            // and at half.
            for (int i = 0; i < 16; ++i) engine_.Step(period / 64);
            scales.push_back(badge->transform().localScale.x);
        }
        badge->SetActive(false);  // stops the pulse where it is
        const engine::Vector3 stopped = badge->transform().localScale;
        engine_.Step(0.1f);
        EXPECT_EQ(badge->transform().localScale, stopped);
        GameObject::Destroy(badge);
        return scales;
    };
    const std::vector<float> normal = pulse(1);
    EXPECT_GT(normal[0], 1.f);
    EXPECT_GT(normal[1], normal[0]);  // half way round is the peak
    // If the pulse followed scaled time, a quarter period at scale 2 would already show the
    // half-way peak, and the first comparison would fail.
    const std::vector<float> fast = pulse(2);
    EXPECT_NEAR(fast[0], normal[0], 1e-4f);
    EXPECT_NEAR(fast[1], normal[1], 1e-4f);
    engine::Time::SetTimeScale(1);
}

TEST_F(UIEffectsTest, ARepeatingFadeDimsItsObjectAndBrightensItAgainEachRound) {
    const float period = Period(RepeatingAlpha::kController);
    GameObject* icon = GameObject::Create("Icon");
    icon->AddComponent<RepeatingAlpha>();
    engine_.Step(kFrame);
    EXPECT_EQ(icon->GetComponent<engine::Animator>()->controller(),
              engine::AnimatorController::Find("Animator/Alpha"));
    const auto alpha = [&] { return icon->GetComponent<engine::ui::CanvasGroup>()->alpha; };
    std::vector<float> alphas;
    for (int half = 1; half <= 2; ++half) {
        // Each pass covers half a period: the first ends near the dimmest point, the second near
        // full brightness. The bounds are loose because the starting frame has already moved the
        // animation a little.
        for (int i = 0; i < 32; ++i) engine_.Step(period / 64);
        alphas.push_back(alpha());
    }
    EXPECT_LT(alphas[0], 0.5f);
    EXPECT_GT(alphas[1], 0.95f);
}

TEST_F(UIEffectsTest, TheAnimationEventRunsTheLatestActionSet) {
    auto* setter = GameObject::Create("Effect")->AddComponent<AnimationEventSetter>();
    setter->DoAction();  // nothing set yet
    int first = 0, second = 0;
    setter->SetAction([&] { ++first; });
    setter->SetAction([&] { ++second; });
    setter->DoAction();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(UIEffectsTest, AHandPlacedCanvasFollowsTheScreensShape) {
    for (auto [width, height] : {std::pair{1000, 2165}, std::pair{1080, 1920}, std::pair{1000, 3000}}) {
        engine::Screen::SetSize(width, height);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->SetActive(false);
        // A start value that shows whether the component wrote the field when the canvas was
        // activated.
        canvas->AddComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight = -1;
        canvas->AddComponent<UIBases::CanvasDefaultSetting>();
        canvas->SetActive(true);
        EXPECT_FLOAT_EQ(canvas->GetComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight,
                        Define::GetCanvasRatio(width, height));
    }
}

}  // namespace
}  // namespace Features
