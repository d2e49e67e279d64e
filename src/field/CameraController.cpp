/*
 * Steers the field camera. The camera's parent, the holder, follows the player within limits,
 * while shakes move the camera's own object, so the two never write the same position. Init must
 * supply the player and the limits first; until then LateUpdate does nothing. The remaining
 * methods switch what is rendered by changing the culling mask.
 */
#include "field/CameraController.h"

#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TransformTweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "field/FieldGeometry.h"
#include "field/TouchEffects.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace Fight {
namespace {

using engine::Vector3;

CameraController* g_instance = nullptr;

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.1f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

// Accepts low above high, which std::clamp does not; the limits can cross when the view is wider
// than the field.
float Clamp(float value, float low, float high) {
    if (value < low) return low;
    return value > high ? high : value;
}

}  // namespace

void CameraController::DefineLayers() {
    for (const auto& [layer, name] : {std::pair{kEffectLayer, kEffectLayerName},
                                      {kPowerSavingLayer, kPowerSavingLayerName},
                                      {TouchEffects::kLayer, TouchEffects::kLayerName}}) {
        // Names already defined are left alone, so calling this again defines nothing twice.
        if (engine::Layers::NameToLayer(name) < 0) engine::Layers::Define(layer, name);
    }
}

CameraController* CameraController::I() { return g_instance; }

void CameraController::Awake() {
    g_instance = this;
    holder_ = gameObject().parent();
    camera_ = GetComponent<engine::Camera>();
    effectLayer_ = engine::Layers::GetMask({kEffectLayerName});
    powerSavingLayer_ = engine::Layers::GetMask({kPowerSavingLayerName});
    // Saved before OnOffUI adds the effect layer, so it holds the mask the camera was set up with.
    if (camera_) defaultLayer_ = camera_->cullingMask;
    OnOffUI(false);
}

void CameraController::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
    // Shakes target this object and must not outlive it.
    engine::Engine::Current().tweens().KillTarget(&gameObject());
}

void CameraController::Init(engine::GameObject& player) {
    player_ = &player;
    const float s = camera_ ? camera_->orthographicSize : 0;
    const float aspect = camera_ ? camera_->aspect() : 0;
    // Size times aspect is half the view's width, so at minX_ the view's left edge lies at x =
    // kSideMargin. A size of 5 and an aspect of 0.6 give 3 plus the margin.
    minX_ = s * aspect + kSideMargin;
    maxX_ = Managers::Game::FieldGeometry::kWidth - minX_;
    maxY_ = kTop - s;
    // At this limit the view's lower edge lies at -kHeight - kSideMargin.
    minY_ = s - Managers::Game::FieldGeometry::kHeight - kSideMargin;
    const Vector3 at = player.transform().position();
    position_ = {at.x, at.y, kDepth};
    if (holder_) holder_->transform().SetPosition(position_);
}

void CameraController::LateUpdate() {
    engine::GameObject* player = player_.Get();
    engine::GameObject* holder = holder_.Get();
    if (!player || !holder) return;
    const Vector3 from = holder->transform().position();
    const Vector3 d = player->transform().position() - from;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float step = dist * engine::Time::deltaTime() * kFollowSpeed;
    // Standing on the target gives no direction, and dividing by a zero distance would put NaN
    // into position_.
    const Vector3 dir = dist > 1e-5f ? Vector3{d.x / dist, d.y / dist, d.z / dist} : Vector3{};
    // The distance cancels out between dir and step, so each axis moves by its own gap times
    // deltaTime times kFollowSpeed, and the follow slows as the gap closes. The gap in depth does
    // not affect x or y.
    position_.x = Clamp(position_.x + dir.x * step, minX_, maxX_);
    position_.y = Clamp(position_.y + dir.y * step, minY_, maxY_);
    // The holder covers only a share of the way to position_, which smooths the motion a second
    // time.
    holder->transform().SetPosition(from + (position_ - from) * kHolderShare);
}

void CameraController::Shake(float power) {
    if (!Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsCameraShaking.Value()) return;
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    tweens.KillTarget(&gameObject());
    // A stopped shake can leave the camera off centre, and the next one would start from there.
    transform().localPosition = {};
    // Power scales both length and strength: 2 gives 1 second at 0.2.
    engine::TransformTweens::Shake(tweens, gameObject(), power * kShakeSeconds, power * kShakeStrength, kShakeVibrato,
                                   kShakeRandomness, true);
}

void CameraController::OnOffUI(bool isOn) {
    if (!camera_) return;
    // Turning the UI on hides the effect layer, and turning it off shows it again.
    camera_->cullingMask = isOn ? camera_->cullingMask & ~effectLayer_ : camera_->cullingMask | effectLayer_;
}

void CameraController::OnOffPowerSaving(bool isOn) {
    if (camera_) camera_->cullingMask = isOn ? powerSavingLayer_ : defaultLayer_;
}

}  // namespace Fight
