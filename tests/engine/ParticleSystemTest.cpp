/*
 * Runs particle systems on an engine with a fixed time step, so play time can be counted in
 * frames. The tests set durations and stop actions, advance a known number of frames and then look
 * at the state, the live particles and the number of stop callbacks. Systems begin to play without
 * a call to Play.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/Animated.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
namespace {

// Twenty frames make one second of game time, so 10 frames cover the 0.5 duration set in
// MakeSystem.
constexpr float kStep = 0.05f;

// Counts the stops of the system on its object.
class StopCounter : public Component, public ParticleStopListener {
public:
    int stops = 0;
    // Counts rather than sets a flag, so a second callback for the same stop would be noticed.
    void OnParticleSystemStopped() override { ++stops; }
};

class ParticleSystemTest : public ::testing::Test {
protected:
    // The fixed delta makes the results independent of how fast the test machine runs.
    ParticleSystemTest() : engine_({.headless = true, .headlessDelta = kStep}) { Animated::Install(engine_); }

    ParticleSystem* MakeSystem(const char* name, GameObject* parent = nullptr) {
        auto* system = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        // Changed after the component was created, yet still in time, as no frame has run between.
        system->duration = 0.5f;
        system->startLifetime = 0.3f;
        return system;
    }

    Engine engine_;
};

TEST_F(ParticleSystemTest, ANonLoopingSystemRunsItsCallbackOnceAfterItsLastParticle) {
    ParticleSystem* system = MakeSystem("Hit");
    system->stopAction = ParticleStopAction::Callback;
    auto* counter = system->gameObject().AddComponent<StopCounter>();
    engine_.RunFrames(10);  // emitting for the duration
    EXPECT_TRUE(system->isPlaying());
    EXPECT_GT(system->particleCount(), 0);
    EXPECT_EQ(counter->stops, 0);
    // The last particle can outlive the duration by 0.3, so the end lies near 0.8, or 16 frames.
    // With 40 frames in total there is ample room.
    engine_.RunFrames(30);  // past the duration and the last lifetime
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(counter->stops, 1);
}

TEST_F(ParticleSystemTest, StopActionsDisableOrDestroyTheRightObject) {
    struct Case {
        ParticleStopAction action;
        bool selfGone, selfActive, parentGone;
    };
    for (const Case c : {Case{ParticleStopAction::None, false, true, false},
                         Case{ParticleStopAction::Disable, false, false, false},
                         Case{ParticleStopAction::DestroySelf, true, false, false},
                         Case{ParticleStopAction::DestroyParent, true, false, true}}) {
        GameObject* parent = GameObject::Create("Effect");
        ParticleSystem* system = MakeSystem("Particle", parent);
        system->stopAction = c.action;
        // Handles are taken before the frames run, because two of the actions destroy the object
        // that the raw pointer refers to.
        const Handle<GameObject> self(&system->gameObject());
        const Handle<GameObject> holder(parent);
        engine_.RunFrames(40);
        EXPECT_EQ(!self, c.selfGone) << static_cast<int>(c.action);
        // Where the object is gone there is nothing to ask, so selfActive has no effect in those
        // rows.
        if (self) {
            EXPECT_EQ(self->activeSelf(), c.selfActive) << static_cast<int>(c.action);
        }
        EXPECT_EQ(!holder, c.parentGone) << static_cast<int>(c.action);
    }
}

TEST_F(ParticleSystemTest, ALoopingSystemStopsOnlyWhenToldAndThenStopsOnce) {
    ParticleSystem* system = MakeSystem("Candle");
    system->loop = true;
    system->stopAction = ParticleStopAction::Callback;
    auto* counter = system->gameObject().AddComponent<StopCounter>();
    // 60 frames are 3 seconds, six times the duration, and the loop still emits.
    engine_.RunFrames(60);
    EXPECT_TRUE(system->isEmitting());
    system->Stop();
    // One second is enough for the remaining particles, which live 0.3, to run out.
    engine_.RunFrames(20);
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(counter->stops, 1);
    // The system has already stopped, so this must not run the callback again.
    system->Stop();
    engine_.RunFrames(5);
    EXPECT_EQ(counter->stops, 1);
}

TEST_F(ParticleSystemTest, RestartRewindsTheChildrenAndPlayLeavesAPlayingSystemAlone) {
    ParticleSystem* root = MakeSystem("Skill");
    ParticleSystem* child = MakeSystem("Spark", &root->gameObject());
    child->burst = 5;
    engine_.RunFrames(4);
    // Four frames give about 0.2; the lower bound leaves room for rounding.
    EXPECT_GT(child->time(), 0.15f);
    root->Play();
    // Play on a system that is already playing must not rewind it, nor its children.
    EXPECT_GT(child->time(), 0.15f);
    root->Restart();
    EXPECT_EQ(root->time(), 0.f);
    EXPECT_EQ(child->time(), 0.f);
    // No frame has run since Restart, so the burst is emitted within the call itself.
    EXPECT_EQ(child->particleCount(), 5);  // the burst of the new play
    // With both arguments true, the stop reaches the child and removes its live particles at once.
    root->Stop(true, true);
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleSystemTest, NothingMovesWhileTheGameIsStopped) {
    ParticleSystem* system = MakeSystem("Dust");
    Time::SetTimeScale(0);
    // At normal speed these 40 frames would be enough to finish the system.
    engine_.RunFrames(40);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->time(), 0.f);
    // The scale is global and would otherwise freeze the tests that follow.
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace engine
