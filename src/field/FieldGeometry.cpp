/*
 * Clamps the end point of a move on each axis separately, leaving z alone.
 */
#include "field/FieldGeometry.h"

namespace Managers::Game {

engine::Vector3 FieldGeometry::GetInnerDiff(engine::Vector3 diff, engine::Vector3 position) {
    const float x = position.x + diff.x;
    const float y = position.y + diff.y;
    engine::Vector3 inner = diff;
    if (x < 0) {
        inner.x = -position.x;
    } else if (x > kBoundaryX) {
        // From x 24 a diff of 1 would reach 25, so it shrinks to about 0.29.
        inner.x = kBoundaryX - position.x;
    }
    if (y < kBoundaryY) {
        inner.y = kBoundaryY - position.y;
    } else if (y > 0) {
        inner.y = -position.y;
    }
    return inner;
}

}  // namespace Managers::Game
