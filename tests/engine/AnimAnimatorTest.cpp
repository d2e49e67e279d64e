/*
 * Plays clips through an Animator on a headless engine with a fixed frame step and checks which
 * clip events arrive, when, and what state is left. The fixture builds one object with its clips,
 * a listener and the animator; each test starts a state, runs frames and reads what the listener
 * noted. Event names reach the listener's methods through the AnimationEvents registry, so a name
 * that is not registered there has no handler. Time moves only while frames run, so results do not
 * depend on the machine's speed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/Animated.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/template/AnimationClips.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Seconds per frame, so 20 frames make one second. It is also the finest resolution at which an
// event's time can be observed.
constexpr float kStep = 0.05f;

ClipEvent Event(float time, const char* function, int i = 0, const char* s = "") {
    ClipEvent event;
    event.time = time;
    event.function = function;
    event.intParameter = i;
    event.stringParameter = s;
    return event;
}

struct Heard {
    std::string what;
    double at;
};

// Hears the clip events and remembers when each came, on the engine's clock.
class Listener : public Component {
public:
    std::vector<Heard> heard;
    // Lets a test change the state from inside an event, while the animator is still working
    // through the old clip.
    std::string playNext;  // played from OnAttackHit when set

    void OnAttackHit() {
        Note("OnAttackHit");
        if (!playNext.empty()) GetComponent<Animator>()->Play(playNext);
    }
    void OnAttackDone() { Note("OnAttackDone"); }
    void Step() { Note("Step"); }
    void PlayParticles(int n) { Note("PlayParticles " + std::to_string(n)); }
    void ChangeScript(const std::string& s) { Note("ChangeScript " + s); }

    // Stamps the note with the engine's time, which runs on through a whole test; a test that
    // plays several times must subtract its own start.
    void Note(std::string what) { heard.push_back({std::move(what), Time::time()}); }
    int Count(const std::string& what) const {
        int n = 0;
        for (const Heard& h : heard) n += h.what == what;
        return n;
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : engine_({.headless = true, .headlessDelta = kStep}) {
        Animated::Install(engine_);
        // Registration comes before any clip plays. The Talk clip also names "Nobody", which is
        // left out here on purpose to have an event without a handler.
        AnimationEvents::Register("OnAttackHit", &Listener::OnAttackHit);
        AnimationEvents::Register("OnAttackDone", &Listener::OnAttackDone);
        AnimationEvents::Register("Step", &Listener::Step);
        AnimationEvents::Register("PlayParticles", &Listener::PlayParticles);
        AnimationEvents::Register("ChangeScript", &Listener::ChangeScript);
        GameObject* body = GameObject::Create("Body");
        auto* clips = body->AddComponent<AnimationClips>();
        // Each clip gives its name, length in seconds, whether it loops, and its events. Attack
        // has an event exactly at its end and Walk one exactly at its start, the two edges where
        // an event is easily lost or doubled.
        clips->clips = {
            {"Attack", 1.f, false, {Event(0.5f, "OnAttackHit"), Event(1.f, "OnAttackDone")}},
            {"Walk", 0.5f, true, {Event(0.f, "Step")}},
            {"Attacked", 0.2f, false, {}},
            {"Fade", 0.2f, false, {}},
            {"Talk", 0.3f, false, {Event(0.1f, "PlayParticles", 3), Event(0.2f, "ChangeScript", 0, "b"), Event(0.25f, "Nobody")}},
        };
        listener_ = body->AddComponent<Listener>();
        animator_ = body->AddComponent<Animator>();
    }

    // Frames until the engine's clock has run the given seconds more.
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kStep + 0.5f)); }
    // Finds the first note only. The -1 for a note that never came lies far from every expected
    // time, so the comparison fails as it should.
    double At(const std::string& what) const {
        for (const Heard& h : listener_->heard) {
            if (h.what == what) return h.at;
        }
        return -1;
    }

    Engine engine_;
    Listener* listener_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, EventsFireOnceEachAtTheirTimes) {
    animator_->Play("Attack");
    Run(3);
    ASSERT_EQ(listener_->Count("OnAttackHit"), 1);
    ASSERT_EQ(listener_->Count("OnAttackDone"), 1);
    // An event can only come on a frame, so it may be up to one step off its exact time; the extra
    // 1e-3 absorbs rounding.
    EXPECT_NEAR(At("OnAttackHit"), 0.5, kStep + 1e-3);
    EXPECT_NEAR(At("OnAttackDone"), 1.0, kStep + 1e-3);
    EXPECT_FLOAT_EQ(animator_->normalizedTime(), 1.f);  // a finished clip holds its end
}

TEST_F(AnimatorTest, SpeedAndTheStateSpeedParameterScaleEventTimes) {
    struct Case {
        float speed;
        float attackSpeed;
        double hitAt;
    };
    // The two factors multiply, so the hit comes at 0.5 / (speed x attackSpeed): 0.5 / (2 x 2) =
    // 0.125 s. In the slowest case the clip takes 2 s, which the 3 s run still covers.
    for (const Case c : {Case{2, 1, 0.25}, Case{0.5f, 1, 1.0}, Case{1, 2, 0.25}, Case{2, 2, 0.125}}) {
        // All cases share one listener, so older hits must go or both the count and the first
        // hit's time would be wrong.
        listener_->heard.clear();
        animator_->speed = c.speed;
        animator_->SetSpeedParameter("Attack", "AttackSpeed");
        animator_->SetFloat("AttackSpeed", c.attackSpeed);
        const double start = Time::time();
        animator_->Play("Attack");
        Run(3);
        EXPECT_EQ(listener_->Count("OnAttackHit"), 1) << c.speed << " x " << c.attackSpeed;
        EXPECT_NEAR(At("OnAttackHit") - start, c.hitAt, kStep + 1e-3) << c.speed << " x " << c.attackSpeed;
    }
}

TEST_F(AnimatorTest, SpeedZeroFreezesTheClipAndItsEvents) {
    animator_->Play("Attack");
    animator_->speed = 0;
    Run(2);
    EXPECT_TRUE(listener_->heard.empty());
    EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.f);
    animator_->speed = 1;
    // The 2 s spent frozen must not be caught up. From time 0, 0.6 s passes the hit at 0.5 but not
    // the event at 1.0.
    Run(0.6f);
    EXPECT_EQ(listener_->Count("OnAttackHit"), 1);
}

TEST_F(AnimatorTest, ALoopingClipFiresItsEventsEveryRound) {
    animator_->Play("Walk");
    Run(1.2f);  // rounds start at 0, 0.5 and 1.0
    EXPECT_EQ(listener_->Count("Step"), 3);
}

TEST_F(AnimatorTest, PlayRestartsAndPlayWithoutRestartKeepsTheTime) {
    animator_->Play("Attack");
    Run(0.4f);
    animator_->PlayWithoutRestart("Attack");
    // 0.4 + 0.2 = 0.6 s passes the hit at 0.5 only if the time was kept; after a restart the clip
    // would stand at 0.2 and no hit would be heard.
    Run(0.2f);
    EXPECT_EQ(listener_->Count("OnAttackHit"), 1);
    animator_->Play("Attack");
    EXPECT_EQ(animator_->normalizedTime(), 0.f);
    Run(0.6f);
    EXPECT_EQ(listener_->Count("OnAttackHit"), 2);
    animator_->Play("Missing");  // logged; what plays goes on
    EXPECT_EQ(animator_->currentState(), "Attack");
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheOldClip) {
    listener_->playNext = "Walk";
    animator_->Play("Attack");
    // The hit at 0.5 s switches to Walk. Two seconds would be enough to reach OnAttackDone at 1.0
    // if the old clip went on.
    Run(2);
    EXPECT_EQ(listener_->Count("OnAttackDone"), 0);
    EXPECT_EQ(animator_->currentState(), "Walk");
}

TEST_F(AnimatorTest, EventsPassTheirParameterAndUnhandledOnesAreSkipped) {
    animator_->Play("Talk");
    // Runs past the clip's end at 0.3 s, so the unhandled event at 0.25 is reached as well and
    // must leave no note and stop nothing.
    Run(0.5f);
    std::vector<std::string> heard;
    for (const Heard& h : listener_->heard) heard.push_back(h.what);
    EXPECT_EQ(heard, (std::vector<std::string>{"PlayParticles 3", "ChangeScript b"}));
}

TEST_F(AnimatorTest, TriggersPlayTheirStateOnceAndBoolsGuardTransitionsAtTheEnd) {
    animator_->Play("Walk");
    // The trigger has the same name as a state, and no transition was added for it: the name alone
    // leads there, and playing the state uses the trigger up.
    animator_->SetTrigger("Attacked");
    engine_.RunFrame();
    EXPECT_EQ(animator_->currentState(), "Attacked");
    EXPECT_FALSE(animator_->IsTriggerSet("Attacked"));

    // Leads from Attack to Fade while CanDisappear is true. The bool has not been set at this
    // point and counts as false.
    animator_->AddTransition({"Attack", "Fade", "", "CanDisappear", true});
    animator_->Play("Attack");
    Run(1.5f);
    EXPECT_EQ(animator_->currentState(), "Attack");  // held at its end while the bool is false
    animator_->SetBool("CanDisappear", true);
    engine_.RunFrame();
    EXPECT_EQ(animator_->currentState(), "Fade");

    animator_->SetTrigger("GiveItem");  // no state or transition takes it: it waits
    Run(0.5f);
    EXPECT_TRUE(animator_->IsTriggerSet("GiveItem"));
}

TEST_F(AnimatorTest, AnEnabledAnimatorPlaysItsDefaultStateFromTheStart) {
    animator_->defaultState = "Walk";
    // Switching the object off and on again makes the animator start anew, now with the default
    // state set above. Walk's event at time 0 must then come once on the first frame.
    animator_->gameObject().SetActive(false);
    animator_->gameObject().SetActive(true);
    EXPECT_EQ(animator_->currentState(), "Walk");
    engine_.RunFrame();
    EXPECT_EQ(listener_->Count("Step"), 1);
}

TEST_F(AnimatorTest, TheBuiltInControllersFadeAndPulseAndFreezeAtSpeedZero) {
    // Neither object gets AnimationClips, so the motion comes from the controllers alone. The test
    // adds no CanvasGroup to the dot either, yet reads one below once the controller has run.
    GameObject* badge = GameObject::Create("Badge");
    auto* pulse = badge->AddComponent<Animator>();
    pulse->SetController("Animator/Badge");
    pulse->Play("Badge");
    GameObject* dot = GameObject::Create("Dot");
    auto* fade = dot->AddComponent<Animator>();
    fade->SetController("Animator/Alpha");
    fade->Play("Alpha");
    Run(0.5f);  // half way through a round: the extremes
    EXPECT_GT(badge->transform().localScale.x, 1.1f);
    EXPECT_LT(dot->GetComponent<ui::CanvasGroup>()->alpha, 0.4f);
    pulse->speed = 0;
    const float held = badge->transform().localScale.x;
    Run(0.3f);
    // Compared exactly, since a frozen controller must leave the scale untouched rather than
    // nearly the same.
    EXPECT_EQ(badge->transform().localScale.x, held);
    Run(0.2f);
    fade->SetController("Animator/Missing");  // logged; back to the template's clips, of which it has none
    EXPECT_EQ(fade->controller(), nullptr);
}

}  // namespace
}  // namespace engine
