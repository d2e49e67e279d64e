#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectPlacement.h"

namespace engine {
class Camera;
class GameObject;
}

namespace engine::ui {

enum class Axis { Horizontal, Vertical };

// The rectangle of a UI object inside its parent's rectangle: anchors (fractions of the
// parent), pivot (fraction of itself), anchored position (pivot relative to the anchor point)
// and size delta (size beyond the anchors' span).
//
// The object's Transform stays the truth for drawing: its local position is the pivot in the
// parent's space, derived from the anchored position. A local position written straight to the
// Transform (a tween, a pool) is taken back into the anchored position on the next read.
class RectTransform : public Component {
public:
    // The object's rect transform, added when missing.
    static RectTransform& Of(GameObject& object);
    bool TakesPartInLayout() const override { return true; }

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // The given settings in the order of the setters above, the position worked out once.
    void Place(const RectPlacement& placement);
    // Sets the width or height, whatever the anchors' span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors 0..1, offsets 0, pivot centred: fills the parent.
    void Stretch();

    // The rectangle in local space, around the pivot.
    Rect rect() const;
    Vector2 size() const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners();

    RectTransform* parentRect() const;
    // Brings the local position up to date with the anchored position and the parent's rect.
    void Sync();
    // Sync for every rect transform from the topmost one above down to this one.
    void SyncChain();

private:
    Vector2 AnchorReference() const;
    void Adopt() const;
    void Apply();
    // An offset's change, taken by the size and the anchored position; no sync of its own.
    void MoveOffsetMin(Vector2 value);
    void MoveOffsetMax(Vector2 value);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // What was last derived, to notice local positions written by others.
    mutable Vector2 anchored_;
    mutable Vector2 lastLocal_;
    mutable Vector2 lastReference_;
    mutable const GameObject* lastParent_ = nullptr;
    mutable bool initialised_ = false;
};

// Conversions between screen points and rectangles. Screen points are pixels with y from the
// bottom; the camera is the one that draws the rectangle's canvas (null for canvases drawn
// straight in screen pixels).
class RectTransformUtility {
public:
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint, const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace engine::ui
