/*
 * Tests the red-dot badge, which lights a dot while a predicate holds and re-tests it when a
 * watched value changes. A change takes effect on the next frame, so the tests set values, run a
 * frame and then read the dot. Given a closed lock, the badge waits with the dot inactive and
 * follows the predicate once the lock opens. An unlit dot and a locked one are therefore different
 * states: the first is active but invisible, the second is inactive.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/RepeatingScale.h"
#include "data/ControllerField.h"
#include "engine/ui/Image.h"
#include "ui/hud/widgets/UI_Badge.h"

namespace WidgetTest {
namespace {

using engine::GameObject;
using UIs::UI_Badge;
using UIs::UI_ControllerBadge;

// A red dot on a screen's button; the predicate is lit_, read anew at each re-test.
class UI_BadgeTest : public WidgetFixture {
protected:
    // The dot is a child of the screen, so a test can hide it through its parent while the dot's
    // own activeSelf stays as the badge left it.
    UI_BadgeTest() {
        screen_ = TouchCanvas();
        dot_ = Square("IMG_RedDot", screen_, {0, 0});
    }

    template <class Badge>
    Badge* MakeBadge() {
        return dot_->AddComponent<Badge>();
    }
    std::function<bool()> Lit() {
        return [this] {
            ++tests_;
            return lit_;
        };
    }

    // Reads the two components and not activeSelf, which the tests check apart. Both components
    // must exist, as neither pointer is tested.
    bool DotLit() const {
        return dot_->GetComponent<engine::ui::Image>()->enabled() &&
               dot_->GetComponent<Features::RepeatingScale>()->enabled();
    }

    GameObject* screen_ = nullptr;
    GameObject* dot_ = nullptr;
    bool lit_ = false;
    int tests_ = 0;
};

TEST_F(UI_BadgeTest, TheDotFollowsThePredicateOnTheFrameAfterAChange) {
    UI_Badge* badge = MakeBadge<UI_Badge>();
    badge->Set({&Level().Stage}, Lit());
    EXPECT_TRUE(dot_->activeSelf());
    EXPECT_FALSE(DotLit()) << "an unlit badge stays active and invisible";

    lit_ = true;
    Level().Stage.SetValue(2);
    Level().Stage.SetValue(3);
    EXPECT_FALSE(DotLit());
    const int before = tests_;
    engine_.RunFrame();
    EXPECT_TRUE(DotLit());
    EXPECT_EQ(tests_, before + 1) << "one re-test for every change of a frame";
}

TEST_F(UI_BadgeTest, AHiddenBadgeStopsWatchingAndReTestsWhenShownAgain) {
    UI_Badge* badge = MakeBadge<UI_Badge>();
    badge->Set({&Level().Stage}, Lit());
    screen_->SetActive(false);
    lit_ = true;
    Level().Stage.SetValue(2);
    engine_.RunFrame();
    // Counted after a frame in hiding, so calls made up to here stay out of the comparison.
    const int hidden = tests_;
    Level().Stage.SetValue(3);
    engine_.RunFrame();
    EXPECT_EQ(tests_, hidden) << "no watching while hidden";

    screen_->SetActive(true);
    EXPECT_FALSE(DotLit());
    engine_.RunFrame();
    EXPECT_TRUE(DotLit());
}

TEST_F(UI_BadgeTest, ABadgeBehindAClosedLockWaitsHiddenAndGoesLiveWhenItOpens) {
    for (bool lit : {true, false}) {
        SCOPED_TRACE(lit);
        Level().MaxStage.SetValue(3);
        lit_ = lit;
        // Makes the dot active first, so that finding it inactive below can only be the work of
        // Set.
        dot_->SetActive(true);
        UI_Badge* badge = dot_->GetOrAddComponent<UI_Badge>();
        badge->Set({&Level().Stage}, Lit(), LockType::Pet);
        EXPECT_FALSE(dot_->activeSelf()) << "hidden whatever the predicate says";
        EXPECT_TRUE(badge->IsWaiting());

        // Hiding the screen stops a live badge from watching its values, but a waiting badge must
        // still notice its lock.
        screen_->SetActive(false);
        // The Pet lock's goal is stage 20, so 3 keeps it closed and 20 opens it.
        Level().MaxStage.SetValue(20);
        engine_.RunFrame();
        EXPECT_TRUE(dot_->activeSelf()) << "the lock opening is seen while the screen is hidden";
        EXPECT_FALSE(badge->IsWaiting());
        screen_->SetActive(true);
        engine_.RunFrame();
        EXPECT_EQ(DotLit(), lit);
    }
}

TEST_F(UI_BadgeTest, AnOpenLockAtSetGoesLiveAtOnce) {
    Level().MaxStage.SetValue(20);
    lit_ = true;
    dot_->SetActive(false);
    MakeBadge<UI_Badge>()->Set({&Level().Stage}, Lit(), LockType::Pet);
    EXPECT_TRUE(dot_->activeSelf());
    EXPECT_TRUE(DotLit());
}

TEST_F(UI_BadgeTest, ABadgeSetAgainWatchesOnlyItsNewValues) {
    UI_Badge* badge = MakeBadge<UI_Badge>();
    badge->Set({&Level().Stage}, Lit());
    badge->Set({&Level().Level}, Lit());
    // Runs any re-test still due from the two Set calls while the predicate is false, so a lit dot
    // later can only come from a new change.
    engine_.RunFrame();
    lit_ = true;
    Level().Stage.SetValue(2);
    engine_.RunFrame();
    EXPECT_FALSE(DotLit());
    Level().Level.SetValue(2);
    engine_.RunFrame();
    EXPECT_TRUE(DotLit());
}

TEST_F(UI_BadgeTest, TheControllerBadgeWatchesControllerValues) {
    Data::ControllerField<bool> claimable{false};
    auto* badge = MakeBadge<UI_ControllerBadge>();
    badge->Set({&claimable}, [&claimable] { return claimable.Value(); });
    EXPECT_FALSE(DotLit());
    claimable.SetValue(true);
    engine_.RunFrame();
    EXPECT_TRUE(DotLit());

    Level().MaxStage.SetValue(3);
    claimable.SetValue(true);
    // Setting the live badge again with a closed lock sends it back to waiting, even though its
    // predicate is true.
    badge->Set(
        {&claimable}, [&claimable] { return claimable.Value(); }, LockType::Pet);
    EXPECT_FALSE(dot_->activeSelf());
    Level().MaxStage.SetValue(20);
    engine_.RunFrame();
    EXPECT_TRUE(dot_->activeSelf());
    EXPECT_TRUE(DotLit());
}

}  // namespace
}  // namespace WidgetTest
