/*
 * Decides what a monster does when its frame comes, when it is hit and when a skill moves it. The
 * fighting actor walks the root towards the target, attacks once in range, and tweens the root for
 * a gather or a push. The training actor answers hits with an animation trigger and passes the
 * damage to the unit rules. Both act through monster_, which has to be set before the other calls.
 */
#include "field/MonsterActors.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TransformTweens.h"
#include "engine/anim/Animator.h"
#include "field/FieldGeometry.h"
#include "field/Monster.h"
#include "field/TargetSelectors.h"
#include "field/UnitRules.h"

namespace Fight::Logics::Actors {
namespace {

using engine::Vector3;

// This is compared with a squared distance, so it stands for 0.01 units; kNoDirection is compared
// with a plain length.
constexpr float kArrived = 0.0001f;
constexpr float kNoDirection = 1e-5f;

engine::TweenManager& Tweens() { return engine::Engine::Current().tweens(); }

float Uniform(float low, float high) { return engine::Random::Shared().Range(low, high); }

// The gathered monsters scatter once the gather has had its time.
engine::Routine ScatterLater(const Units::Monster* monster, engine::Handle<engine::GameObject> root) {
    co_await engine::WaitForSeconds(FightingMonsterActor::kGatherSecondsPerUnit);
    engine::GameObject* alive = root.Get();
    // The monster is a bare pointer, so it is read only after the handle has shown that its root
    // still exists.
    if (!alive || monster->IsDead()) co_return;
    const Vector3 at = alive->transform().localPosition;
    engine::TransformTweens::MoveTo(Tweens(), *alive, at + Vector3{Uniform(-2.f, 2.f), Uniform(-2.f, 2.f), 0},
                                    FightingMonsterActor::kScatterSeconds);
}

}  // namespace

// Idle lasts until the next update, which sets the monster walking.
void FightingMonsterActor::UpdateIdle() { monster_->Move(); }

void FightingMonsterActor::UpdateMoving() {
    const IFightUnit* target = monster_->Target();
    if (!target) return;
    engine::Transform& root = monster_->Root().transform();
    const Vector3 d = target->Position() - monster_->Position();
    const float sqr = d.SqrMagnitude();
    if (sqr < monster_->Stat().SqrAttackRange) {
        monster_->LookAt(d.x > 0);
        monster_->Attack();
        return;
    }
    if (sqr < kArrived) {
        monster_->Idle();
    } else {
        const float length = std::sqrt(sqr);
        // The clamp stops the step at the target. With d = (3, 4), length 5 and speed 0.5, a frame
        // of 0.02 s gives a step of 0.01 and moves the root by (0.006, 0.008).
        const float step = std::clamp(monster_->speed * engine::Time::deltaTime(), 0.f, length);
        root.localPosition = root.localPosition + d * (step / length);
    }
    monster_->LookAt(d.x > 0);
}

void FightingMonsterActor::Gather(Vector3 gatherPosition) {
    engine::GameObject& root = monster_->Root();
    // The random offset, up to 0.5 to either side and 0.75 downwards, keeps a gathered group from
    // piling up on one point.
    const Vector3 to = gatherPosition + Vector3{Uniform(-0.5f, 0.5f), Uniform(-0.75f, 0.f), 0};
    const float distance = (to - root.transform().localPosition).Magnitude();
    engine::TransformTweens::MoveTo(Tweens(), root, to, kGatherSecondsPerUnit * distance, engine::Ease::OutCubic);
    // The monster's own tag is used so that Clear also stops a scatter that is still waiting.
    engine::Engine::Current().scheduler().Start(
        ScatterLater(monster_, &root), std::string(Units::Monster::kKillTagPrefix) + std::to_string(monster_->Id()),
        monster_->Life());
}

void FightingMonsterActor::Pushed(float distance) {
    const IFightUnit* hero = Roster().hero;
    if (!hero) return;
    engine::GameObject& root = monster_->Root();
    Vector3 dir = monster_->Position() - hero->Position();
    dir.z = 0;
    const float length = dir.Magnitude();
    // A monster standing on the hero has no direction to be pushed in; the zero vector avoids
    // dividing by a length near 0.
    dir = length < kNoDirection ? Vector3{} : dir * (1.f / length);
    const Vector3 at = root.transform().localPosition;
    const Vector3 diff = Managers::Game::FieldGeometry::GetInnerDiff(dir * distance, at);
    engine::TransformTweens::MoveTo(Tweens(), root, at + diff, kPushSeconds);
}

void TrainingMonsterActor::SetMonster(Units::Monster& monster) {
    monster_ = &monster;
    // Monster's Init calls this, so the training damage starts afresh with each spawn.
    UnitRules().Call(&IUnitRules::ResetTrainingDamage);
}

void TrainingMonsterActor::WithDamage(const platform::BigInteger& damage) {
    monster_->Animator().SetTrigger(kAttackedTrigger);
    UnitRules().Call(&IUnitRules::AddTrainingDamage, damage);
}

void TrainingMonsterActor::FaceHero() {
    // Without a hero the monster keeps the side it is facing.
    if (const IFightUnit* hero = Roster().hero) monster_->LookAt(hero->Position().x > monster_->Position().x);
}

}  // namespace Fight::Logics::Actors
