/*
 * Checks, in exact screen pixels, where layout groups, grids and content size fitters place and
 * size things. A fixture test adds a layout part to a bare group box, then children, and reads the
 * result after a forced canvas update, which is when layout runs. y grows upward while groups
 * stack downward, so expected values count down from the group's top at 600. The last test builds
 * its own scene, to follow the layout pass through a changing hierarchy.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/UiTestScene.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {
namespace {

using test::UiTestScene;

// A 400 x 600 group at the screen's lower left with children of the given sizes.
class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() { group_ = UiTestScene::Box("Group", scene_.Canvas("Canvas", 0), {0, 0, 400, 600}); }

    // Children start at the group's origin, so a place elsewhere comes from the layout or from the
    // test's own move. Names restart at Child0 on each call, while indexes in children_ run on.
    void AddChildren(const std::vector<Vector2>& sizes) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            children_.push_back(UiTestScene::Box("Child" + std::to_string(i), group_, {0, 0, sizes[i].x, sizes[i].y}));
        }
    }

    // The child's lower left corner and size on the screen after the canvas update.
    Rect Placed(std::size_t i) {
        Canvas::ForceUpdateCanvases();
        const auto c = RectTransform::Of(*children_[i]).GetWorldCorners();
        return Rect::MinMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
    }

    UiTestScene scene_;
    GameObject* group_;
    std::vector<GameObject*> children_;
};

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopWithPaddingAndSpacing) {
    auto* group = group_->AddComponent<VerticalLayoutGroup>();
    // Padding is left, right, top, bottom. The first child's lower edge is 600 - 20 - 100 = 480,
    // the next 480 - 5 - 50 = 425, the last 425 - 5 - 80 = 340.
    group->padding = {10, 10, 20, 20};
    group->spacing = 5;
    AddChildren({{100, 100}, {50, 50}, {80, 80}});
    EXPECT_EQ(Placed(0), (Rect{10, 480, 100, 100}));
    EXPECT_EQ(Placed(1), (Rect{10, 425, 50, 50}));
    EXPECT_EQ(Placed(2), (Rect{10, 340, 80, 80}));
}

TEST_F(LayoutTest, HorizontalGroupAlignsTheRowInTheMiddle) {
    auto* group = group_->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childAlignment = TextAnchor::MiddleCenter;
    AddChildren({{100, 40}, {80, 60}});
    // The row is 190 wide, so it starts (400 - 190) / 2 in.
    EXPECT_EQ(Placed(0), (Rect{105, 280, 100, 40}));
    // x is 105 + 100 + 10. Each child is centred by its own height, here (600 - 60) / 2 = 270.
    EXPECT_EQ(Placed(1), (Rect{215, 270, 80, 60}));
}

TEST_F(LayoutTest, ControlledSizesFillAcrossAndShareAlong) {
    auto* group = group_->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 30, 0, 0};
    group->spacing = 20;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = true;
    // The heights 10 and 999 must not count: controlled children split the rest evenly, (600 - 20)
    // / 2 = 290 each, and are 400 - 10 - 30 = 360 wide.
    AddChildren({{50, 10}, {70, 999}});
    EXPECT_EQ(Placed(0), (Rect{10, 310, 360, 290}));
    EXPECT_EQ(Placed(1), (Rect{10, 0, 360, 290}));
}

TEST_F(LayoutTest, InactiveChildrenTakeNoPlaceAndADisabledGroupMovesNothing) {
    auto* group = group_->AddComponent<VerticalLayoutGroup>();
    AddChildren({{100, 100}, {100, 100}, {100, 100}});
    children_[1]->SetActive(false);
    // The hidden child leaves no gap, so the third child comes second, at 600 - 2 * 100 = 400.
    EXPECT_EQ(Placed(2), (Rect{0, 400, 100, 100}));
    group->SetEnabled(false);
    RectTransform::Of(*children_[2]).SetAnchoredPosition({7, -300});
    EXPECT_EQ(RectTransform::Of(*children_[2]).anchoredPosition(), (Vector2{7, -300}));
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(RectTransform::Of(*children_[2]).anchoredPosition(), (Vector2{7, -300}));
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumns) {
    auto* grid = group_->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    // Seven children in three columns make rows of 3, 3 and 1, a step of 50 + 20 apart: 550, 480,
    // 410. The cell size replaces their own 1 x 1.
    AddChildren(std::vector<Vector2>(7, {1, 1}));
    EXPECT_EQ(Placed(0), (Rect{0, 550, 100, 50}));
    EXPECT_EQ(Placed(2), (Rect{220, 550, 100, 50}));
    EXPECT_EQ(Placed(3), (Rect{0, 480, 100, 50}));
    EXPECT_EQ(Placed(6), (Rect{0, 410, 100, 50}));
    EXPECT_EQ(grid->PreferredSize(), (Vector2{320, 190}));
}

TEST_F(LayoutTest, AChildThatIgnoresLayoutStaysWhereItIsAndTakesNoCell) {
    auto* grid = group_->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    AddChildren(std::vector<Vector2>(3, {1, 1}));
    children_[0]->AddComponent<LayoutElement>()->ignoreLayout = true;
    RectTransform::Of(*children_[0]).SetAnchoredPosition({7, -300});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(RectTransform::Of(*children_[0]).anchoredPosition(), (Vector2{7, -300}));
    EXPECT_EQ(Placed(1), (Rect{0, 550, 100, 50})) << "the next child takes the first cell";
    // Counting the ignored child would open a second row and make this 100 high.
    EXPECT_EQ(grid->PreferredSize(), (Vector2{200, 50})) << "one row of two";
}

TEST_F(LayoutTest, FlexibleGridFitsColumnsToTheWidthFromTheStartCorner) {
    auto* grid = group_->AddComponent<GridLayoutGroup>();
    grid->cellSize = {120, 100};
    grid->spacing = {10, 0};
    grid->startCorner = GridCorner::LowerRight;
    AddChildren(std::vector<Vector2>(4, {1, 1}));
    // (400 + 10) / 130 gives three columns; two rows, filled from the lower right.
    EXPECT_EQ(Placed(0), (Rect{260, 400, 120, 100}));
    // The block of columns is 3 * 120 + 2 * 10 = 380 wide and keeps to the group's left, so its
    // right column starts at 260, not 280. The third child ends the lower row and the fourth opens
    // the row above.
    EXPECT_EQ(Placed(2), (Rect{0, 400, 120, 100}));
    EXPECT_EQ(Placed(3), (Rect{260, 500, 120, 100}));
}

TEST_F(LayoutTest, ContentSizeFitterGrowsToItsGroupsChildren) {
    RectTransform& rect = RectTransform::Of(*group_);
    // With both anchors on one point the parent does not stretch the group, and the pivot at its
    // top makes it grow downward.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    auto* group = group_->AddComponent<VerticalLayoutGroup>();
    group->padding = {0, 0, 10, 10};
    group->spacing = 4;
    group_->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    AddChildren({{100, 100}, {100, 100}, {100, 100}});
    Canvas::ForceUpdateCanvases();
    // Only the vertical fit is set, so the width stays 400; the height is 300 + 8 + 20 = 328.
    EXPECT_EQ(rect.size(), (Vector2{400, 3 * 100 + 2 * 4 + 20}));
    children_.push_back(UiTestScene::Box("More", group_, {0, 0, 100, 50}));
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rect.size().y, 4 * 100 - 50 + 3 * 4 + 20);
}

// The pass leaves out objects with no layout part, but not what lies below them, and it follows
// layout parts as they are added and removed.
TEST(LayoutPassTest, ReachesCanvasesBelowPlainObjectsAndFollowsAddedAndRemovedParts) {
    UiTestScene scene(1000, 1000);
    GameObject* unit = GameObject::Create("Unit", GameObject::Create("@Monster_Root"));
    // The canvas is hung below two objects with no layout part, so the pass has to go through them
    // to find the group.
    GameObject* canvas = scene.Canvas("Bar", 0, false);
    canvas->SetParent(unit, false);
    GameObject* group = UiTestScene::Box("Group", canvas, {0, 0, 400, 600});
    GameObject* child = UiTestScene::Box("Child", group, {0, 0, 100, 100});
    const auto placed = [&] {
        Canvas::ForceUpdateCanvases();
        const auto c = RectTransform::Of(*child).GetWorldCorners();
        return Rect::MinMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
    };

    auto* vertical = group->AddComponent<VerticalLayoutGroup>();
    vertical->padding = {10, 0, 20, 0};
    EXPECT_EQ(placed(), (Rect{10, 480, 100, 100})) << "a group below plain objects lays out";

    GameObject::Destroy(vertical);
    // The move comes after the group is destroyed; a group still at work would put the child back
    // in the next update.
    RectTransform::Of(*child).SetAnchoredPosition({3, 4});
    const Vector2 moved = RectTransform::Of(*child).anchoredPosition();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(RectTransform::Of(*child).anchoredPosition(), moved) << "a removed group moves nothing";

    auto* horizontal = group->AddComponent<HorizontalLayoutGroup>();
    horizontal->childAlignment = TextAnchor::LowerRight;
    EXPECT_EQ(placed(), (Rect{300, 0, 100, 100})) << "a group added later lays out";

    horizontal->SetEnabled(false);
    auto* fitter = child->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    // The child has no children of its own, so its preferred width is the padding alone, 0 + 40,
    // down from 100.
    child->AddComponent<HorizontalLayoutGroup>()->padding = {0, 40, 0, 0};
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(RectTransform::Of(*child).size().x, 40) << "a fitter added to a leaf fits";
}

}  // namespace
}  // namespace engine::ui
