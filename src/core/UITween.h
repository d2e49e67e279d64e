#pragma once

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {
class Transform;
}

namespace Utils {

// Scales the transform from wherever it is when the tween begins to end. The transform is the
// tween's target, so KillTarget(&transform) stops it; its owner must do so before it goes away.
engine::Tween ScaleTo(engine::Transform& transform, engine::Vector3 end, float duration, engine::Ease ease);

}  // namespace Utils
