/*
 * Checks the scroll views and the scaling grids by running real engine frames and pointer input.
 * The first fixture drives a DynamicScrollRect directly and watches its stop notice, its pull back
 * and the offsets behind that pull. The second puts a vertical CustomScrollRect inside a
 * horizontal engine view and checks which of the two a drag moves. The last tests cover grid cells
 * scaled to the size of their object, and all these components loaded from a template.
 */
#include "core/DynamicScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CustomScrollRect.h"
#include "core/DynamicGrid.h"
#include "core/ScrollListFixture.h"
#include "core/ScrollViewComponents.h"
#include "engine/render/Atlas.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/ScrollRect.h"

namespace Features::test {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::MovementType;
using engine::ui::RectTransform;

// A 500 x 500 view with its viewport and content stretched over it, driven as a list drives it:
// the real movement elastic, the view's own unrestricted.
class DynamicScrollRectTest : public ScrollListFixture {
protected:
    DynamicScrollRectTest() {
        view_ = MakeView({500, 500});
        view_->realMovementType = MovementType::Elastic;
        view_->movementType = MovementType::Unrestricted;
        content_ = view_->content.Get();
        // Full anchors and zero offsets make the content exactly as large as the viewport. Its
        // size therefore leaves no room to scroll, and the end of the range comes from
        // clampedPosition instead.
        content_->SetAnchors({0, 0}, {1, 1});
        content_->SetOffsetMin({0, 0});
        content_->SetOffsetMax({0, 0});
        // Counts the calls, so a test can tell a repeated notice from a single one.
        view_->onStopMoving.AddListener([this](engine::ui::PointerEventData*) { ++stops_; });
        engine_.RunFrame();
    }

    DynamicScrollRect* view_;
    RectTransform* content_;
    int stops_ = 0;
};

TEST_F(DynamicScrollRectTest, FindsItsViewportAndContentByName) {
    EXPECT_EQ(view_->viewport->gameObject().Name(), "Viewport");
    EXPECT_EQ(view_->content->gameObject().Name(), "Content");
}

TEST_F(DynamicScrollRectTest, TheStopIsToldOnceInTheFirstFrameThatFindsTheSpeedBelowAHundredth) {
    for (MovementType real : {MovementType::Elastic, MovementType::Unrestricted}) {
        stops_ = 0;
        view_->realMovementType = real;
        // Has to be set again for each stop, because sending the notice clears it.
        view_->isWaitingToStop = true;
        view_->SetVelocity({0, 0.5f});
        engine_.RunFrame();
        EXPECT_EQ(stops_, 0) << static_cast<int>(real);
        // The frame that brings the speed to zero does not send the notice; the next frame finds
        // the view at rest and sends it.
        EXPECT_EQ(view_->velocity(), (Vector2{})) << static_cast<int>(real);
        engine_.RunFrame();
        EXPECT_EQ(stops_, 1) << static_cast<int>(real);
        EXPECT_FALSE(view_->isWaitingToStop);
        engine_.RunFrames(3);
        EXPECT_EQ(stops_, 1) << static_cast<int>(real);
    }
}

TEST_F(DynamicScrollRectTest, ThePullBackAimsAtTheStartOrTheClampedEndOnlyWhileSwitchedOn) {
    // The start is 0 and the end is 800, so content let go at 1200 returns to 800 and content at
    // 300 stays where it is.
    view_->clampedPosition = {0, 800};
    struct Case {
        const char* label;
        bool needElasticReturn;
        float from;
        float to;
    };
    for (const Case c : {Case{"off, before the start", false, -3000, -3000}, Case{"off, past the end", false, 5000, 5000},
                         Case{"before the start", true, -300, 0}, Case{"past the end", true, 1200, 800},
                         Case{"between", true, 300, 300}}) {
        view_->needElasticReturn = c.needElasticReturn;
        // Drops any speed left from the case before, which would carry the content away from its
        // new place.
        view_->StopMovement();
        content_->SetAnchoredPosition({0, c.from});
        // Gives the spring 120 frames to come within 0.01 of its target.
        engine_.RunFrames(120);
        EXPECT_NEAR(content_->anchoredPosition().y, c.to, 0.01f) << c.label;
    }
}

TEST_F(DynamicScrollRectTest, OffsetsMeasureFromTheViewportsEdgesAndIncludeTheMove) {
    // The end has a different sign on each axis: content scrolled to the end lies at x = -800 or
    // at y = 800.
    view_->clampedPosition = {-800, 800};
    const engine::Rect bounds = view_->viewRect().rect();
    struct Case {
        const char* label;
        bool horizontal;
        Vector2 at;
        Vector2 delta;
        Vector2 offset;
    };
    // The offset is what must be added to bring the moved content back into range. From 700 a move
    // of 150 leads to 850, so -50 returns it to 800; at x = 30 the start is 0, so the offset is
    // -30.
    for (const Case c : {
             Case{"pulled down from the start", false, {0, -40}, {}, {0, 40}},
             Case{"pushed past the end", false, {0, 900}, {}, {0, -100}},
             Case{"inside", false, {0, 300}, {}, {}},
             Case{"inside, moved past the end", false, {0, 700}, {0, 150}, {0, -50}},
             Case{"pulled right from the start", true, {30, 0}, {}, {-30, 0}},
             Case{"pushed past the left end", true, {-900, 0}, {}, {100, 0}},
         }) {
        view_->horizontal = c.horizontal;
        view_->vertical = !c.horizontal;
        content_->SetAnchoredPosition(c.at);
        view_->needElasticReturn = false;
        // Switched off, even content outside the range gives zero, so nothing pulls it back.
        EXPECT_EQ(view_->InternalCalculateOffset(bounds, c.delta), (Vector2{})) << c.label;
        view_->needElasticReturn = true;
        EXPECT_EQ(view_->InternalCalculateOffset(bounds, c.delta), c.offset) << c.label;
        // Called without bounds, it has to agree with the answer for the viewport's own rectangle.
        EXPECT_EQ(view_->CalculateOffset(c.delta), c.offset) << c.label;
    }
}

// An engine scroll view scrolling sideways holds a view scrolling up and down.
class CustomScrollRectTest : public ScrollListFixture {
protected:
    CustomScrollRectTest() {
        GameObject* outer = Box("Outer", canvas_, {100, 100}, {400, 400});
        outer->AddComponent<engine::ui::Image>();
        outer_ = outer->AddComponent<engine::ui::ScrollRect>();
        // Each view keeps a single axis, so the direction of a drag decides which of the two
        // should take it.
        outer_->vertical = false;
        // 1200 wide in a view of 400 leaves 800 to scroll.
        outerContent_ = &RectTransform::Of(*Box("OuterContent", outer, {0, 0}, {1200, 400}));
        outer_->content = outerContent_;

        GameObject* inner = Box("Inner", &outerContent_->gameObject(), {0, 0}, {400, 400});
        inner->AddComponent<engine::ui::Image>();
        inner_ = inner->AddComponent<CustomScrollRect>();
        inner_->horizontal = false;
        GameObject* innerContent = GameObject::Create("InnerContent", inner);
        innerContent_ = &RectTransform::Of(*innerContent);
        // Pinned to the top edge and stretched in width, so the zero in the size delta means the
        // full width of the view, and a growing y moves the content up.
        innerContent_->SetAnchors({0, 1}, {1, 1});
        innerContent_->SetPivot({0.5f, 1});
        innerContent_->SetSizeDelta({0, 1200});
        inner_->content = innerContent_;
        engine_.RunFrame();
    }

