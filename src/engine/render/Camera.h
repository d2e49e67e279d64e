#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class World;

enum class CameraClear { SolidColor, Nothing };

// An orthographic camera looking down the z axis at its object's world position. It follows
// its parent like any object; a shake moves its local position.
class Camera : public Component {
public:
    float orthographicSize = 5;  // half the view height in world units
    float depth = 0;             // cameras draw from low to high depth
    int cullingMask = -1;        // the layers it draws
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.1f, 0.11f, 0.15f, 1};
    bool isMainCamera = false;

    // The first active main camera in scene order, or null.
    static Camera* main();
    // Active, enabled cameras in depth order; equal depths keep scene order.
    static std::vector<Camera*> AllCameras(World& world);

    float aspect() const;
    float unitsPerPixel() const;
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }
    // The world rectangle the camera shows.
    Rect ViewRect() const;

    // Screen points are pixels with y from the bottom; z is kept.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
};

}  // namespace engine
