/*
 * Drives touch controls through simulated fingers and checks which bound actions run, when they
 * run and how the control looks meanwhile. Two squares, A and B, stand on a touch canvas; a test
 * binds counters to them, sends pointer events and steps the engine, since long presses and
 * bounces advance with its clock. At most one control may be held at a time, and that lock is
 * static, shared by all handlers, so several tests check that it is free again at the end. Long
 * presses first fire after 0.5 s and then repeat at shrinking intervals, which explains most of
 * the hold times chosen here.
 */
#include "core/UI_EventHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/ScreenFixture.h"
#include "core/UI_Base.h"
#include "engine/Time.h"

namespace UIBases {
namespace {

using engine::GameObject;
using engine::Vector2;
using Utils::UIEffectType;
using Utils::UIEvent;

constexpr int kFirstFinger = 0;
constexpr int kSecondFinger = 1;
// Frames of 1/256 s: every time on this clock is exact, so waits resume on the frame they are due.
constexpr float kFrame = 1.f / 256;

class UIEventHandlerTest : public Managers::test::ScreenFixture {
protected:
    UIEventHandlerTest() {
        GameObject* canvas = TouchCanvas();
        a_ = Square("A", canvas, {100, 100});
        b_ = Square("B", canvas, {400, 100});
    }

    // Adds half of a side of 100 to the anchored position, so A at {100, 100} is touched at {150,
    // 150}. A control of another size would need another offset.
    static Vector2 Centre(GameObject* control) {
        const auto at = engine::ui::RectTransform::Of(*control).anchoredPosition();
        return {at.x + 50, at.y + 50};
    }

    // Runs a frame after the event, so the clock has already moved by 1/256 s when this returns.
    void Press(GameObject* control, int finger = kFirstFinger) {
        events_.PointerDown(finger, Centre(control));
        Frame();
    }
    void Release(GameObject* control, int finger = kFirstFinger) {
        events_.PointerUp(finger, Centre(control));
        Frame();
    }
    void Tap(GameObject* control, int finger = kFirstFinger) {
        Press(control, finger);
        Release(control, finger);
    }
    void Frame() { engine_.Step(kFrame); }
    // Ends on the first frame at or after the requested time: 0.3 s is 76.8 frames, so 77 are run.
    // No rounding margin is needed because the clock's values are exact.
    void Hold(double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) Frame();
    }

    // Binds the control and counts how often the action ran.
    static void Count(GameObject* control, int& count, UIEvent type, UI_Base::Condition condition = Functions::TrueCondition,
                      UIEffectType effect = UIEffectType::Bounce) {
        // The handler keeps a reference to the counter, so the counter must live as long as the
        // binding can still fire.
        UI_Base::BindEvent(control, std::move(condition), [&count](auto&) { ++count; }, effect, type);
    }

