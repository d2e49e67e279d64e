#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree, or a nested canvas that sorts on its own (override sorting).
//
// A screen-space overlay canvas lies in screen pixels. A screen-space canvas with a camera
// lies in that camera's world, covering its view, so world positions under it are the
// camera's world (as particles placed at a control expect). A world-space canvas keeps its
// own rect and placement. Canvases draw from low to high sorting order; equal orders keep
// scene order (depth first), so later screens draw on top.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    bool overrideSorting = false;
    // Kept for the game's set-up; drawing needs no extra channels.
    int additionalShaderChannels = 0;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;
    // Sorts on its own: a root canvas, or a nested one with override sorting.
    bool sortsOnItsOwn() const { return overrideSorting || isRootCanvas(); }
    // The order it draws at: its own when it sorts on its own, else its parent canvas's.
    int EffectiveSortingOrder() const;
    // Screen pixels per canvas unit, the same for the whole tree.
    float scaleFactor() const;
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    // The camera whose world the root canvas lies in; null for screen pixels and world space.
    const Camera* ScreenCamera() const;

    void Awake() override;
    bool TakesPartInLayout() const override { return true; }

    // Fits a root canvas over the screen (or its camera's view) at its scale factor; the canvas
    // update calls it every frame.
    void PlaceRoot(Vector2 screen);

    // Lays out every canvas of the current world now: root rects, layout groups, size fitters.
    static void ForceUpdateCanvases();

private:

    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
};

// Where the middle of a control lies on the screen, in the pixels a touch gives; the canvases are
// laid out first, since a run that draws nothing has not placed them.
Vector2 ScreenCentre(GameObject& control);

// A canvas takes touches only when it carries an enabled raycaster.
class GraphicRaycaster : public Component {};

// Fades and switches off touches for everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine::ui
