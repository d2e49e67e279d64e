/*
 * Works out which canvas rules a UI tree, and fits that root over the screen or its camera's view.
 * Scale, camera and, without override sorting, draw order are looked up rather than passed down:
 * each query climbs through the enabled canvases above, so disabling one changes the answer at the
 * next call. Placing a root refreshes its scale factor first, because the rect size and the
 * transform scale are both derived from it.
 */
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Takes the nearest enabled canvas on an object above; disabled ones are passed over, and others
// on the same object do not count.
Canvas* ParentCanvas(const Canvas& canvas) {
    for (GameObject* o = canvas.gameObject().parent(); o; o = o->parent()) {
        for (Canvas* c : o->GetComponents<Canvas>()) {
            if (c->enabled()) return c;
        }
    }
    return nullptr;
}

// A parent flattened to scale 0 leaves the value as it is instead of giving infinity.
float SafeDivide(float a, float b) { return b == 0.f ? a : a / b; }

}  // namespace

void Canvas::Awake() { RectTransform::Of(gameObject()); }

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = ParentCanvas(*root)) root = parent;
    return *root;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* parent = ParentCanvas(*root)) root = parent;
    return *root;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* c = this;
    // A nested canvas of order 9 without override, under a root of order 5, draws at 5.
    while (!c->overrideSorting) {
        const Canvas* parent = ParentCanvas(*c);
        if (!parent) break;
        c = parent;
    }
    return c->sortingOrder_;
}

float Canvas::scaleFactor() const { return rootCanvas().scaleFactor_; }

const Camera* Canvas::ScreenCamera() const {
    const Canvas& root = rootCanvas();
    if (root.renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    const Camera* camera = root.worldCamera.Get();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

void Canvas::PlaceRoot(Vector2 screen) {
    if (renderMode == RenderMode::WorldSpace) {
        scaleFactor_ = 1;
        return;
    }
    const auto* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(screen) : 1.f;
    // Keeps the division below finite and the canvas from being mirrored.
    if (scaleFactor_ <= 0) scaleFactor_ = 1;
    RectTransform& rect = RectTransform::Of(gameObject());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0.5f});
    // A 1000 x 2000 screen at factor 2 makes a 500 x 1000 rect, which a world scale of 2 spreads
    // over the screen again.
    rect.SetSizeDelta(screen * (1.f / scaleFactor_));

    const Camera* camera = ScreenCamera();
    Vector3 center{screen.x * 0.5f, screen.y * 0.5f, 0};
    float worldScale = scaleFactor_;
    if (camera) {
        const Vector3 eye = camera->transform().position();
        center = {eye.x, eye.y, 0};
        worldScale = scaleFactor_ * camera->unitsPerPixel();
    }
    transform().localEulerAngles = {};
    transform().SetPosition(center);
    GameObject* parent = gameObject().parent();
    const Vector3 parentScale = parent ? parent->transform().lossyScale() : Vector3::One();
    // Dividing by the parent's scale cancels it, so the canvas does not grow or shrink with what
    // it hangs under.
    transform().localScale = {SafeDivide(worldScale, parentScale.x), SafeDivide(worldScale, parentScale.y), 1};
}

void Canvas::ForceUpdateCanvases() {
    // Inside a layout pass this has no effect, since Run returns at once when nested.
    if (World::HasCurrent()) CanvasUpdate::Run(World::Current());
}

Vector2 ScreenCentre(GameObject& control) {
    Canvas::ForceUpdateCanvases();
    const auto corners = RectTransform::Of(control).GetWorldCorners();
    Vector3 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f, 0};
    // A canvas drawn by a camera lies in that camera's world; an overlay's world is the screen.
    if (const auto* canvas = control.GetComponentInParent<Canvas>()) {
        const Canvas& root = canvas->rootCanvas();
        if (root.renderMode != RenderMode::ScreenSpaceOverlay && root.worldCamera) {
            centre = root.worldCamera->WorldToScreenPoint(centre);
        }
    }
    return {centre.x, centre.y};
}

}  // namespace engine::ui
