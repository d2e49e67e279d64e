/*
 * Drives tweens and sequences through fixed time steps and checks the floats they move. Move
 * builds a linear tween on a local float, and Run ticks the manager and samples one float after
 * each tick, so an expected list reads as a timeline. Durations, delays and deltas are multiples
 * of 0.25, which floats hold exactly, so these values are compared with EXPECT_EQ; the curve test
 * uses a tolerance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Tween.h"

namespace engine {
namespace {

TEST(EaseTest, CurvesAtKeyPoints) {
    struct Case {
        Ease ease;
        const char* name;
        float quarter;
        float half;
    };
    // OutQuad at a quarter is 1 - 0.75 * 0.75 = 0.4375. Two inner points are needed because Linear
    // and InOutQuad are both 0.5 at the half and differ only at the quarter.
    const Case cases[] = {
        {Ease::Linear, "Linear", 0.25f, 0.5f},
        {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
        {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
        {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
        {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
        {Ease::InQuart, "InQuart", 0.00390625f, 0.0625f},
        {Ease::OutQuart, "OutQuart", 0.68359375f, 0.9375f},
        {Ease::OutQuint, "OutQuint", 0.7626953125f, 0.96875f},
        {Ease::OutBounce, "OutBounce", 0.47265625f, 0.765625f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_NEAR(Evaluate(test.ease, 0), 0, 1e-6);
        EXPECT_NEAR(Evaluate(test.ease, 0.25f), test.quarter, 1e-6);
        EXPECT_NEAR(Evaluate(test.ease, 0.5f), test.half, 1e-6);
        EXPECT_NEAR(Evaluate(test.ease, 1), 1, 1e-6);
    }
}

class TweenTest : public ::testing::Test {
protected:
    // The lambdas hold value by reference, so the float must outlive the ticking. A test that
    // wants another curve calls SetEase again, and the later call wins.
    Tween Move(float& value, float end, float duration) {
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // Ticks of 0.25 s, recording the value after each.
    std::vector<float> Run(const float& value, int ticks, float delta = 0.25f, float unscaledDelta = 0.25f) {
        std::vector<float> values;
        for (int i = 0; i < ticks; ++i) {
            tweens.Tick(delta, unscaledDelta);
            values.push_back(value);
        }
        return values;
    }

    TweenManager tweens;
    std::vector<std::string> log;
};

TEST_F(TweenTest, ReachesItsEndAndCompletesInThatTick) {
    float value = 2;
    int completed = 0;
    const Tween tween = Move(value, 10, 1).OnComplete([&] { ++completed; });
    value = 6;  // the start value is read when the tween begins
    // From 6 to 10 in one second is 1 per tick. With the start taken when Move was called, 2, the
    // first value would be 4.
    EXPECT_EQ(Run(value, 3), (std::vector<float>{7, 8, 9}));
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(tweens.IsActive(tween));
    EXPECT_EQ(Run(value, 1), (std::vector<float>{10}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweens.IsActive(tween));
    Run(value, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DelayEaseAndUnscaledTime) {
    float scaled = 0;
    float unscaled = 0;
    // The delay uses up the first 0.5 s tick, the second reaches half the duration, where InQuad
    // gives 0.25, and the third ends it.
    Move(scaled, 1, 1).SetDelay(0.5f).SetEase(Ease::InQuad);
    Move(unscaled, 1, 1).SetUpdate(true);
    // Time scale 2: 0.5 s of game time per 0.25 s of real time.
    EXPECT_EQ(Run(scaled, 3, 0.5f, 0.25f), (std::vector<float>{0, 0.25f, 1}));
    EXPECT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    float restart = 0;
    float yoyo = 0;
    float endless = 0;
    int completed = 0;
    Move(restart, 1, 0.5f).SetLoops(2).OnComplete([&] { ++completed; });
    Move(yoyo, 1, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
    const Tween forever = Move(endless, 1, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // At 0.5 s the tween already stands at the start of its second loop, hence 0. After the last
    // loop it rests at the end value.
    EXPECT_EQ(Run(restart, 4), (std::vector<float>{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(yoyo, 0);
    EXPECT_EQ(completed, 2);
    // With the 4 ticks above this makes 101 s, or 202 loops; an even count leaves a yoyo at its
    // start.
    EXPECT_EQ(Run(endless, 400).back(), 0);
    EXPECT_TRUE(tweens.IsActive(forever));
}

TEST_F(TweenTest, SequenceWithIntervalsCallbacksAndCompletion) {
    float scale = 1;
    Sequence sequence = tweens.CreateSequence();
    // On the sequence's clock: wait until 0.5 s, callback, down to 0.5 by 1 s, back to 1 by 1.25
    // s, wait until 1.5 s. The trailing interval delays completion to the sixth tick.
    sequence.AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("call at " + std::to_string(scale)); })
        .Append(Move(scale, 0.5f, 0.5f))
        .Append(Move(scale, 1, 0.25f).OnComplete([&] { log.push_back("bounce back"); }))
        .AppendInterval(0.25f)
        .OnComplete([&] { log.push_back("sequence done"); });
    EXPECT_EQ(Run(scale, 5), (std::vector<float>{1, 1, 0.75f, 0.5f, 1}));
    EXPECT_EQ(log, (std::vector<std::string>{"call at 1.000000", "bounce back"}));
    EXPECT_TRUE(tweens.IsActive(sequence));
    Run(scale, 1);
    EXPECT_EQ(log.back(), "sequence done");
    EXPECT_FALSE(tweens.IsActive(sequence));
}

TEST_F(TweenTest, JoinedTweensRunTogether) {
    float a = 0;
    float b = 0;
    // Join starts b together with a; appended, b would still be 0 after these 0.5 s.
    tweens.CreateSequence().Append(Move(a, 1, 0.5f)).Join(Move(b, 1, 1));
    Run(a, 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0.5f);
}

TEST_F(TweenTest, EndlessSequenceRewindsAndKeepsGoing) {
    float alpha = 1;
    int calls = 0;
    int completed = 0;
    const Sequence pulse = tweens.CreateSequence()
                               .Append(Move(alpha, 0, 0.5f))
                               .AppendCallback([&] { ++calls; })
                               .AppendInterval(0.5f)
                               .SetLoops(-1)
                               .OnComplete([&] { ++completed; });
    // One loop is four ticks. The fourth value is 1 because starting over also puts alpha back to
    // its value before the fade.
    EXPECT_EQ(Run(alpha, 5), (std::vector<float>{0.5f, 0, 0, 1, 0.5f}));
    Run(alpha, 395);
    // 400 ticks are 100 s, with one call in each 1 s loop.
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(tweens.IsActive(pulse));
}

TEST_F(TweenTest, KillByTargetStopsOrJumpsToTheEnd) {
    int target = 0;
    int other = 0;
    float stopped = 0;
    float jumped = 0;
    float untouched = 0;
    float inSequence = 0;
    float loose = 0;
    Move(stopped, 1, 1).SetTarget(&target).OnComplete([&] { log.push_back("stopped completed"); });
    Run(stopped, 1);
    EXPECT_EQ(tweens.KillTarget(&target), 1);
    Move(jumped, 1, 1).SetTarget(&target).OnComplete([&] { log.push_back("jumped completed"); });
    tweens.CreateSequence().Append(Move(inSequence, 1, 1)).SetTarget(&target);
    Move(untouched, 1, 1).SetTarget(&other);
    Move(loose, 1, 1);  // no target: a null target kills nothing
    Run(stopped, 1);
    EXPECT_EQ(tweens.KillTarget(nullptr), 0);
    // The count is of jumped and the sequence; the tween inside the sequence is not counted
    // separately, yet it too is taken to its end.
    EXPECT_EQ(tweens.KillTarget(&target, true), 2);
    Run(stopped, 1);
    EXPECT_EQ(stopped, 0.25f);
    EXPECT_EQ(jumped, 1);
    EXPECT_EQ(inSequence, 1);
    EXPECT_EQ(untouched, 0.5f);
    EXPECT_EQ(loose, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"jumped completed"}));
}

TEST_F(TweenTest, TweensInsideASequenceAreControlledThroughIt) {
    float value = 0;
    const Tween inner = Move(value, 1, 1);
    const Sequence sequence = tweens.CreateSequence().Append(inner);
    // Once appended, a tween cannot be killed by its own handle; it stays active until its
    // sequence is killed.
    EXPECT_FALSE(tweens.Kill(inner));
    EXPECT_TRUE(tweens.IsActive(inner));
    EXPECT_TRUE(tweens.Kill(sequence));
    EXPECT_FALSE(tweens.IsActive(inner));
    Run(value, 1);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    float value = 0;
    float first = 0;
    float next = 0;
    Tween self;
    // The callback captures self by reference, so self is declared first and assigned before any
    // tick runs. OnUpdate sees the value just written, so the kill leaves it at exactly 0.5.
    self = Move(value, 1, 1).OnUpdate([&] {
        if (value >= 0.5f) tweens.Kill(self);
    });
    Move(first, 1, 0.25f).OnComplete([&] { Move(next, 1, 0.5f); });
    Run(value, 1);
    EXPECT_EQ(next, 0);  // made during Tick: moves from the next one
    Run(value, 4);
    EXPECT_EQ(value, 0.5f);
    EXPECT_FALSE(tweens.IsActive(self));
    EXPECT_EQ(next, 1);
}

}  // namespace
}  // namespace engine
