/*
 * Shows a hit on a unit through an effect, a damage number and a shake of the body. The effect and
 * the number are taken from the resource manager's pools, placed under the shared effect parent
 * and put on the effect layer. ShakeBody creates nothing and only tweens the body it is given.
 */
#include "field/HitFeedback.h"

#include "core/Manager.h"
#include "core/ParticleStopActionHandler.h"
#include "core/ResourceManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TransformTweens.h"
#include "engine/render/Layers.h"
#include "engine/text/DamageNumber.h"
#include "field/CameraController.h"

namespace Fight::Units {
namespace {

engine::GameObject* EffectParent() {
    engine::Transform* parent = Managers::Manager::EffectParent();
    return parent ? &parent->gameObject() : nullptr;
}

// Hit effects and numbers are the field effects that popups hide (the camera rig's effect layer).
void OnEffectLayer(engine::GameObject& go) {
    // A negative index means the layer name was not found, and the object then keeps the layer it
    // has.
    if (const int layer = engine::Layers::NameToLayer(CameraController::kEffectLayerName); layer >= 0) go.layer = layer;
}

}  // namespace

engine::GameObject* HitFeedback::HitEffect(engine::Vector3 at) {
    engine::GameObject* effect =
        Managers::Manager::Resource()->InstantiateParticle(kHitEffect, kHitEffectPool, EffectParent());
    if (!effect) return nullptr;
    // The game's own component, so the template (checked with the engine's kinds alone) leaves it out.
    effect->GetOrAddComponent<Features::ParticleStopActionHandler>()->stopAction =
        Features::ParticleStopActionHandler::ParticleStopAction::DestroyMe;
    effect->transform().SetPosition(at);
    OnEffectLayer(*effect);
    return effect;
}

void HitFeedback::DamageNumber(const platform::BigInteger& damage, engine::Vector3 at, bool isPlayerAttack,
                               Define::AttackType type) {
    engine::GameObject* go = Managers::Manager::Resource()->Instantiate(kDamageText, kDamageTextPool, EffectParent());
    auto* number = go ? go->GetOrAddComponent<engine::text::DamageNumber>() : nullptr;
    if (!number) return;
    OnEffectLayer(*go);
    // The number gives its own object back once it has finished; the handler is set before Show so
    // that it is in place when the display starts.
    number->onFinished = [](engine::text::DamageNumber& done) {
        Managers::Manager::Resource()->Destroy(&done.gameObject());
    };
    number->Show(Define::AddUnit(damage, 3, 1), at, Define::DamageSize(isPlayerAttack),
                 Define::DamageColor(isPlayerAttack, type));
}

void HitFeedback::ShakeBody(engine::GameObject& body, engine::Vector3 rest) {
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    // A shake still running would go on moving the body, so its tweens end first. Starting again
    // from the resting place keeps quick hits from adding up to a drift.
    tweens.KillTarget(&body);
    body.transform().localPosition = rest;
    engine::TransformTweens::Shake(tweens, body, 0.2f, 0.2f, 20, 90.f, true);
}

}  // namespace Fight::Units
