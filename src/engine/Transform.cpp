/*
 * Converts points and scales between local and world space by walking up the parent chain on each
 * call; nothing is cached, so a moved parent counts from the next read. Going out applies scale,
 * then the z turn, then the offset; coming in undoes them in reverse.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {
namespace {

Vector3 Rotate(Vector3 p, float degrees) {
    if (degrees == 0.f) return p;
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// An axis scaled to 0 has no inverse; giving 0 keeps infinity and NaN out of
// InverseTransformPoint.
float SafeInverse(float v) { return v == 0.f ? 0.f : 1.f / v; }

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vector3 inParent = Rotate(scaled, localEulerAngles.z) + localPosition;
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    // The outermost parent is undone first, so the recursion must come before this object's own
    // steps.
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 unrotated = Rotate(inParent - localPosition, -localEulerAngles.z);
    return {unrotated.x * SafeInverse(localScale.x), unrotated.y * SafeInverse(localScale.y),
            unrotated.z * SafeInverse(localScale.z)};
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    // An object's own scale and turn do not shift its origin, so only the parents' transforms
    // apply.
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    Vector3 s = p ? p->lossyScale() : Vector3::One();
    return {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
}

}  // namespace engine
