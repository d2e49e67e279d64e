/*
 * Checks the engine's clocks, its fixed steps, the nesting of engines and the random source. An
 * Engine made in a test becomes the current one, and the static Time functions then report on its
 * frames. RunFrames uses the headless frame of 1/60 s, while Step takes a length of its own.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace engine {
namespace {

struct FixedCounter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST(EngineTest, HeadlessClockStepsAFixedDelta) {
    Engine engine;
    engine.RunFrames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-4);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-4);
    EXPECT_GT(Time::deltaTime(), 0.f);
}

TEST(EngineTest, TimeScaleChangesScaledTimeOnly) {
    Engine engine;
    Time::SetTimeScale(2);
    engine.RunFrames(60);
    // 60 frames of 1/60 s make 1 s unscaled, and 2 s at scale 2.
    EXPECT_NEAR(Time::time(), 2.0, 1e-4);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-4);
}

TEST(EngineTest, BackgroundTimeCountsOnTheUnscaledClockButNotAsOneHugeStep) {
    Engine engine;
    engine.RunFrame();
    engine.SimulateBackground(120);
    engine.RunFrame();
    // The background time joins the next frame's unscaled delta: 120 s plus that frame's own 1/60
    // s. The total below also holds the frame run before it.
    EXPECT_NEAR(Time::unscaledDeltaTime(), 120.0 + 1.0 / 60, 1e-3);
    EXPECT_NEAR(Time::unscaledTime(), 120.0 + 2.0 / 60, 1e-3);
    EXPECT_LE(Time::deltaTime(), engine.time().maximumDeltaTime);
}

TEST(EngineTest, FixedStepsFollowScaledTime) {
    Engine engine;
    auto* counter = GameObject::Create("clock")->AddComponent<FixedCounter>();
    engine.RunFrame();  // Start runs before the first fixed step can reach it
    counter->steps = 0;
    for (int i = 0; i < 50; ++i) engine.Step(0.02f);
    // 50 steps of 0.02 s make one second; one step either way is allowed for rounding at the edge.
    EXPECT_NEAR(counter->steps, 50, 1);
}

TEST(EngineTest, NestedEngineRestoresThePreviousOne) {
    Engine outer;
    {
        Engine inner;
        EXPECT_EQ(&Engine::Current(), &inner);
        EXPECT_EQ(&World::Current(), &inner.world());
    }
    EXPECT_EQ(&Engine::Current(), &outer);
    EXPECT_EQ(&World::Current(), &outer.world());
}

TEST(RandomTest, RangesKeepTheirBoundsAndSeedsRepeat) {
    Random a(42), b(42);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.Range(3, 7);
        // The whole number range leaves out its upper end, so draws give 3 to 6; the float range
        // below may include it.
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 7);
        sawLow |= v == 3;
        EXPECT_EQ(v, b.Range(3, 7));
        const float f = a.Range(-1.f, 1.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
        // Draws the float from b as well, so that both generators stay at the same place in their
        // sequence for the next comparison.
        b.Range(-1.f, 1.f);
    }
    EXPECT_TRUE(sawLow);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(RandomTest, SharedSourceCanBeReplaced) {
    struct AlwaysLow : Random {
        // Overriding this overload hides the others of the same name, which the using declaration
        // brings back.
        int Range(int minInclusive, int) override { return minInclusive; }
        using Random::Range;
    } scripted;
    Random::SetShared(&scripted);
    EXPECT_EQ(Random::Shared().Range(10, 20), 10);
    // The shared source is this local object itself, so it must be unset before the test returns.
    Random::SetShared(nullptr);
    EXPECT_NE(&Random::Shared(), &scripted);
}

}  // namespace
}  // namespace engine
