/*
 * Drives the fixed and the floating stick with simulated pointer input and checks the events,
 * directions and knob positions that result. Show opens a stick and subscribes to its three
 * actions, which write into heard_. Press, Drag and Release each send one pointer event and run a
 * frame, after which the tests read heard_ and the stick's rectangles. heard_ belongs to the
 * fixture, so a test with several cases clears it before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/ScreenFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/widgets/UI_FloatingJoystick.h"
#include "ui/hud/widgets/UI_Joystick.h"

namespace {

using engine::Vector2;

// Must equal the sizeDelta of Background in the template below, since the expected knob offsets
// are computed from it.
constexpr float kRingSize = 200;
constexpr float kTolerance = 1e-3f;

// What the stick raised, in order: "start", "move", "end".
struct Heard {
    std::vector<std::string> events;
    // The values of the latest move only; earlier ones are overwritten.
    float vertical = 0, horizontal = 0;
};

class UI_JoystickTest : public Managers::test::ScreenFixture {
protected:
    // The root is a fully transparent image stretched over the screen, while the visible ring is
    // 200 units wide and placed at (300, 300). Presses in the tests also land far from the ring.
    UI_JoystickTest() {
        WriteTemplate("Prefabs/UI/Scene/UI_Joystick", R"(
            "layer": "UI",
            "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
            "components": [ { "type": "Image", "color": "#00000000" } ],
            "children": [ { "name": "Background",
                            "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [300, 300], "sizeDelta": [200, 200] },
                            "components": [ { "type": "Image" } ],
                            "children": [ { "name": "Handle", "rect": { "sizeDelta": [80, 80] }, "components": [ { "type": "Image" } ] } ] } ])");
    }

    // Both stick types are shown from the same template, so a difference in behaviour comes from
    // the class T. One frame runs before subscribing, so heard_ holds nothing raised during the
    // opening.
    template <class T>
    T& Show() {
        T* stick = UI().ShowSceneUI<T>(UIs::UI_Joystick::kTemplateName);
        EXPECT_NE(stick, nullptr);
        engine_.RunFrame();
        subscriptions_.push_back(stick->JoystickStartAction.Subscribe([this] { heard_.events.push_back("start"); }));
        // The action passes vertical before horizontal, the reverse of the x, y order in Vector2.
        subscriptions_.push_back(stick->JoystickAction.Subscribe([this](float vertical, float horizontal) {
            heard_.events.push_back("move");
            heard_.vertical = vertical;
            heard_.horizontal = horizontal;
        }));
        subscriptions_.push_back(stick->JoystickEndAction.Subscribe([this] { heard_.events.push_back("end"); }));
        return *stick;
    }

    static engine::ui::RectTransform& Ring(UIs::UI_Joystick& stick) {
        return engine::ui::RectTransform::Of(*stick.gameObject().FindChild(UIs::UI_Joystick::kBackground));
    }
    static engine::ui::RectTransform& Knob(UIs::UI_Joystick& stick) {
        return engine::ui::RectTransform::Of(*stick.gameObject().FindChild(UIs::UI_Joystick::kHandle));
    }
    // The ring's centre on the screen, and its half width there.
    static Vector2 RingCentre(UIs::UI_Joystick& stick) {
        // The floating ring moves when pressed, so the canvases are brought up to date before its
        // position is read.
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto* canvas = stick.gameObject().GetComponent<engine::ui::Canvas>();
        return engine::ui::RectTransformUtility::WorldToScreenPoint(canvas->ScreenCamera(),
                                                                    Ring(stick).transform().position());
    }
    // Converts canvas units to screen pixels: 200 * 0.5 gives 100 at a scale factor of 1 and 200
    // at a scale factor of 2.
    static float HalfWidthOnScreen(UIs::UI_Joystick& stick) {
        return kRingSize * 0.5f * stick.gameObject().GetComponent<engine::ui::Canvas>()->scaleFactor();
    }

    void Press(Vector2 at) {
        events_.PointerDown(0, at);
        engine_.RunFrame();
    }
    void Drag(Vector2 to) {
        events_.PointerMove(0, to);
        engine_.RunFrame();
    }
    void Release(Vector2 at) {
        events_.PointerUp(0, at);
        engine_.RunFrame();
    }

    Heard heard_;
    std::vector<engine::Subscription> subscriptions_;
};

TEST_F(UI_JoystickTest, ATapWithoutADragOnlyEndsAndTheRingFollowsTheFinger) {
    auto& stick = Show<UIs::UI_FloatingJoystick>();
    EXPECT_FALSE(Ring(stick).gameObject().activeSelf());
    EXPECT_EQ(stick.gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(),
              UIs::UI_FloatingJoystick::kSortingOrder);
    // Well away from the ring's place in the template, so a ring that stayed there would fail the
    // centre checks.
    const Vector2 at{700, 420};
    Press(at);
    EXPECT_TRUE(Ring(stick).gameObject().activeSelf());
    const Vector2 centre = RingCentre(stick);
    EXPECT_NEAR(centre.x, at.x, 0.5f);
    EXPECT_NEAR(centre.y, at.y, 0.5f);
    Release(at);
    // Pressing and releasing without a drag raises neither "start" nor "move".
    EXPECT_EQ(heard_.events, (std::vector<std::string>{"end"}));
    EXPECT_FALSE(Ring(stick).gameObject().activeSelf());
}

// The offset is divided by the canvas's scale factor: the same share of the ring gives the same
// direction on any screen.
TEST_F(UI_JoystickTest, ADragSteersByItsShareOfTheRingAndIsCappedAtTheRim) {
    // A drag is given as a share of the ring's half width. Up to length 1 it is passed on
    // unchanged; beyond that only its direction remains: (3, 4) has length 5 and becomes (3/5,
    // 4/5) = (0.6, 0.8).
    struct Case {
        int screenWidth;
        Vector2 drag;  // in ring half widths
        Vector2 input;
    } cases[] = {
        {1000, {0.3f, 0}, {0.3f, 0}},
        {2000, {0.3f, 0}, {0.3f, 0}},
        {1000, {0, -0.5f}, {0, -0.5f}},
        {1000, {3, 4}, {0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        // Only the width differs between the first two cases, and the same 0.3 share must still
        // give the same input.
        engine::Screen::SetSize(c.screenWidth, 1000);
        heard_ = {};
        auto& stick = Show<UIs::UI_FloatingJoystick>();
        const Vector2 at{500, 500};
        Press(at);
        // Measured after the press, because the press is what moves the ring under the finger.
        const Vector2 centre = RingCentre(stick);
        const float half = HalfWidthOnScreen(stick);
        const Vector2 to = centre + Vector2{c.drag.x * half, c.drag.y * half};
        Drag(to);
        // The floating stick starts with the drag and not with the press, and it starts only once
        // however often it moves.
        EXPECT_EQ(heard_.events.front(), "start");
        EXPECT_EQ(std::count(heard_.events.begin(), heard_.events.end(), "start"), 1);
        EXPECT_EQ(heard_.events.back(), "move");
        EXPECT_NEAR(heard_.horizontal, c.input.x, kTolerance);
        EXPECT_NEAR(heard_.vertical, c.input.y, kTolerance);
        // The knob's position is in canvas units, so the scale factor plays no part: an input of
        // 0.6 puts it at 100 * 0.6 * handleRange.
        EXPECT_NEAR(Knob(stick).anchoredPosition().x, kRingSize * 0.5f * c.input.x * stick.handleRange, 0.01f);
        EXPECT_NEAR(Knob(stick).anchoredPosition().y, kRingSize * 0.5f * c.input.y * stick.handleRange, 0.01f);
        Release(to);
        EXPECT_EQ(heard_.events.back(), "end");
        // Releasing brings the knob back to the centre and clears the input, so no direction stays
        // held.
        EXPECT_EQ(Knob(stick).anchoredPosition(), (Vector2{0, 0}));
        EXPECT_EQ(stick.Input(), (Vector2{0, 0}));
        UI().CloseSceneUI(&stick);
        engine_.RunFrame();
    }
}

TEST_F(UI_JoystickTest, TheFixedStickStartsAtOnceOnlyOutsideItsDeadZone) {
    struct Case {
        float offset;  // in ring half widths, to the right of the centre
        // The events expected from the press alone. 0.49 of the half width still raises nothing,
        // while 0.8 raises a start and a move without any drag.
        std::vector<std::string> events;
    } cases[] = {{0.2f, {}}, {0.49f, {}}, {0.8f, {"start", "move"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        heard_ = {};
        auto& stick = Show<UIs::UI_Joystick>();
        // Unlike the floating ring, the fixed one is visible before it is touched.
        EXPECT_TRUE(Ring(stick).gameObject().activeSelf());
        const Vector2 centre = RingCentre(stick);
        const Vector2 at = centre + Vector2{c.offset * HalfWidthOnScreen(stick), 0};
        Press(at);
        // Compared before the release, so that an "end" can't enter the list.
        EXPECT_EQ(heard_.events, c.events);
        Release(at);
        UI().CloseSceneUI(&stick);
        engine_.RunFrame();
    }
}

}  // namespace
