#pragma once

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class GameObject;

// Tweens of an object's local position, targeted at the object so that KillTarget(&object)
// stops them. They end quietly when the object is destroyed first.
struct TransformTweens {
    static TweenId MoveTo(TweenManager& tweens, GameObject& object, Vector3 to, float duration,
                          Ease ease = Ease::OutQuad);
    // Jitters around the position it has now, `vibrato` moves a second, each up to `strength`
    // away in a direction turned at most `randomness` degrees from the last, shrinking to 0 when
    // fadeOut; ends where it started.
    static TweenId Shake(TweenManager& tweens, GameObject& object, float duration, float strength, int vibrato,
                         float randomness, bool fadeOut);
    // Swings the local scale out by `punch` and back `vibrato` times, the swings back reaching
    // `elasticity` (0 to 1) of the swings out, dying away to the scale it had.
    static Tween PunchScale(TweenManager& tweens, GameObject& object, Vector3 punch, float duration, int vibrato,
                              float elasticity, Ease ease = Ease::Linear);
    // Moves the world position to `to` in `jumps` hops, each rising `height` on the vertical axis.
    static Tween Jump(TweenManager& tweens, GameObject& object, Vector3 to, float height, int jumps, float duration);
};

}  // namespace engine
