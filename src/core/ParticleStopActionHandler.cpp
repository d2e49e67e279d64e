/*
 * Turns the stop of a particle system into one of four actions: release or end the skill on either
 * this object or its parent. Awake asks the system for the callback, and the callback picks the
 * target and passes it to one of two helpers.
 */
#include "core/ParticleStopActionHandler.h"

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Features {

void ParticleStopActionHandler::Awake() {
    if (auto* system = GetComponent<engine::ParticleSystem>()) system->stopAction = engine::ParticleStopAction::Callback;
}

void ParticleStopActionHandler::OnParticleSystemStopped() {
    // May be null for an object at the top level; Release ignores that quietly, while EndSkill
    // logs it.
    engine::GameObject* parent = gameObject().parent();
    switch (stopAction) {
        case ParticleStopAction::DestroyParent: Release(parent); break;
        case ParticleStopAction::DestroyMe: Release(&gameObject()); break;
        case ParticleStopAction::StopSkillInParent: EndSkill(parent); break;
        case ParticleStopAction::StopSkillItSelf: EndSkill(&gameObject()); break;
    }
}

void ParticleStopActionHandler::Release(engine::GameObject* go) {
    if (!go) return;
    Managers::Base::ResourceManager* resource = Managers::Manager::Resource();
    if (!resource) {
        engine::Log::Error("ParticleStopActionHandler: no resource manager to release ", go->Name());
        return;
    }
    resource->Destroy(go);
}

void ParticleStopActionHandler::EndSkill(engine::GameObject* go) {
    // Looks up the interface, not a concrete class, so any component implementing ISkillEnd on the
    // target is found.
    ISkillEnd* skill = go ? go->GetComponent<ISkillEnd>() : nullptr;
    if (!skill) {
        engine::Log::Error("ParticleStopActionHandler: no skill effect on ", go ? go->Name() : "(no parent)");
        return;
    }
    skill->SkillEnd();
}

}  // namespace Features
