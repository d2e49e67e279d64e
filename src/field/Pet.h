#pragma once

#include <optional>

#include "core/IUpdateable.h"
#include "data/PetSkill.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Fight::Units {

// A pet beside the hero: it chases its slot's anchor on the hero every frame and runs its pet
// skill, a heal on a cool-down or a buff of the hero's attack while it is out.
class Pet final : public engine::Component, public Utils::IUpdateable {
public:
    static constexpr int kDefaultPet = -1;
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kSkillState = "Skill";
    // How much of the way to the chase point the pet covers each frame.
    static constexpr float kFollowShare = 0.15f;

    void Awake() override;
    void OnDestroy() override;

    // Starts the pet of petId (kDefaultPet: the default pet, which has no skill) following follow.
    void Set(int petId, engine::GameObject& follow);
    // Stops the pet and returns it to its pool.
    void Remove();
    void LookAt(bool lookLeft);
    // Gives the hero this pet's attack buff; false when its skill is not one.
    bool ApplyAttackBuff() const;
    void OnUpdate() override;

    int PetId() const { return petId_; }
    bool LooksLeft() const { return curLookLeft_; }
    const std::optional<Data::PetSkill>& Skill() const { return skill_; }

private:
    void StartSkill();
    engine::Routine HealRoutine(int coolTime);
    void Leave();

    int petId_ = kDefaultPet;
    std::optional<Data::PetSkill> skill_;
    engine::Animator* animator_ = nullptr;
    engine::Handle<engine::GameObject> followTarget_;
    bool curLookLeft_ = true;
    engine::Vector3 position_;
    engine::RoutineHandle petSkillRoutine_;
    engine::Subscription stageChanged_;
    bool updating_ = false;
};

}  // namespace Fight::Units
