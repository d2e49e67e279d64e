/*
 * Tests the toast, one object that is shown again for message after message. Setting a text
 * restarts its animation, and the end of that animation releases the toast, so its lifetime is
 * measured from the latest text. The tests move the clock against the clip's length, or call
 * WhenAnimationDone directly to release it early, and then look whether a toast can still be
 * found.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"
#include "core/Functions.h"
#include "core/UI_Base.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/notices/UI_Toast.h"

namespace WidgetTest {
namespace {

using UIs::UI_Toast;

class UI_ToastTest : public WidgetFixture {
protected:
    // While a toast is up, or after its release, this hands back the same object, so references
    // from earlier calls stay comparable.
    static UI_Toast& Show() { return *UI().ShowSingleUI<UI_Toast>(); }
    static engine::Animator& AnimatorOf(UI_Toast& toast) {
        return *toast.gameObject().GetComponent<engine::Animator>();
    }
    // The clip of the shipped template, from its start to the event that releases the toast.
    static constexpr float kShowSeconds = 1.6f;
};

TEST_F(UI_ToastTest, ANewTextReplacesTheShownOneAndTheShowCountsFromIt) {
    UI_Toast& first = Show();
    first.SetText(std::string("first"));
    UI_Toast& second = Show();
    second.SetText(std::string("second"));
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(ToastLine(), "second");

    Advance(kShowSeconds * 0.75f);
    Show().SetText(std::string("third"));
    EXPECT_FLOAT_EQ(AnimatorOf(first).normalizedTime(), 0);
    // The second text is now 2.4 seconds old and would be gone after 1.6, but the third is only
    // 1.2 seconds old. The 0.8 seconds that follow bring it to 2.0 and end it.
    Advance(kShowSeconds * 0.75f);
    EXPECT_EQ(ToastLine(), "third") << "the show started again with the latest text";
    Advance(kShowSeconds * 0.5f);
    EXPECT_EQ(ShownToast(), nullptr);
}

TEST_F(UI_ToastTest, TextsByIdAreLocalisedAndAnEmptyTextStillShowsAndCloses) {
    struct Case {
        int id;
        const char* line;
    };
    for (const Case c : {Case{200044, "The nickname does not match."}, Case{999999, ""}}) {
        UIs::ShowToast(c.id);
        // ToastLine is also empty when no toast is up, so the empty text of the unknown id proves
        // nothing without this check.
        ASSERT_NE(ShownToast(), nullptr) << c.id;
        EXPECT_EQ(ToastLine(), c.line);
        Advance(kShowSeconds + 0.1f);
        EXPECT_EQ(ShownToast(), nullptr) << c.id << " closes by itself";
    }
    localization_->SetLocale("ko");
    UIs::ShowToast(200044);
    EXPECT_EQ(ToastLine(), "닉네임이 일치하지 않습니다.");
}

TEST_F(UI_ToastTest, TheReleasedToastIsShownAgainAboveEveryPopup) {
    UI_Toast& first = Show();
    first.SetText(std::string("one"));
    EXPECT_EQ(first.gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(), UI_Toast::kSortingOrder);
    first.WhenAnimationDone();
    EXPECT_EQ(ShownToast(), nullptr);
    // Sorting order is checked again on the reused object, since a second showing must not lose
    // its place above the popups.
    UI_Toast& again = Show();
    again.SetText(std::string("two"));
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(ToastLine(), "two");
    EXPECT_EQ(again.gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(), UI_Toast::kSortingOrder);
}

TEST_F(UI_ToastTest, TheSlowFormStretchesTheShowAndTheCommonFormKeepsThatSpeed) {
    Show().SetText(216011, 0.1f);
    // At speed 0.1 the 1.6 second clip lasts 16 seconds, so after 8 the toast is halfway through.
    Advance(kShowSeconds * 5);
    ASSERT_NE(ShownToast(), nullptr) << "ten times slower than a normal toast";
    EXPECT_FLOAT_EQ(AnimatorOf(*ShownToast()).speed, 0.1f);
    Show().SetText(200044);
    EXPECT_FLOAT_EQ(AnimatorOf(*ShownToast()).speed, 0.1f);
    // An explicit speed of 1 is what brings the reused toast back to its normal length.
    Show().SetText(200044, 1);
    Advance(kShowSeconds + 0.1f);
    EXPECT_EQ(ShownToast(), nullptr);
}

TEST_F(UI_ToastTest, TouchesPassThroughTheToast) {
    engine::GameObject* canvas = TouchCanvas();
    engine::GameObject* control = Square("Control", canvas, {450, 450});
    int taps = 0;
    UIBases::UI_Base::BindEvent(control, Functions::TrueCondition, [&taps](auto&) { ++taps; });
    Show().SetText(std::string("over the control"));
    engine_.RunFrame();
    // Without a raycaster the toast's canvas takes no part in finding what a touch hits, so the
    // tap below reaches the control.
    EXPECT_EQ(ShownToast()->gameObject().GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
    events_.PointerDown(0, {500, 500});
    engine_.RunFrame();
    events_.PointerUp(0, {500, 500});
    engine_.RunFrame();
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace WidgetTest
