/*
 * Checks how canvases get their scale and world corners, and how a RectTransform turns anchors,
 * pivot, size and offsets into a position. Scaler tests build a scene of a given screen size,
 * while the RectTransform tests share a 400 by 200 parent whose lower left corner is at (100,
 * 100). Positions in the world are read after Canvas::ForceUpdateCanvases, which applies the
 * layout without running a frame. World corners are indexed with 0 as the lower left and 2 as the
 * upper right.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

using test::UiTestScene;

// A match of 0 takes the width ratio and 1 the height ratio. Between them the logarithms are
// blended, so at 0.5 the factor is the square root of the product: ratios 0.5 and 1 give 0.7071,
// not 0.75.
struct ScalerCase {
    Vector2 screen;
    float match;
    float factor;
};

TEST(CanvasScalerTest, FactorBlendsWidthAndHeightOnALogScale) {
    const Vector2 reference{1000, 2165};
    const ScalerCase cases[] = {
        {{1000, 2165}, 0.0f, 1.0f},   // the reference itself
        {{500, 1082.5f}, 0.5f, 0.5f}, // same shape, half size, whatever the match
        {{500, 2165}, 0.0f, 0.5f},    // width only
        {{500, 2165}, 1.0f, 1.0f},    // height only
        {{500, 2165}, 0.5f, 0.70710678f},
        {{2000, 2165}, 0.5f, 1.41421356f},
        {{1080, 1920}, 0.5f, 0.97866f},  // a 16:9 phone, sqrt(1.08 * 1920 / 2165)
    };
    for (const ScalerCase& c : cases) {
        EXPECT_NEAR(CanvasScaler::MatchWidthOrHeight(c.screen, reference, c.match), c.factor, 1e-4)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(CanvasScalerTest, RootCanvasCoversTheScreenAtItsFactor) {
    const struct {
        int width, height;
        float factor;
    } screens[] = {{1000, 2165, 1.f}, {540, 1169, 0.54f}, {2000, 4330, 2.f}};
    for (const auto& s : screens) {
        UiTestScene scene(s.width, s.height);
        GameObject* canvas = scene.Canvas("Canvas", 0);
        // The reference resolution is left at its default. The tolerances allow for 1169 pixels
        // being slightly less than 0.54 * 2165 = 1169.1.
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler->matchWidthOrHeight = 0.5f;
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), s.factor, 2e-3) << s.width;
        const Vector2 size = RectTransform::Of(*canvas).size();
        // The canvas size is in its own units: 540 pixels at a factor of 0.54 is about 1000 units.
        // Multiplying by the factor must give the screen back.
        EXPECT_NEAR(size.x * s.factor, s.width, 2.f);
        EXPECT_NEAR(size.y * s.factor, s.height, 2.f);
        const auto corners = RectTransform::Of(*canvas).GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 1e-2);
        EXPECT_NEAR(corners[2].y, s.height, 1e-2);
    }
}

TEST(CanvasScalerTest, CameraCanvasCoversTheCameraView) {
    UiTestScene scene(500, 1000);
    GameObject* eye = GameObject::Create("UI Camera");
    eye->transform().localPosition = {3, 4, 0};
    auto* camera = eye->AddComponent<Camera>();
    // The orthographic size is half the view's height. With a 500 by 1000 screen the half width is
    // 5 * 0.5 = 2.5, so the canvas spans (0.5, -1) to (5.5, 9) around the camera.
    camera->orthographicSize = 5;
    GameObject* canvas = scene.Canvas("Canvas", 0);
    canvas->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->GetComponent<Canvas>()->worldCamera = camera;
    Canvas::ForceUpdateCanvases();
    const auto corners = RectTransform::Of(*canvas).GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 3 - 2.5f, 1e-4);
    EXPECT_NEAR(corners[0].y, 4 - 5.f, 1e-4);
    EXPECT_NEAR(corners[2].x, 3 + 2.5f, 1e-4);
    EXPECT_NEAR(corners[2].y, 4 + 5.f, 1e-4);
}

class RectTransformTest : public ::testing::Test {
protected:
    // The canvas has no scaler, so one unit is one pixel here, and the parent covers x 100 to 500
    // and y 100 to 300. The child keeps its default placement until a test sets it.
    RectTransformTest() {
        parent_ = UiTestScene::Box("Parent", scene_.Canvas("Canvas", 0), {100, 100, 400, 200});
        child_ = GameObject::Create("Child", parent_);
    }

    RectTransform& Child() { return RectTransform::Of(*child_); }
    std::array<Vector3, 4> ChildCorners() { return Child().GetWorldCorners(); }

    UiTestScene scene_;
    GameObject* parent_;
    GameObject* child_;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRect) {
    Child().SetAnchors({1, 1}, {1, 1});  // the parent's top right corner
    Child().SetPivot({1, 1});
    Child().SetSizeDelta({50, 20});
    Child().SetAnchoredPosition({-10, -5});
    Canvas::ForceUpdateCanvases();
    const auto c = ChildCorners();
    // With the pivot at the child's own top right corner, the anchored position places that
    // corner; the lower left follows by subtracting the size, 490 - 50 = 440 and 295 - 20 = 275.
    EXPECT_EQ(c[2], (Vector3{500 - 10, 300 - 5, 0}));
    EXPECT_EQ(c[0], (Vector3{440, 275, 0}));
}

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentsSize) {
    Child().SetAnchors({0, 0}, {1, 1});
    Child().SetOffsetMin({10, 20});
    Child().SetOffsetMax({-30, -40});
    // Read before any canvas update: the size follows from the parent's size and the offsets, 400
    // - 10 - 30 = 360 wide and 200 - 20 - 40 = 140 high.
    EXPECT_EQ(Child().size(), (Vector2{400 - 40, 200 - 60}));
    RectTransform::Of(*parent_).SetSizeDelta({600, 300});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Child().size(), (Vector2{600 - 40, 300 - 60}));
    EXPECT_EQ(ChildCorners()[0], (Vector3{110, 120, 0}));
    EXPECT_EQ(Child().offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(Child().offsetMax(), (Vector2{-30, -40}));
}

TEST_F(RectTransformTest, AnAnchoredPositionKeepsToItsAnchorWhenTheParentResizes) {
    Child().SetAnchors({0, 1}, {0, 1});  // top left
    Child().SetAnchoredPosition({20, -20});
    RectTransform::Of(*parent_).SetSizeDelta({400, 400});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Child().anchoredPosition(), (Vector2{20, -20}));
    // The parent grows upwards from its lower left pivot, so its top left corner is now (100,
    // 500).
    EXPECT_EQ(child_->transform().position(), (Vector3{120, 480, 0}));
}

TEST_F(RectTransformTest, ALocalPositionWrittenDirectlyBecomesTheAnchoredPosition) {
    Child().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Child().SetAnchoredPosition({0, 0});
    child_->transform().localPosition = {12, 34, 0};  // as a tween or a pool does
    // Measured from the anchor point, the parent's centre (200, 100) from its lower left pivot.
    EXPECT_EQ(Child().anchoredPosition(), (Vector2{12 - 200, 34 - 100}));
    // The update must accept the written position as the new placement; laying out from the old
    // anchored position would move the child back to the centre.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(child_->transform().localPosition, (Vector3{12, 34, 0}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPositionOrTheLocalPlacement) {
    GameObject* other = UiTestScene::Box("Other", parent_->parent(), {600, 600, 100, 100});
    Child().SetAnchors({0, 0}, {0, 0});
    Child().SetAnchoredPosition({10, 10});
    Canvas::ForceUpdateCanvases();
    const Vector3 before = child_->transform().position();

    child_->SetParent(other, true);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(child_->transform().position(), before);
    // The child stood at (110, 110) in the world. Keeping it there under a parent at (600, 600)
    // changes the anchored position to -490 on both axes.
    EXPECT_EQ(Child().anchoredPosition(), (Vector2{110 - 600, 110 - 600}));

    child_->SetParent(parent_, false);
    Canvas::ForceUpdateCanvases();
    // Without keeping the world position, the -490 is carried over and the child itself moves, to
    // 100 - 490 = -390.
    EXPECT_EQ(Child().anchoredPosition(), (Vector2{110 - 600, 110 - 600}));
    EXPECT_EQ(child_->transform().position(), (Vector3{100 + 110 - 600, 100 + 110 - 600, 0}));
}

// A template's rect is placed in one go; it must land where the setters, called in their order,
// put it, offsets last, since they read the size and pivot set before them.
TEST_F(RectTransformTest, APlacementInOneGoEqualsTheSettersInTheirOrder) {
    // The cases cover a point anchor, stretched anchors, an offset set after size and position,
    // and a single anchor given alone. Fields left out must keep the defaults of a new object.
    const std::vector<RectPlacement> placements = {
        {.anchorMin = Vector2{1, 1}, .anchorMax = Vector2{1, 1}, .pivot = Vector2{1, 1}, .sizeDelta = Vector2{50, 20},
         .anchoredPosition = Vector2{-10, -5}},
        {.anchorMin = Vector2{0, 0}, .anchorMax = Vector2{1, 1}, .offsetMin = Vector2{10, 20}, .offsetMax = Vector2{-30, -40}},
        {.pivot = Vector2{0, 1}, .sizeDelta = Vector2{80, 30}, .anchoredPosition = Vector2{5, 7}, .offsetMin = Vector2{1, 2}},
        {.anchorMax = Vector2{1, 0.5f}, .offsetMax = Vector2{-4, 6}},
    };
    for (const RectPlacement& p : placements) {
        RectTransform& stepwise = RectTransform::Of(*GameObject::Create("Stepwise", parent_));
        // SetAnchors takes both anchors at once, so a missing one is filled in with the current
        // value.
        if (p.anchorMin || p.anchorMax) {
            stepwise.SetAnchors(p.anchorMin.value_or(stepwise.anchorMin()), p.anchorMax.value_or(stepwise.anchorMax()));
        }
        if (p.pivot) stepwise.SetPivot(*p.pivot);
        if (p.sizeDelta) stepwise.SetSizeDelta(*p.sizeDelta);
        if (p.anchoredPosition) stepwise.SetAnchoredPosition(*p.anchoredPosition);
        if (p.offsetMin) stepwise.SetOffsetMin(*p.offsetMin);
        if (p.offsetMax) stepwise.SetOffsetMax(*p.offsetMax);
        RectTransform& atOnce = RectTransform::Of(*GameObject::Create("AtOnce", parent_));
        atOnce.Place(p);

        // No canvas update runs before the comparison, so these are the values the calls
        // themselves leave behind, the local position included.
        EXPECT_EQ(atOnce.anchorMin(), stepwise.anchorMin());
        EXPECT_EQ(atOnce.anchorMax(), stepwise.anchorMax());
        EXPECT_EQ(atOnce.pivot(), stepwise.pivot());
        EXPECT_EQ(atOnce.sizeDelta(), stepwise.sizeDelta());
        EXPECT_EQ(atOnce.anchoredPosition(), stepwise.anchoredPosition());
        EXPECT_EQ(atOnce.transform().localPosition, stepwise.transform().localPosition);
    }
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRect) {
    Canvas::ForceUpdateCanvases();
    RectTransform& parent = RectTransform::Of(*parent_);
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {150, 120}, nullptr, local);
    EXPECT_EQ(local, (Vector2{50, 20}));  // from the parent's pivot, its lower left corner
    // The parent's right edge is at x = 500, so the two points lie one pixel to either side of it.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(parent, {499, 299}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(parent, {501, 299}, nullptr));
}

}  // namespace
}  // namespace engine::ui
