/*
 * Checks which object a screen point hits and which handlers then receive presses, drags and
 * clicks. The hit tests build overlapping panels and ask RaycastAll for the topmost one. The
 * pointer tests feed events into the scene's EventSystem, and small recording components append
 * the object's name and the event to g_log, so the order of the calls can be compared as a list.
 * The last tests cover buttons and the per-frame state that Input offers to code that polls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Input.h"
#include "engine/ui/Mask.h"

namespace engine::ui {
namespace {

using test::UiTestScene;

// Shared by the recording components of all objects, so one list keeps the order of events across
// them. UiPointerTest empties it in its constructor, since it outlives a single test.
std::vector<std::string> g_log;

// Records presses, releases and clicks on its object.
struct Pressable : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(PointerEventData&) override { g_log.push_back(gameObject().Name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { g_log.push_back(gameObject().Name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { g_log.push_back(gameObject().Name() + ":click"); }
};

// Records drags on its object.
struct Draggable : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(PointerEventData&) override { g_log.push_back(gameObject().Name() + ":begin"); }
    void OnDrag(PointerEventData&) override { g_log.push_back(gameObject().Name() + ":drag"); }
    void OnEndDrag(PointerEventData&) override { g_log.push_back(gameObject().Name() + ":end"); }
};

std::string TopmostAt(UiTestScene& scene, Vector2 point) {
    // The panels have just been built and no frame has run, so the layout must be brought up to
    // date before the raycast. Hits come topmost first; an empty name stands for no hit.
    Canvas::ForceUpdateCanvases();
    const auto hits = scene.events().RaycastAll(point);
    return hits.empty() ? "" : hits.front().gameObject->Name();
}

struct HitCase {
    const char* name;
    std::function<void(UiTestScene&)> build;
    const char* expected;
};

const Rect kSquare{0, 0, 100, 100};

// The cases place panels around the point (50, 50), and expected names the one that must be hit
// there.
const HitCase kHitCases[] = {
    {"a higher sorting order wins over scene order",
     [](UiTestScene& s) {
         // High comes first in the scene, so scene order alone would favour Low; only the sorting
         // order of 5 against 1 puts it on top.
         UiTestScene::Panel("High", s.Canvas("A", 5), kSquare);
         UiTestScene::Panel("Low", s.Canvas("B", 1), kSquare);
     },
     "High"},
    {"equal orders: the later canvas in the scene is on top",
     [](UiTestScene& s) {
         UiTestScene::Panel("First", s.Canvas("A", 0), kSquare);
         UiTestScene::Panel("Second", s.Canvas("B", 0), kSquare);
     },
     "Second"},
    {"within a canvas the later sibling is on top, after the first one's children",
     [](UiTestScene& s) {
         GameObject* canvas = s.Canvas("A", 0);
         GameObject* first = UiTestScene::Panel("First", canvas, kSquare);
         UiTestScene::Panel("FirstChild", first, kSquare);
         // The order is First, FirstChild, Second: being nested deeper does not lift FirstChild
         // above a later sibling of its parent.
         UiTestScene::Panel("Second", canvas, kSquare);
     },
     "Second"},
    {"a canvas without a raycaster lets touches through",
     [](UiTestScene& s) {
         UiTestScene::Panel("Deaf", s.Canvas("A", 5, false), kSquare);
         UiTestScene::Panel("Below", s.Canvas("B", 1), kSquare);
     },
     "Below"},
    {"a canvas group that does not block lets touches through",
     [](UiTestScene& s) {
         GameObject* top = s.Canvas("A", 5);
         // The group sits on the canvas object, not on the panel, so its setting has to reach the
         // graphics below it.
         top->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         UiTestScene::Panel("Faded", top, kSquare);
         UiTestScene::Panel("Below", s.Canvas("B", 1), kSquare);
     },
     "Below"},
    {"a graphic that is not a raycast target is passed over",
     [](UiTestScene& s) {
         GameObject* canvas = s.Canvas("A", 0);
         UiTestScene::Panel("Target", canvas, kSquare);
         UiTestScene::Panel("Decoration", canvas, kSquare)->GetComponent<Image>()->raycastTarget = false;
     },
     "Target"},
    {"a nested canvas with override sorting rises above its parent's later children",
     [](UiTestScene& s) {
         GameObject* root = s.Canvas("Root", 0);
         // Inner is a child of Root but sorts by its own order of 10. As an ordinary child it
         // would lie below Sibling, which comes later.
         UiTestScene::Panel("Nested", s.Canvas("Inner", 10, true, root), kSquare);
         UiTestScene::Panel("Sibling", root, kSquare);
     },
     "Nested"},
    {"a mask hides the part of a child outside it",
     [](UiTestScene& s) {
         UiTestScene::Panel("Below", s.Canvas("B", -1), {0, 0, 300, 300});
         // The point (50, 50) is outside the 40 by 40 mask but inside Overflow's own rect. The
         // masked canvas has the higher order, so only the clipping lets the point through to
         // Below.
         GameObject* masked = UiTestScene::Panel("Masked", s.Canvas("A", 5), {0, 0, 40, 40});
         masked->AddComponent<Mask>();
         UiTestScene::Panel("Overflow", masked, {0, 0, 300, 300});
     },
     "Below"},
    {"screen-pixel canvases lie above canvases drawn by a camera, whatever the order",
     [](UiTestScene& s) {
         auto* camera = GameObject::Create("UI Camera")->AddComponent<Camera>();
         camera->orthographicSize = 500;
         // An order of 100 against 0 does not help: the kind of canvas is compared before the
         // sorting order.
         GameObject* onCamera = s.Canvas("Cam", 100);
         onCamera->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
         onCamera->GetComponent<Canvas>()->worldCamera = camera;
         UiTestScene::Panel("OnCamera", onCamera, kSquare);
         UiTestScene::Panel("Overlay", s.Canvas("Over", 0), kSquare);
     },
     "Overlay"},
    {"nothing under the point hits nothing",
     [](UiTestScene& s) { UiTestScene::Panel("Elsewhere", s.Canvas("A", 0), {500, 500, 10, 10}); },
     ""},
};

TEST(UiHitTest, TopmostTargetByCanvasOrderThenHierarchy) {
    for (const HitCase& c : kHitCases) {
        // A new scene for each case keeps its canvases apart from those of the other cases.
        UiTestScene scene;
        c.build(scene);
        EXPECT_EQ(TopmostAt(scene, {50, 50}), c.expected) << c.name;
    }
}

TEST(UiHitTest, CameraCanvasMapsThroughItsCamera) {
    UiTestScene scene;
    GameObject* cameraObject = GameObject::Create("UI Camera");
    // The canvas follows its camera, so its panels lie far from the screen's pixel coordinates in
    // the world. The hit at (950, 950) works only if the point is mapped through the camera.
    cameraObject->transform().localPosition = {1000, -40, 0};  // anywhere in the world
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5;
    GameObject* canvas = scene.Canvas("Cam", 0);
    canvas->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->GetComponent<Canvas>()->worldCamera = camera;
    UiTestScene::Panel("Corner", canvas, {900, 900, 100, 100});
    EXPECT_EQ(TopmostAt(scene, {950, 950}), "Corner");
    EXPECT_EQ(TopmostAt(scene, {850, 950}), "");
    const auto hits = scene.events().RaycastAll({950, 950});
    ASSERT_FALSE(hits.empty());
    // The hit carries the camera it was found through, so a receiver can map the screen point in
    // the same way.
    EXPECT_EQ(hits.front().camera, camera);
}

class UiPointerTest : public ::testing::Test {
protected:
    // List takes drags and Row, inside it, takes presses, so one gesture can concern two objects.
    // Label has no handlers and covers only the left 100 units of Row; a press at x = 150
    // therefore lands on Row itself. Other lies outside List and has nothing above it that takes
    // drags.
    UiPointerTest() {
        g_log.clear();
        GameObject* canvas = scene_.Canvas("Canvas", 0);
        list_ = UiTestScene::Panel("List", canvas, {0, 0, 400, 400});
        list_->AddComponent<Draggable>();
        row_ = UiTestScene::Panel("Row", list_, {0, 0, 400, 100});
        row_->AddComponent<Pressable>();
        UiTestScene::Panel("Label", row_, {0, 0, 100, 100});
        other_ = UiTestScene::Panel("Other", canvas, {500, 0, 100, 100});
        other_->AddComponent<Pressable>();
    }

    void Press(Vector2 at) { scene_.events().PointerDown(EventSystem::kMousePointer, at); }
    void MoveTo(Vector2 at) { scene_.events().PointerMove(EventSystem::kMousePointer, at); }
    void Release(Vector2 at) {
        scene_.events().PointerUp(EventSystem::kMousePointer, at);
        // Running a frame here lets the whole gesture be handled before a test reads the log.
        scene_.engine().RunFrame();
    }

    UiTestScene scene_;
    GameObject* list_;
    GameObject* row_;
    GameObject* other_;
};

TEST_F(UiPointerTest, TapOnAChildWithoutHandlersPressesAndClicksTheNearestAncestor) {
    scene_.Tap({50, 50});  // on Label, inside Row
    EXPECT_EQ(g_log, (std::vector<std::string>{"Row:down", "Row:up", "Row:click"}));
}

TEST_F(UiPointerTest, MovementUnderTheDragThresholdStillClicks) {
    Press({150, 50});
    // 5 units on each axis is about 7 pixels of travel, too little to begin a drag.
    MoveTo({155, 55});
    Release({155, 55});
    EXPECT_EQ(g_log, (std::vector<std::string>{"Row:down", "Row:up", "Row:click"}));
}

TEST_F(UiPointerTest, ADragPastTheThresholdReleasesThePressWithoutAClick) {
    Press({150, 50});
    MoveTo({150, 80});
    MoveTo({150, 90});
    Release({150, 90});
    // The first move, 30 pixels, begins the drag on List, takes the press from Row with an early
    // up, and already counts as a drag step. The second move adds one more step. The release only
    // ends the drag, as Row is no longer pressed.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Row:down", "List:begin", "Row:up", "List:drag", "List:drag", "List:end"}));
}

TEST_F(UiPointerTest, ReleaseOverAnotherTargetGoesToThePressedOneAndClicksNothing) {
    Press({550, 50});
    Release({150, 50});
    // The up goes to the object that got the down, wherever the pointer is by then. A click needs
    // both on the same target, and Row, which was never pressed, hears nothing.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Other:down", "Other:up"}));
}

TEST_F(UiPointerTest, APressedObjectDestroyedBeforeTheReleaseGetsNothingMore) {
    Press({150, 50});
    // This frame delivers the press while Row still exists. The release must then cope with a
    // pressed object that has been destroyed.
    scene_.engine().RunFrame();
    GameObject::Destroy(row_);
    Release({150, 50});
    EXPECT_EQ(g_log, (std::vector<std::string>{"Row:down"}));
}

// Each pointer id keeps its own pressed object, so the touch that lifts first does not disturb the
// other one, and both end in a click.
TEST_F(UiPointerTest, TwoTouchesAreRoutedApart) {
    scene_.events().PointerDown(0, {150, 50});
    scene_.events().PointerDown(1, {550, 50});
    scene_.events().PointerUp(1, {550, 50});
    scene_.events().PointerUp(0, {150, 50});
    scene_.engine().RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Row:down", "Other:down", "Other:up", "Other:click", "Row:up", "Row:click"}));
}

TEST(UiButtonTest, ClicksOnlyWhileInteractable) {
    UiTestScene scene;
    GameObject* canvas = scene.Canvas("Canvas", 0);
    GameObject* object = UiTestScene::Panel("B_Start", canvas, {0, 0, 100, 100});
    auto* button = object->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    scene.Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    scene.Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    // The button's own flag is true again, so it is the group on its parent canvas that blocks
    // this click.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    scene.Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST(UiInputTest, KeysAndTouchesLastTheirFrame) {
    UiTestScene scene;
    scene.events().KeyDown(KeyCode::Escape);
    scene.events().PointerDown(0, {10, 20});
    scene.engine().RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // An assertion rather than an expectation, because the lines below read touch 0 and need it to
    // exist.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The first touch also acts as the left mouse button and sets the mouse position.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));

    scene.events().PointerMove(0, {15, 20});
    scene.engine().RunFrame();
    // GetKeyDown holds only in the frame of the press, while GetKey stays true until the key is
    // released.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 0}));
    EXPECT_TRUE(Input::GetMouseButton(0));

    scene.events().KeyUp(KeyCode::Escape);
    scene.events().PointerUp(0, {15, 20});
    scene.engine().RunFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    // A lifted touch is still listed for one frame, with the phase Ended, so polling code can see
    // it end; the next frame drops it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    scene.engine().RunFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(UiInputTest, PointerOverUiFollowsTheMouse) {
    UiTestScene scene;
    UiTestScene::Panel("Panel", scene.Canvas("Canvas", 0), {0, 0, 100, 100});
    EXPECT_FALSE(scene.events().IsPointerOverGameObject());
    scene.events().PointerMove(EventSystem::kMousePointer, {50, 50});
    scene.engine().RunFrame();
    EXPECT_TRUE(scene.events().IsPointerOverGameObject());
    // No button is pressed in this test: moving the mouse is enough, and x = 150 is past the
    // panel's right edge at 100.
    scene.events().PointerMove(EventSystem::kMousePointer, {150, 50});
    scene.engine().RunFrame();
    EXPECT_FALSE(scene.events().IsPointerOverGameObject());
}

}  // namespace
}  // namespace engine::ui