    GameObject* a_ = nullptr;
    GameObject* b_ = nullptr;
};

TEST_F(UIEventHandlerTest, ATapFiresTheClickHandlersOnce) {
    int clicks = 0, downs = 0, ups = 0;
    Count(a_, clicks, UIEvent::Click);
    Count(a_, downs, UIEvent::Down);
    Count(a_, ups, UIEvent::Up);
    Tap(a_);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(UI_EventHandler::IsSomethingClicked());
}

TEST_F(UIEventHandlerTest, EachBindingAddsOneMoreHandlerAndUnbindClearsThem) {
    int clicks = 0;
    Count(a_, clicks, UIEvent::Click);
    Count(a_, clicks, UIEvent::Click);
    Tap(a_);
    EXPECT_EQ(clicks, 2);
    UI_Base::UnbindEvent(a_);
    Tap(a_);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIEventHandlerTest, ATapOnALongPressControlFiresItOnceThroughTheClick) {
    int longs = 0;
    Count(a_, longs, UIEvent::LongClick);
    Press(a_);
    // Shorter than the 0.5 s a long press needs, so the release itself runs the action. The next
    // hold then passes the moment when the abandoned wait would have fired.
    Hold(0.3);
    Release(a_);
    EXPECT_EQ(longs, 1);
    Hold(0.5);
    EXPECT_EQ(longs, 1);
    // The released press's wait ran out with nothing held: the next tap is not taken for its end.
    Tap(a_);
    EXPECT_EQ(longs, 2);
    Hold(1);
    EXPECT_EQ(longs, 2);
}

TEST_F(UIEventHandlerTest, AHeldLongPressRepeatsFasterAndSwallowsTheClickAfter) {
    std::vector<double> fired;
    double pressedAt = 0;
    UI_Base::BindEvent(a_, Functions::TrueCondition,
                       [&](auto&) { fired.push_back(engine::Time::time() - pressedAt); }, UIEffectType::Bounce,
                       UIEvent::LongClick);
    Press(a_);
    pressedAt = engine::Time::time();
    Hold(1.25);
    Release(a_);

    // At 0.5, 0.8, 1.0, 1.1 and 1.2 s, each late by at most the frames the waits before it took.
    const std::vector<double> expected{0.5, 0.8, 1.0, 1.1, 1.2};
    ASSERT_EQ(fired.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_GE(fired[i], expected[i] - 1e-9) << i;
        // The allowance grows by a frame for each earlier wait, because a wait starts on the frame
        // where the one before it ended. The fifth run may be 4/256 s late, about 0.016 s.
        EXPECT_LE(fired[i], expected[i] + kFrame * static_cast<double>(i)) << i;
    }
    EXPECT_FALSE(UI_EventHandler::IsSomethingClicked());
    Hold(0.5);
    EXPECT_EQ(fired.size(), expected.size());

    // The next tap is a plain one again.
    Tap(a_);
    EXPECT_EQ(fired.size(), expected.size() + 1);
}

TEST_F(UIEventHandlerTest, StopLongClickEndsTheRepeatsUntilTheNextClick) {
    int longs = 0;
    Count(a_, longs, UIEvent::LongClick);
    Press(a_);
    // Past the first run at 0.5 s but before the repeat at 0.8 s, so exactly one has happened when
    // the repeats are stopped.
    Hold(0.55);
    ASSERT_EQ(longs, 1);
    a_->GetComponent<UI_EventHandler>()->StopLongClick();
    Hold(1);
    EXPECT_EQ(longs, 1);
    Release(a_);

    Press(a_);
    Hold(0.55);
    // A total of two also shows that the release after the stop added no run of its own.
    EXPECT_EQ(longs, 2);
    Release(a_);
}

TEST_F(UIEventHandlerTest, AQuickSecondPressDoesNotRunTwoRepeatsAtOnce) {
    int longs = 0;
    Count(a_, longs, UIEvent::LongClick);
    Tap(a_);
    ASSERT_EQ(longs, 1);
    Hold(0.2);
    Press(a_);
    // The first press's wait ends 0.5 s after it began; the second's 0.3 s later.
    Hold(0.45);
    EXPECT_EQ(longs, 1);
    Hold(0.1);
    EXPECT_EQ(longs, 2);
    Hold(0.3);
    EXPECT_EQ(longs, 3);
    Release(a_);
}

TEST_F(UIEventHandlerTest, WhileOneControlIsHeldNoOtherReacts) {
    int aClicks = 0, bClicks = 0, bDowns = 0, bUps = 0;
    Count(a_, aClicks, UIEvent::Click);
    Count(b_, bClicks, UIEvent::Click);
    Count(b_, bDowns, UIEvent::Down);
    Count(b_, bUps, UIEvent::Up);

    Press(a_);
    // The other finger goes down and up on B while A still owns the lock, so B must ignore both
    // halves of the tap.
    Tap(b_, kSecondFinger);
    EXPECT_EQ(bDowns, 0);
    EXPECT_EQ(bClicks, 0);
    EXPECT_EQ(bUps, 0);
    // B's release did not free A's lock.
    EXPECT_TRUE(UI_EventHandler::IsSomethingClicked());

    Release(a_);
    EXPECT_EQ(aClicks, 1);
    EXPECT_FALSE(UI_EventHandler::IsSomethingClicked());
    Tap(b_, kSecondFinger);
    EXPECT_EQ(bClicks, 1);
    EXPECT_EQ(bUps, 1);
}

TEST_F(UIEventHandlerTest, HidingOrPausingFreesTheLock) {
    int longs = 0, clicks = 0;
    Count(a_, longs, UIEvent::LongClick);
    Count(b_, clicks, UIEvent::Click);
    Press(a_);
    a_->SetActive(false);
    EXPECT_FALSE(UI_EventHandler::IsSomethingClicked());
    Hold(1);
    EXPECT_EQ(longs, 0);  // the long press ended with the control

    a_->SetActive(true);
    Press(b_, kSecondFinger);
    ASSERT_TRUE(UI_EventHandler::IsSomethingClicked());
    // Pausing alone must drop the lock, since B's finger is never lifted in this test.
    engine_.SetPaused(true);
    engine_.SetPaused(false);
    EXPECT_FALSE(UI_EventHandler::IsSomethingClicked());
}

TEST_F(UIEventHandlerTest, ABouncePressShrinksTheControlAndItsReleaseBouncesItBack) {
    int clicks = 0;
    Count(a_, clicks, UIEvent::Click);
    Press(a_);
    Hold(0.25);
    EXPECT_EQ(a_->transform().localScale, Define::Shrink);
    Release(a_);
    Hold(0.25);
    EXPECT_EQ(a_->transform().localScale, Define::One);
}

TEST_F(UIEventHandlerTest, AFalseConditionRunsNothingAndPlaysNoBounce) {
    struct Case {
        UIEvent type;
        bool releaseBounces;  // a long-press binding plays its release effect whatever the condition
    };
    for (const Case c : {Case{UIEvent::Click, false}, Case{UIEvent::LongClick, true}}) {
        GameObject* control = Square("C", a_->parent(), {700, 100});
        int runs = 0;
        Count(control, runs, c.type, [] { return false; });
        // Differs from Define::One, so a release effect, which ends at One, can be told from no
        // effect at all.
        control->transform().localScale = {0.5f, 0.5f, 1};
        Press(control);
        // Outlasts the 0.5 s wait, so a long-press binding gets its chance to fire and is held
        // back by the condition alone.
        Hold(0.6);
        EXPECT_EQ(control->transform().localScale, (engine::Vector3{0.5f, 0.5f, 1})) << static_cast<int>(c.type);
        Release(control);
        Hold(0.25);
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(control->transform().localScale == Define::One, c.releaseBounces) << static_cast<int>(c.type);
        GameObject::Destroy(control);
        // Both cases place their control at {700, 100}; the old one is cleared away before the
        // next is put there.
        Frame();
    }
}

TEST_F(UIEventHandlerTest, ABoundButtonPlaysItsSoundAfterItsActionOnlyWhenItRuns) {
    StartSound();
    bool allowed = true;
    std::vector<std::string> playingDuringAction;
    Utils::Extension::BindEvent(
        a_, [&] { return allowed; }, [&](auto&) { playingDuringAction = PlayingEffects(); }, UIEffectType::Bounce, true);
    Tap(a_);
    EXPECT_TRUE(playingDuringAction.empty());
    EXPECT_EQ(PlayingEffects(), std::vector<std::string>{"SFX_UI_Button"});

    // Lets the first sound run out, so an empty list afterwards means that the refused tap started
    // none.
    Hold(kClipSeconds + 0.1);
    allowed = false;
    Tap(a_);
    EXPECT_TRUE(PlayingEffects().empty());
}

}  // namespace
}  // namespace UIBases
