/*
 * Plays the sound and the particle of an upgrade as two separate calls, so a caller can use one
 * without the other. PlayEffect takes a pooled particle, puts it where the given object stands and
 * starts it afresh.
 */
#include "ui/hero/UpgradeFeedback.h"

#include "core/Manager.h"
#include "core/ParticleStopActionHandler.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace UIs {

void UpgradeFeedback::PlaySound() {
    if (Managers::Base::SoundManager* sound = Managers::Manager::Sound())
        sound->PlaySFX(Managers::Base::SFXType::UI_Upgrade);
}

void UpgradeFeedback::PlayEffect(const engine::GameObject* at, const char* path) {
    engine::Transform* parent = Managers::Manager::EffectParent();
    if (!at || !parent) return;
    // Hung under the shared effect parent, not under the given object, hence the position copied
    // below.
    engine::GameObject* effect =
        Managers::Manager::Resource()->InstantiateParticle(path, kEffectPool, &parent->gameObject());
    if (!effect) return;
    // Back to its pool once it has played.
    effect->GetOrAddComponent<Features::ParticleStopActionHandler>()->stopAction =
        Features::ParticleStopActionHandler::ParticleStopAction::DestroyMe;
    // Moved before the restart, so that the particles start at the new place.
    effect->transform().SetPosition(at->transform().position());
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Restart(true);
}

}  // namespace UIs
