/*
 * Finds the cameras of a world and converts between screen pixels and world units for an
 * orthographic view. Nothing is cached: each call reads the current screen size and the camera's
 * position, so results follow a resize or a move at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Screen.h"

namespace engine {

std::vector<Camera*> Camera::AllCameras(World& world) {
    std::vector<Camera*> cameras;
    for (GameObject* root : world.Roots()) {
        for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
            if (camera->enabled()) cameras.push_back(camera);
        }
    }
    // Lower depth comes first; the stable sort keeps hierarchy order among equal depths.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Camera* Camera::main() {
    if (!World::HasCurrent()) return nullptr;
    for (GameObject* root : World::Current().Roots()) {
        for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
            // The first match in hierarchy order wins, whatever its depth.
            if (camera->isMainCamera && camera->enabled()) return camera;
        }
    }
    return nullptr;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height())); }

// orthographicSize is half the view's height: 5 on a screen 1000 pixels high gives 0.01 units per
// pixel. The lower bound of 1 avoids dividing by a zero height.
float Camera::unitsPerPixel() const { return 2.f * orthographicSize / static_cast<float>(std::max(1, Screen::height())); }

Rect Camera::ViewRect() const {
    const Vector3 p = transform().position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    return Rect::MinMax({p.x - halfWidth, p.y - halfHeight}, {p.x + halfWidth, p.y + halfHeight});
}

// The screen's centre maps to the camera's position; z passes through unchanged.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 p = transform().position();
    const float k = unitsPerPixel();
    return {p.x + (screen.x - static_cast<float>(Screen::width()) * 0.5f) * k, p.y + (screen.y - static_cast<float>(Screen::height()) * 0.5f) * k, screen.z};
}

// The inverse of ScreenToWorldPoint; it divides by the scale, so orthographicSize must not be 0.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 p = transform().position();
    const float k = unitsPerPixel();
    return {(world.x - p.x) / k + static_cast<float>(Screen::width()) * 0.5f, (world.y - p.y) / k + static_cast<float>(Screen::height()) * 0.5f, world.z};
}

}  // namespace engine
