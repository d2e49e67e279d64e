/*
 * Moves a pet after its anchor and runs its skill. Set is the entry point: it joins the update
 * loop, then either applies an attack buff once or starts a repeating heal routine, which stage
 * changes restart. Remove undoes all of this during play, and OnDestroy covers the case where the
 * object simply goes away.
 */
#include "field/Pet.h"

#include <cmath>

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/UpdateManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "field/FieldManager.h"
#include "field/PetRules.h"
#include "field/Player.h"
#include "field/TargetSelectors.h"

namespace Fight::Units {
namespace {

using engine::Vector3;

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Managers::Game::FieldManager* Field() { return Logics::Roster().field; }

// A Sequence stage past its first step keeps the heal running across its runs.
bool KeepsHealRunning(const Managers::Game::FieldManager& field) {
    return field.StageMeta().type == Data::StageType::Sequence && field.CurStage() > 1;
}

}  // namespace

void Pet::Awake() { animator_ = gameObject().GetOrAddComponent<engine::Animator>(); }

void Pet::OnDestroy() {
    Leave();
    stageChanged_.Reset();
    if (engine::Engine::HasCurrent()) engine::Engine::Current().scheduler().Kill(petSkillRoutine_);
}

void Pet::Set(int petId, engine::GameObject& follow) {
    petId_ = petId;
    followTarget_ = &follow;
    if (animator_) animator_->Play(kIdleState);
    const Vector3 at = follow.transform().position();
    transform().SetPosition(at);
    // A pet may be set again while it is still registered; the flag keeps it from being added
    // twice.
    if (!updating_) {
        if (auto* updates = Managers::Manager::Updates()) updates->Add(this);
        updating_ = true;
    }
    position_ = {at.x, at.y, 0};
    // curLookLeft_ starts out true, so on a fresh pet this call does write the scale instead of
    // returning early.
    LookAt(false);
    skill_.reset();
    if (petId == kDefaultPet) return;
    skill_ = PetRules().Call(&IPetRules::PetSkill, petId);
    if (!skill_) return;
    // An attack buff is a value handed over once, so such a pet needs neither the routine nor the
    // stage subscription below.
    if (ApplyAttackBuff()) return;
    Managers::Game::FieldManager* field = Field();
    if (!field) return;
    // A pet that comes out during a game over starts healing with the next run.
    if (!field->IsGameOver()) StartSkill();
    stageChanged_ = field->StageChanged().ValueChanged.Subscribe([this] {
        if (Managers::Game::FieldManager* current = Field(); current && !KeepsHealRunning(*current)) StartSkill();
    });
}

bool Pet::ApplyAttackBuff() const {
    if (!skill_ || skill_->type != Data::SkillType::AttackBuff) return false;
    Player* hero = Managers::Manager::Player.Get();
    if (hero) hero->AttackBuff(PetRules().Call(&IPetRules::PetSkillStat, petId_));
    return true;
}

// Needs skill_ to be set. The old routine is killed first, so that one heal loop runs at a time
// and the cool-down counts from zero again.
void Pet::StartSkill() {
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    scheduler.Kill(petSkillRoutine_);
    petSkillRoutine_ = scheduler.Start(HealRoutine(skill_->coolTime), Managers::Game::FieldManager::kRunTag, Life());
}

engine::Routine Pet::HealRoutine(int coolTime) {
    for (;;) {
        // The wait comes first: with a coolTime of 10 the heals fall at 10, 20 and 30 seconds. The
        // loop has no exit of its own and runs until the scheduler kills it.
        co_await engine::WaitForSeconds(static_cast<float>(coolTime));
        if (animator_) animator_->Play(kSkillState);
        if (Player* hero = Managers::Manager::Player.Get()) {
            // The strength is asked for at each heal, so a changed stat takes effect from the next
            // one.
            hero->HpRecoveryBuff(PetRules().Call(&IPetRules::PetSkillStat, petId_));
        }
    }
}

void Pet::Remove() {
    stageChanged_.Reset();
    if (skill_ && skill_->type == Data::SkillType::AttackBuff) {
        if (Player* hero = Managers::Manager::Player.Get()) hero->AttackBuff(0);
    }
    engine::Engine::Current().scheduler().Kill(petSkillRoutine_);
    Leave();
    if (auto* resource = Managers::Manager::Resource()) resource->Destroy(&gameObject());
}

void Pet::Leave() {
    if (!updating_) return;
    if (Managers::Manager::Exists()) {
        if (auto* updates = Managers::Manager::Updates()) updates->Remove(this);
    }
    updating_ = false;
}

// A half turn about the vertical axis is a mirror on the flat field.
void Pet::LookAt(bool lookLeft) {
    if (lookLeft == curLookLeft_) return;
    curLookLeft_ = lookLeft;
    // The absolute value keeps the pet's size and drops the old sign: a scale of 2 becomes -2
    // facing left and 2 again facing right.
    transform().localScale.x = std::abs(transform().localScale.x) * (lookLeft ? -1.f : 1.f);
}

void Pet::OnUpdate() {
    engine::GameObject* follow = followTarget_.Get();
    if (!follow) return;
    const Vector3 here = transform().position();
    const Vector3 d = follow->transform().position() - here;
    const float dist = Length(d);
    // The step grows with the distance, so a pet left far behind catches up faster: 4 units away,
    // at 0.02 seconds and a factor of 2, it is 0.16.
    const float step = dist * engine::Time::deltaTime() * engine::Random::Shared().Range(1.f, 3.f);
    if (dist > 1e-5f) {
        position_.x += d.x / dist * step;
        position_.y += d.y / dist * step;
    }
    LookAt(position_.x < here.x);
    // position_ is a chase point that runs ahead, and the pet closes only part of the gap to it,
    // which smooths the random steps. From x 0 with the chase point at 1 it moves to 0.15.
    transform().SetPosition(here + (position_ - here) * kFollowShare);
}

}  // namespace Fight::Units
