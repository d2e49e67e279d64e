/*
 * Runs one monster from its spawn to its return to the pool. Init registers it for updates and
 * gives it a target and an actor, and OnUpdate passes the frame to that actor while the monster
 * idles or moves. During an attack the animation's events take over: they deal the hit and choose
 * between another attack and walking. A lethal hit plays the death, whose closing event reports
 * the kill and calls Clear. The coroutines run under a tag built from the id, so Clear can stop
 * them together.
 */
#include "field/Monster.h"

#include <algorithm>

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/UpdateManager.h"
#include "data/DbMonster.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "field/CameraController.h"
#include "field/FieldManager.h"
#include "field/HitFeedback.h"
#include "field/MonsterActors.h"
#include "field/SpriteTint.h"
#include "field/TargetSelectors.h"
#include "field/UnitRules.h"

namespace Fight::Units {
namespace {

using engine::Color;

Color Lerp(Color a, Color b, float t) {
    // The clamp lets callers overshoot: a frame that takes t past 1 or below 0 still gives an end
    // colour.
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Managers::Game::FieldManager& Field() {
    Managers::Game::FieldManager* field = Logics::Roster().field;
    if (!field) throw std::logic_error("the monsters have no battle field");
    return *field;
}

void PlaySound(Managers::Base::SFXType sound) {
    if (Managers::Base::SoundManager* sounds = Managers::Manager::Sound()) sounds->PlaySFX(sound);
}

}  // namespace

Monster::Monster() = default;
Monster::~Monster() {
    // At the world's end the hub may be gone already; asking for it then would build a new one.
    if (updating_ && Managers::Manager::Exists()) {
        if (auto* updates = Managers::Manager::Updates()) updates->Remove(this);
    }
}

void Monster::RegisterEvents() {
    engine::AnimationEvents::Register("OnAttackHit", &Monster::OnAttackHit);
    engine::AnimationEvents::Register("OnAttackDone", &Monster::OnAttackDone);
    engine::AnimationEvents::Register("WhenDieAnimationDone", &Monster::WhenDieAnimationDone);
}

void Monster::Awake() {
    engine::GameObject* root = gameObject().parent() ? gameObject().parent() : &gameObject();
    root_ = root;
    animator_ = gameObject().GetOrAddComponent<engine::Animator>();
    targetingPosition_ = root->FindInChildren("TargetingPosition", true);
    damagePosition_ = root->FindInChildren("DamagePosition", true);
    const float s = root->transform().localScale.x;
    // A negative x mirrors the root. A template scale of 1.5 in x gives (-1.5, 1.5, 1.5) and (1.5,
    // 1.5, 1.5), so y and z follow x as well.
    lookLeft_ = {-s, s, s};
    lookRight_ = {s, s, s};
    originalPosition_ = transform().localPosition;
    stat_ = std::make_unique<Stats::MonsterStat>(root);
    tint_ = root->GetOrAddComponent<SpriteTint>();
}

void Monster::OnEnable() {
    // An enable that comes before the first Init finds no monster in the stat, and there is
    // nothing to refresh yet.
    if (stat_ && stat_->Monster()) stat_->SetStat();
}

void Monster::Init(int id, const Data::DbMonster& monster, bool isBoss) {
    // The flag pairs each Add with one Remove, so a second Init without a Clear in between does
    // not register the monster twice.
    if (!updating_) Managers::Manager::Updates()->Add(this);
    updating_ = true;
    const Managers::Game::FieldManager& field = Field();
    targetSelector_ = &Logics::FightSelector::GetTargetSelector(field.CurField(), true);
    actor_ = Logics::FightSelector::GetActor(field.CurField());
    actor_->SetMonster(*this);
    target_ = targetSelector_->GetTarget();
    // A reused monster still carries the Die state of its last life, which would make it ignore
    // hits and attacks.
    state_ = MonsterState::Idle;
    stat_->SetMonster(monster, isBoss);
    id_ = id;
    // Id 7 gives "killWhenDieMonster7". The fighting actor's Gather builds the same text for its
    // own routine, so the two must stay alike.
    killWhenDieTag_ = kKillTagPrefix + std::to_string(id);
    SetTint(Color::Black());
    deadSound_ = monster.Sound;
    isBoss_ = isBoss;
    // The kill is later reported with the field and stage noted here, whatever the field has moved
    // on to by then.
    field_ = field.CurField();
    stage_ = field.CurStage();
}

void Monster::Spawn(float posX, float posY) {
    Root().transform().localPosition = {posX, posY, 0};
    // The last life may have ended in the middle of a shake, so the body goes back to its resting
    // place under the root.
    transform().localPosition = originalPosition_;
}

void Monster::Idle() {
    animator_->Play("Walk");
    state_ = MonsterState::Idle;
}

void Monster::Move() {
    animator_->Play("Walk");
    state_ = MonsterState::Moving;
}

void Monster::Attack() {
    if (IsDead()) return;
    if (isBoss_) {
        animator_->Play(engine::Random::Shared().Range(0, 2) == 1 ? "Attack" : "Attack2");
        // A repeated attack starts from OnAttackDone without passing through the actor, so the
        // boss turns to its target here.
        if (target_) LookAt(target_->Position().x > Position().x);
    } else {
        animator_->Play("Attack");
    }
    // In this state OnUpdate calls no actor method; the monster stands still until OnAttackDone
    // picks the next move.
    state_ = MonsterState::Action;
}

// Callers pass true when the target lies at the greater x, and true selects the mirrored scale.
void Monster::LookAt(bool lookLeft) {
    Root().transform().localScale = lookLeft ? lookLeft_ : lookRight_;
    stat_->Flip(lookLeft);
}

void Monster::OnAttackHit() {
    if (IsDead() || !target_) return;
    target_->Attacked(stat_->Attack, Define::AttackType::Normal);
}

void Monster::OnAttackDone() {
    if (IsDead()) return;
    // Both sides are squares, which saves a root: an offset of (3, 4) gives 25, so the attack
    // repeats only if SqrAttackRange is above 25.
    const bool inRange = target_ && (target_->Position() - Position()).SqrMagnitude() < stat_->SqrAttackRange;
    inRange ? Attack() : Move();
}

void Monster::Attacked(const platform::BigInteger& attack, Define::AttackType attackType) {
    if (IsDead()) return;
    engine::GameObject* at = targetingPosition_.Get();
    // Without an effect the number, the shakes and the blink are skipped too, but the damage below
    // still counts.
    if (engine::GameObject* effect = HitFeedback::HitEffect(at ? at->transform().position() : Position())) {
        const float scale = engine::Random::Shared().Range(2.f, 4.f);
        scaleVector_ = {scale, scale, scale};
        effect->transform().localScale = scaleVector_;
        engine::GameObject* numberAt = damagePosition_.Get();
        HitFeedback::DamageNumber(attack, numberAt ? numberAt->transform().position() : Position(), true, attackType);
        HitFeedback::ShakeBody(gameObject(), originalPosition_);
        if (attackType != Define::AttackType::Normal) {
            if (CameraController* camera = CameraController::I()) camera->Shake(1);
        }
        StartTagged(Blink());
    }
    actor_->WithDamage(attack);
    PlaySound(Managers::Base::SFXType::Attacked);
    if (stat_->Attacked(attack)) Die();
}

void Monster::Stun(float time) {
    if (IsDead()) return;
    state_ = MonsterState::Stun;
    // A frozen animator also holds back its events, so an attack caught halfway deals no hit until
    // the speed returns.
    animator_->speed = 0;
    StartTagged(StunFor(time));
}

void Monster::Pushed(float distance) { actor_->Pushed(distance); }

void Monster::Gather(engine::Vector3 position) { actor_->Gather(position); }

void Monster::Die() {
    if (!actor_->CanDie() || IsDead() || Field().IsGameOver()) return;
    PlaySound(deadSound_);
    // A stunned monster has its animator at speed 0. Left so, the death would never play to the
    // event that reports the kill and clears the monster.
    animator_->speed = 1;
    state_ = MonsterState::Die;
    animator_->Play("Die");
    StartTagged(FadeOut());
}

void Monster::WhenDieAnimationDone() {
    if (!IsDead()) return;
    Field().MonsterDie(id_);
    UnitRules().Call(&IUnitRules::KillMonster, field_, stage_);
    // Clear gives the object back to the pool, so it comes after the table and the kill count have
    // been served.
    Clear();
}

void Monster::Clear() {
    engine::Engine& engine = engine::Engine::Current();
    if (updating_) Managers::Manager::Updates()->Remove(this);
    updating_ = false;
    if (!killWhenDieTag_.empty()) engine.scheduler().KillTag(killWhenDieTag_);
    animator_->speed = 1;
    // Gather and push tween the root while the shake tweens the body. They are separate targets,
    // and a tween left on either would move the object after its return.
    engine.tweens().KillTarget(&Root());
    engine.tweens().KillTarget(&gameObject());
    SetTint(Color::Black());
    Managers::Manager::Resource()->Destroy(&Root());
}

void Monster::OnUpdate() {
    if (state_ == MonsterState::Moving) {
        actor_->UpdateMoving();
    } else if (state_ == MonsterState::Idle) {
        actor_->UpdateIdle();
    }
}

engine::Vector3 Monster::Position() const { return root_.Get()->transform().position(); }

engine::Transform& Monster::TargetingTransform() const {
    engine::GameObject* at = targetingPosition_.Get();
    return at ? at->transform() : root_.Get()->transform();
}

bool Monster::IsValid() const { return gameObject().activeInHierarchy() && !IsDead(); }

float Monster::TintAlpha() const { return tint_->Color().a; }

void Monster::SetTint(Color color) { tint_->SetColor(color); }

void Monster::StartTagged(engine::Routine routine) {
    engine::Engine::Current().scheduler().Start(std::move(routine), killWhenDieTag_, Life());
}

// Black is the resting tint. The colour climbs to AttackedColor in 0.15 s and falls back in the
// same time, so at 0.075 s it is halfway.
engine::Routine Monster::Blink() {
    float t = 0;
    while (t < kBlinkSeconds) {
        t += engine::Time::deltaTime();
        SetTint(Lerp(Color::Black(), Define::AttackedColor, t / kBlinkSeconds));
        co_await engine::NextFrame();
    }
    t = kBlinkSeconds;
    while (t > 0) {
        t -= engine::Time::deltaTime();
        SetTint(Lerp(Color::Black(), Define::AttackedColor, t / kBlinkSeconds));
        co_await engine::NextFrame();
    }
    SetTint(Color::Black());
}

engine::Routine Monster::FadeOut() {
    float t = 0;
    while (t < kFadeSeconds) {
        t += engine::Time::deltaTime();
        SetTint(Lerp(Color::Black(), Define::BlackClear, t / kFadeSeconds));
        co_await engine::NextFrame();
    }
}

engine::Routine Monster::StunFor(float time) {
    co_await engine::WaitForSeconds(time);
    animator_->speed = 1;
    // A monster that died while stunned must stay in Die; Idle would set it walking again and its
    // closing event would be ignored.
    if (!IsDead()) Idle();
}

}  // namespace Fight::Units
