/*
 * Drives a masked scroll view with pointer events and checks how its content follows, glides,
 * stretches and stops. One engine frame runs after each event, so a drag and its velocity build up
 * over frames. The content's anchored y is the scroll position: 0 at the start, 1200 - 400 = 800
 * at the end, and beyond these when stretched. The last test checks the motion functions alone.
 */
#include <gtest/gtest.h>

#include "engine/UiTestScene.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {
namespace {

using test::UiTestScene;

// A 400 x 400 view at the lower left with 1200 of content hanging from its top, scrolling up.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        GameObject* view = UiTestScene::Panel("View", scene_.Canvas("Canvas", 0), {0, 0, 400, 400});
        view->AddComponent<Mask>();
        scroll_ = view->AddComponent<ScrollRect>();
        scroll_->horizontal = false;
        GameObject* content = GameObject::Create("Content", view);
        content_ = &RectTransform::Of(*content);
        // Anchors along the view's top edge give the content the view's width, and the pivot there
        // makes y 0 the unscrolled place.
        content_->SetAnchors({0, 1}, {1, 1});
        content_->SetPivot({0.5f, 1});
        content_->SetSizeDelta({0, 1200});
        content_->SetAnchoredPosition({0, 0});
        scroll_->content = content_;
    }

    void Press(Vector2 at) { Send(EventSystem::kMousePointer, at, &EventSystem::PointerDown); }
    void MoveTo(Vector2 at) { Send(EventSystem::kMousePointer, at, &EventSystem::PointerMove); }
    void Release(Vector2 at) { Send(EventSystem::kMousePointer, at, &EventSystem::PointerUp); }
    void Send(int id, Vector2 at, void (EventSystem::*action)(int, Vector2)) {
        (scene_.events().*action)(id, at);
        scene_.engine().RunFrame();
    }
    // Presses at y 100 and drags by dy past the threshold, one frame a step of 20.
    void DragBy(float dy) {
        // For dy 200 the pointer goes from 100 to 120 and then in ten steps to 320; for -200 it
        // ends at 80 - 200 = -120. Tests release at those points, so letting go adds no movement.
        Press({200, 100});
        MoveTo({200, dy > 0 ? 120.f : 80.f});  // the drag begins here
        const int steps = static_cast<int>(std::abs(dy) / 20);
        for (int i = 1; i <= steps; ++i) MoveTo({200, (dy > 0 ? 120.f : 80.f) + (dy > 0 ? 20.f : -20.f) * static_cast<float>(i)});
    }

    UiTestScene scene_;
    ScrollRect* scroll_;
    RectTransform* content_;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAlongItsAxisOnly) {
    // The start value differs from the expected one, so a match shows that the listener ran.
    Vector2 reported{-1, -1};
    scroll_->onValueChanged.AddListener([&](Vector2 position) { reported = position; });
    Press({200, 100});
    MoveTo({200, 150});
    // Movement counts from 150, where the drag began, so y is 250 - 150 = 100. The 60 sideways is
    // dropped because horizontal is off.
    MoveTo({260, 250});
    EXPECT_EQ(content_->anchoredPosition(), (Vector2{0, 100}));
    EXPECT_EQ(reported, (Vector2{0, 100}));
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAfterReleaseUntilItStops) {
    DragBy(200);
    Release({200, 320});
    const float released = content_->anchoredPosition().y;
    EXPECT_GT(scroll_->velocity().y, 100);
    scene_.engine().RunFrames(10);
    EXPECT_GT(content_->anchoredPosition().y, released);
    scene_.engine().RunFrames(600);
    EXPECT_EQ(scroll_->velocity(), (Vector2{}));
    EXPECT_LE(content_->anchoredPosition().y, 800.5f);
}

TEST_F(ScrollRectTest, StopMovementEndsTheGlide) {
    DragBy(200);
    Release({200, 320});
    scroll_->StopMovement();
    const float stopped = content_->anchoredPosition().y;
    scene_.engine().RunFrames(10);
    EXPECT_EQ(content_->anchoredPosition().y, stopped);
}

TEST_F(ScrollRectTest, ElasticContentPulledPastTheStartStretchesAndSpringsBack) {
    DragBy(-200);
    const float pulled = content_->anchoredPosition().y;
    EXPECT_LT(pulled, -20);
    EXPECT_GT(pulled, -200);  // the rubber gives less than the pointer moved
    Release({200, -120});
    scene_.engine().RunFrames(120);
    EXPECT_NEAR(content_->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEdge) {
    scroll_->movementType = MovementType::Clamped;
    DragBy(-200);
    // The pointer is still down here, so 0 means the content never stretched, not that it sprang
    // back.
    EXPECT_EQ(content_->anchoredPosition().y, 0);
}

TEST(ScrollMathTest, RubberDeltaAndSmoothDamp) {
    EXPECT_FLOAT_EQ(ScrollRect::RubberDelta(0, 400), 0);
    // An overshoot as long as the view gives about 141.9 of its 400, and the sign follows the
    // pull.
    EXPECT_NEAR(ScrollRect::RubberDelta(400, 400), (1 - 1 / 1.55f) * 400, 1e-3);
    EXPECT_NEAR(ScrollRect::RubberDelta(-400, 400), -(1 - 1 / 1.55f) * 400, 1e-3);
    float velocity = 0;
    float x = 0;
    // These steps cover two seconds, twenty times the smooth time of 0.1; velocity is carried from
    // one call to the next.
    for (int i = 0; i < 120; ++i) {
        x = SmoothDamp(x, 10, velocity, 0.1f, 1e9f, 1.f / 60);
        ASSERT_LE(x, 10.f);  // never past the target
    }
    EXPECT_NEAR(x, 10, 1e-3);
}

}  // namespace
}  // namespace engine::ui
