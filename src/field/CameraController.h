#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Fight {

// The field camera's rig: its parent (the holder) follows the hero smoothly within the field's
// bounds, the camera shakes inside the holder on strong hits, and its culling hides the field's
// effects under popups and all but the power-saving layer while power saving.
class CameraController final : public engine::Component {
public:
    static constexpr const char* kEffectLayerName = "Effect";
    static constexpr const char* kPowerSavingLayerName = "PowerSaving";
    static constexpr int kEffectLayer = 8;
    static constexpr int kPowerSavingLayer = 9;
    static constexpr float kDepth = -10;
    static constexpr float kSideMargin = 0.3f;
    static constexpr float kTop = 4.29f;
    static constexpr float kFollowSpeed = 5;
    static constexpr float kHolderShare = 0.15f;

    // Names the layers the field's cameras cull (the rig's two and the touch effects'), once per process.
    static void DefineLayers();
    // The rig of the field scene; none outside it.
    static CameraController* I();

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void Init(engine::GameObject& player);
    void Shake(float power);
    void OnOffUI(bool isOn);
    void OnOffPowerSaving(bool isOn);

    engine::Vector3 FollowPoint() const { return position_; }
    float MinX() const { return minX_; }
    float MaxX() const { return maxX_; }
    float MinY() const { return minY_; }
    float MaxY() const { return maxY_; }

private:
    engine::Handle<engine::GameObject> player_;
    engine::Vector3 position_{0, 0, kDepth};
    engine::Handle<engine::GameObject> holder_;
    float minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
    int effectLayer_ = 0;
    int powerSavingLayer_ = 0;
    int defaultLayer_ = -1;
    engine::Camera* camera_ = nullptr;
};

}  // namespace Fight
