/*
 * Checks how SkeletonAnimation plays, queues, loops and replaces animations by recording the frame
 * on which each completion callback runs. The clips supply only names and lengths, and a fixed
 * frame step turns those lengths into exact frame counts. Tests compare the recorded list as a
 * whole, so a missing, extra or late completion fails them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/Animated.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/template/AnimationClips.h"

namespace engine {
namespace {

constexpr float kStep = 0.05f;

class SkeletonAnimationTest : public ::testing::Test {
protected:
    SkeletonAnimationTest() : engine_({.headless = true, .headlessDelta = kStep}) {
        Animated::Install(engine_);
        GameObject* object = GameObject::Create("Skill19");
        object->AddComponent<AnimationClips>()->clips = {
            {"0Start", 0.5f, false, {}},
            {"1Active", 0.3f, false, {}},
            {"3End", 0.4f, false, {}},
        };
        skeleton_ = object->AddComponent<SkeletonAnimation>();
    }

    // The frame number is read when the callback runs, not when it is made, giving entries such as
    // "start@10".
    SkeletonAnimation::Completed Note(std::string what) {
        return [this, what] { done_.push_back(what + "@" + std::to_string(engine_.time().frame.frame)); };
    }
    void Run(int frames) { engine_.RunFrames(frames); }

    Engine engine_;
    SkeletonAnimation* skeleton_ = nullptr;
    std::vector<std::string> done_;
};

TEST_F(SkeletonAnimationTest, AOnceAnimationCompletesOnceAtItsLength) {
    skeleton_->SetAnimation("0Start", false, Note("start"));
    // One frame short of the clip's 10, to show that completion does not come early.
    Run(9);
    EXPECT_TRUE(done_.empty());
    EXPECT_TRUE(skeleton_->playing());
    Run(20);
    EXPECT_EQ(done_, (std::vector<std::string>{"start@10"}));
    EXPECT_FALSE(skeleton_->playing());
}

TEST_F(SkeletonAnimationTest, QueuedAnimationsFollowInTurnAndALoopHandsOverAtItsRound) {
    skeleton_->SetAnimation("0Start", false, Note("start"));
    skeleton_->AddAnimation("1Active", true, Note("active"));
    skeleton_->AddAnimation("3End", false, Note("end"));
    Run(40);
    // 10 frames of start, a 6-frame round of the loop, then 8 frames of the end.
    EXPECT_EQ(done_, (std::vector<std::string>{"start@10", "active@16", "end@24"}));
    EXPECT_EQ(skeleton_->currentAnimation(), "3End");
}

TEST_F(SkeletonAnimationTest, ALoopKeepsGoingAndSetAnimationDropsTheQueue) {
    skeleton_->SetAnimation("1Active", true, Note("active"));
    // Three full rounds of 6 frames; a loop calls its completion at the end of each round.
    Run(18);
    EXPECT_EQ(done_.size(), 3u);
    EXPECT_TRUE(skeleton_->playing());
    skeleton_->AddAnimation("3End", false, Note("end"));
    skeleton_->SetAnimation("0Start", false);
    Run(20);
    EXPECT_EQ(skeleton_->currentAnimation(), "0Start");
    // Still the three rounds from before: the replaced loop reports no more, and the queued "end"
    // never plays.
    EXPECT_EQ(done_.size(), 3u);
}

TEST_F(SkeletonAnimationTest, ACompletionMayStartTheNextAnimationItself) {
    skeleton_->SetAnimation("0Start", false, [this] { skeleton_->SetAnimation("3End", false, Note("end")); });
    skeleton_->AddAnimation("1Active", true);  // dropped by the callback's SetAnimation
    Run(30);
    // The first animation ends on frame 10 and its callback starts 3End, which takes 8 more
    // frames: 10 + 8 = 18.
    EXPECT_EQ(done_, (std::vector<std::string>{"end@18"}));
}

TEST_F(SkeletonAnimationTest, AnAnimationWithoutClipDataLastsTheDefaultLength) {
    // Nothing is playing, so the queued animation starts at once. No clip has this name, and the
    // default length shows as 20 frames, or 1 s.
    skeleton_->AddAnimation("animation", false, Note("light"));
    Run(30);
    EXPECT_EQ(done_, (std::vector<std::string>{"light@20"}));
}

}  // namespace
}  // namespace engine