    engine::ui::ScrollRect* outer_;
    CustomScrollRect* inner_;
    RectTransform* outerContent_;
    RectTransform* innerContent_;
};

TEST_F(CustomScrollRectTest, ASidewaysDragMovesTheOuterViewUntilTheNextDrag) {
    Press({300, 300});
    // 30 sideways against 5 upwards, so the inner view passes the whole drag on to its parent.
    MoveTo({270, 305});  // begins mainly sideways
    MoveTo({240, 305});
    MoveTo({210, 305});
    EXPECT_TRUE(inner_->routeToParent);
    // Measured from where the drag began, 210 - 270 = -60, and not from the press at 300.
    EXPECT_EQ(outerContent_->anchoredPosition().x, -60);
    EXPECT_EQ(innerContent_->anchoredPosition(), (Vector2{}));
    Release({210, 305});
    // Ends any glide after the release, so the outer content holds still and outerX can be
    // compared after the second drag.
    outer_->StopMovement();
    const float outerX = outerContent_->anchoredPosition().x;

    Press({300, 300});
    // The direction is judged anew for each drag: 30 upwards against 2 sideways keeps this one in
    // the inner view.
    MoveTo({302, 330});  // begins mainly upwards
    MoveTo({302, 360});
    EXPECT_FALSE(inner_->routeToParent);
    // Again counted from the beginning of the drag: 360 - 330 = 30.
    EXPECT_EQ(innerContent_->anchoredPosition().y, 30);
    EXPECT_EQ(outerContent_->anchoredPosition().x, outerX);
    Release({302, 360});
}

TEST_F(CustomScrollRectTest, ATouchOnTheInnerViewStopsTheOuterGlide) {
    outer_->SetVelocity({-500, 0});
    Press({300, 300});
    // The press alone stops the outer view; no drag has begun yet.
    EXPECT_EQ(outer_->velocity(), (Vector2{}));
    Release({300, 300});
}

TEST_F(ScrollListFixture, OrientationGridsScaleCellsAndSpacingToTheirSize) {
    struct Case {
        const char* label;
        bool portrait;
        Vector2 size;
        Vector2 cell;
        Vector2 spacing;
    };
    // 310 / 620 and 415 / 830 are both 0.5, so cells of 200 x 100 become 100 x 50 and the spacing
    // 20 x 10 becomes 10 x 5.
    for (const Case c : {Case{"portrait at half of 620 x 830", true, {310, 415}, {100, 50}, {10, 5}},
                         Case{"landscape at half of 1180 x 420", false, {590, 210}, {100, 50}, {10, 5}},
                         Case{"portrait at full size", true, {620, 830}, {200, 100}, {20, 10}}}) {
        GameObject* object = Box(c.label, canvas_, {0, 0}, c.size);
        auto* grid = object->AddComponent<engine::ui::GridLayoutGroup>();
        // Set before the scaler is added, because the scaler takes these values as its base and
        // applies the scale as soon as it is added.
        grid->cellSize = {200, 100};
        grid->spacing = {20, 10};
        // The two branches have different pointer types, so one is cast to the shared base for the
        // conditional to compile.
        DynamicGrid* scaler = c.portrait ? static_cast<DynamicGrid*>(object->AddComponent<DynamicGridPotrait>())
                                         : object->AddComponent<DynamicGridLand>();
        EXPECT_EQ(grid->cellSize, c.cell) << c.label;
        EXPECT_EQ(grid->spacing, c.spacing) << c.label;
        // The unscaled cell size is kept beside the scaled one, so the original is not lost once
        // the grid has been changed.
        EXPECT_EQ(scaler->baseCellSize, (Vector2{200, 100})) << c.label;
        EXPECT_EQ(scaler->screenRect, c.size) << c.label;
    }
    // There is no value to compare; the test only needs this to end without a throw or a crash.
    Box("No grid", canvas_, {0, 0}, {100, 100})->AddComponent<DynamicGridLand>();  // nothing to scale
}

TEST_F(ScrollListFixture, TemplatesCarryTheScrollViewsAndGridsWithTheirSettings) {
    // In each component list the grid stands before its scaler. G_Grid brings its own base of 400
    // x 200, so a size of 200 x 100 halves its cells. G_Portrait names no base and is measured
    // against 620 x 830, which halves them as well.
    folder_.Write("Prefabs/UI/Popup/UI_Lists.json", R"({
      "name": "UI_Lists",
      "children": [
        { "name": "V_List", "rect": { "sizeDelta": [500, 500] },
          "components": [ { "type": "DynamicScrollRect", "horizontal": false, "movementType": "Clamped", "elasticity": 0.2 } ],
          "children": [ { "name": "Viewport", "children": [ { "name": "Content" } ] } ] },
        { "name": "V_Inner", "components": [ { "type": "CustomScrollRect", "vertical": false } ] },
        { "name": "G_Grid", "rect": { "sizeDelta": [200, 100] },
          "components": [ { "type": "GridLayoutGroup", "cellSize": [100, 50] },
                          { "type": "DynamicGridLand", "baseSize": [400, 200] } ] },
        { "name": "G_Portrait", "rect": { "sizeDelta": [310, 415] },
          "components": [ { "type": "GridLayoutGroup", "cellSize": [100, 50] }, { "type": "DynamicGridPotrait" } ] }
      ]
    })");
    // Both registrations below fill this one registry. The library gets only a pointer to it, so
    // it is declared first and outlives the library.
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry, engine::AtlasLibrary::Shared());
    RegisterScrollViewComponents(registry);
    engine::TemplateLibrary library(nullptr, &registry);
    std::vector<engine::TemplateFault> faults;
    GameObject* screen = library.Instantiate(*library.Load("Prefabs/UI/Popup/UI_Lists"), canvas_, faults);

    ASSERT_NE(screen, nullptr);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front().Describe();
    auto* list = screen->FindChild("V_List")->GetComponent<DynamicScrollRect>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->horizontal);
    EXPECT_EQ(list->movementType, MovementType::Clamped);
    EXPECT_FLOAT_EQ(list->elasticity, 0.2f);
    // The template names no content for the view, so this shows that the child was found by its
    // name.
    EXPECT_EQ(list->content->gameObject().Name(), "Content");
    EXPECT_FALSE(screen->FindChild("V_Inner")->GetComponent<CustomScrollRect>()->vertical);
    EXPECT_EQ(screen->FindChild("G_Grid")->GetComponent<engine::ui::GridLayoutGroup>()->cellSize, (Vector2{50, 25}));
    EXPECT_EQ(screen->FindChild("G_Portrait")->GetComponent<engine::ui::GridLayoutGroup>()->cellSize, (Vector2{50, 25}));
}

}  // namespace
}  // namespace Features::test
