/*
 * Takes an effect from the resource manager, moves it to another object's position and restarts
 * its particles; with no manager or no instance, nothing plays.
 */
#include "ui/hero/inventory/ItemEffects.h"

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace UIs {
namespace {

constexpr int kPoolCount = 10;

}  // namespace

void PlayItemEffect(std::string_view path, const engine::GameObject& at) {
    auto* resources = Managers::Manager::Resource();
    engine::GameObject* effect = resources ? resources->InstantiateParticle(path, kPoolCount) : nullptr;
    if (!effect) return;
    // Moved before the restart, so the burst starts at the target.
    effect->transform().SetPosition(at.transform().position());
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Restart(true);
}

}  // namespace UIs
