/*
 * Turns anchors, pivot, size delta and anchored position into a local position and a rectangle,
 * and converts between screen points and that rectangle. The setters share one pattern: Adopt
 * first takes in any position written straight to the Transform, then fields change, then Apply
 * derives the local position again. Adopt detects such writes by comparing against the values
 * Apply last recorded, so the two must stay in step. Sizes are not stored but worked out from the
 * parent rects on each request.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutParts.h"

namespace engine::ui {
namespace {

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 One() { return {1, 1}; }


}  // namespace

RectTransform& RectTransform::Of(GameObject& object) { return *object.GetOrAddComponent<RectTransform>(); }

// Looks only at the direct parent: a plain object in between ends the chain, and the rect then
// behaves as one without a parent. HasLayoutParts is asked first to spare such parents the
// component search.
RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent && parent->HasLayoutParts() ? FindLayoutPart<RectTransform>(*parent) : nullptr;
}

Vector2 RectTransform::size() const {
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->size() : Vector2{};
    // In a parent 400 wide, anchors 0 to 1 with a size delta of -20 give 380. Without a parent
    // rect the size delta is the whole size.
    return sizeDelta_ + Mul(parentSize, anchorMax_ - anchorMin_);
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return {};
    const Rect r = parent->rect();
    // Stretched anchors have no single point, so the pivot picks one between them. With anchors 0
    // to 1, pivot 0.25 and a centred parent 400 wide, the reference is -200 + 100 = -100.
    const Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return r.min() + Mul(r.size(), anchor);
}

void RectTransform::Adopt() const {
    const Vector2 local = Flat(transform().localPosition);
    const GameObject* parent = gameObject().parent();
    if (!initialised_) {
        // A new rect sits at its anchor point; the next sync moves the object there.
        initialised_ = true;
        lastParent_ = parent;
        lastReference_ = AnchorReference();
        // Recorded as it stands, so that the next Adopt does not mistake the old position for a
        // new write.
        lastLocal_ = local;
        anchored_ = {};
        return;
    }
    if (parent != lastParent_) {
        // Reparenting that kept the world position moved the local position; one that kept the
        // local placement did not, and then the anchored position stays.
        lastParent_ = parent;
        // Measured from the new parent's reference, since lastReference_ still belongs to the old
        // parent.
        if (local != lastLocal_) anchored_ = local - AnchorReference();
    } else if (local != lastLocal_) {
        // Uses the reference of the last Apply, so a parent resized since then does not distort
        // the result. With a reference of 50, a local position written as 80 means an anchored
        // position of 30.
        anchored_ = local - lastReference_;
    }
    lastLocal_ = local;
}

void RectTransform::Apply() {
    const Vector2 reference = AnchorReference();
    Vector3& local = transform().localPosition;
    // Only x and y are derived; z keeps whatever was set on the Transform.
    local.x = reference.x + anchored_.x;
    local.y = reference.y + anchored_.y;
    // Without this record the next Adopt would take our own write for someone else's.
    lastLocal_ = Flat(local);
    lastReference_ = reference;
}

void RectTransform::Sync() {
    Adopt();
    Apply();
}

void RectTransform::SyncChain() {
    std::vector<RectTransform*> chain{this};
    for (RectTransform* p = parentRect(); p; p = p->parentRect()) chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

Vector2 RectTransform::anchoredPosition() const {
    Adopt();
    return anchored_;
}

// The lower left corner measured from the lower left anchor. Stretched with size delta -20, pivot
// 0.5 and anchored position 0, this is 10 and offsetMax is -10.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, One() - pivot_); }

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax_); }

void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(anchorMin_, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Must precede the change: after a reparenting, Adopt works out the anchored position with the
    // anchors in force so far. The size delta and anchored position are kept, so new anchors can
    // move and resize the rect.
    Adopt();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 value) {
    Adopt();
    pivot_ = value;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Adopt();
    sizeDelta_ = value;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // Needed even though the value is overwritten: on a new rect, a first Adopt coming later would
    // reset the anchored position to zero.
    Adopt();
    anchored_ = value;
    Apply();
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Adopt();
    MoveOffsetMin(value);
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Adopt();
    MoveOffsetMax(value);
    Apply();
}

void RectTransform::MoveOffsetMin(Vector2 value) {
    // offsetMin() runs Adopt again, which is harmless halfway through Place because the local
    // position has not been touched yet. Moving the offset by 10 with pivot 0.5 shrinks the size
    // by 10 and shifts the pivot by 5, which leaves offsetMax in place.
    const Vector2 change = value - offsetMin();
    sizeDelta_ = sizeDelta_ - change;
    anchored_ = anchored_ + Mul(change, One() - pivot_);
}

void RectTransform::MoveOffsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    sizeDelta_ = sizeDelta_ + change;
    anchored_ = anchored_ + Mul(change, pivot_);
}

void RectTransform::Place(const RectPlacement& p) {
    // Each setter's own sync would find nothing moved since the one before: one at each end is enough.
    Adopt();
    if (p.anchorMin) anchorMin_ = *p.anchorMin;
    if (p.anchorMax) anchorMax_ = *p.anchorMax;
    if (p.pivot) pivot_ = *p.pivot;
    if (p.sizeDelta) sizeDelta_ = *p.sizeDelta;
    if (p.anchoredPosition) anchored_ = *p.anchoredPosition;
    // Offsets come last because they are worked out from the size, pivot and anchored position set
    // above, and rewrite two of them.
    if (p.offsetMin) MoveOffsetMin(*p.offsetMin);
    if (p.offsetMax) MoveOffsetMax(*p.offsetMax);
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->size() : Vector2{};
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // The reverse of size(): to be 300 wide in a parent of 400 with anchors spanning half of
        // it, the delta is 300 - 200 = 100.
        delta.x = value - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = value - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    Adopt();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = {0, 0};
    anchored_ = {0, 0};
    Apply();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    // World points depend on the local position of each ancestor, so the whole chain of rects is
    // brought up to date first.
    SyncChain();
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = transform().TransformPoint(c);
    return corners;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    rect.SyncChain();
    // Without a camera the canvas is drawn in screen pixels, so the screen point already is the
    // world point.
    const Vector3 world = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0})
                                 : Vector3{screenPoint.x, screenPoint.y, 0};
    localPoint = Flat(rect.transform().InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    // Tested in the rect's own space, so its rotation and scale are already accounted for.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    return camera ? Flat(camera->WorldToScreenPoint(world)) : Flat(world);
}

}  // namespace engine::ui
