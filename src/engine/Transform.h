#pragma once

#include "engine/Math.h"

namespace engine {

class GameObject;

// Local placement of a game object relative to its parent. Rotation is in degrees;
// only the z angle takes part in world placement, as the game is flat.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vector3 localPosition;
    Vector3 localScale = Vector3::One();
    Vector3 localEulerAngles;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    GameObject& owner_;
};

}  // namespace engine
