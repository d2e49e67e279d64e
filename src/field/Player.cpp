/*
 * Drives the hero as a state machine. Idle looks for a target, Moving walks to it or follows the
 * joystick, and Action and Skill wait for animation events, because OnUpdate does nothing in those
 * states. OnAttackHit deals the damage and OnAttackDone picks the next step: another attack, a
 * walk, or a dash once the combo is full. Awake publishes the hero to the hub and the fight
 * roster, and OnDestroy withdraws it. Spawn joins the update loop for a run, and Die or GameOver
 * leaves it until the next Spawn.
 */
#include "field/Player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Manager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "data/DbPlay.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "field/HeroRules.h"
#include "field/HitFeedback.h"
#include "field/IMonster.h"
#include "field/SkillEffect.h"
#include "field/TargetSelectors.h"
#include "field/UnitStats.h"
#include "rules/DesignRow.h"

namespace Fight::Units {
namespace {

using Data::FieldType;
using engine::Vector3;
using Managers::Game::FieldGeometry;
using Managers::Game::FieldManager;

FieldManager& Field() {
    FieldManager* field = Managers::Manager::Field();
    if (!field) throw std::logic_error("Player: the hub has no battle field");
    return *field;
}

IHeroRules& Rules() {
    IHeroRules* rules = HeroRules().Get();
    if (!rules) throw std::logic_error("Player: no hero rules");
    return *rules;
}

void PlaySound(Managers::Base::SFXType sound) {
    if (auto* manager = Managers::Manager::Sound()) manager->PlaySFX(sound);
}

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

Player::Player() = default;
Player::~Player() = default;

// Ties event names to methods. An attack moves on only through OnAttackDone, so without that event
// the hero would stay in the Action state.
void Player::RegisterEvents() {
    engine::AnimationEvents::Register("OnAttackHit", &Player::OnAttackHit);
    engine::AnimationEvents::Register("OnAttackDone", &Player::OnAttackDone);
    engine::AnimationEvents::Register("SkillDone", &Player::SkillDone);
}

void Player::Awake() {
    // Three nested objects share the work: the root carries the position, the positioner is
    // mirrored for the facing, and the body holds the animator.
    engine::GameObject* positioner = gameObject().parent();
    engine::GameObject* root = positioner ? positioner->parent() : nullptr;
    if (!root) throw std::logic_error("Player: the body needs a positioner and a root above it");
    positioner_ = positioner;
    root_ = root;
    animator_ = gameObject().GetOrAddComponent<engine::Animator>();
    animator_->SetSpeedParameter("Attack", kAttackSpeed);
    damagePosition_ = root->FindInChildren(kDamagePositionName, true);
    weaponEffectParent_ = gameObject().FindInChildren(kWeaponEffectName, true);
    bubble_ = root->FindInChildren(kBubbleName, true);
    if (bubble_) bubble_->SetActive(false);
    stat_ = std::make_unique<Stats::PlayerStat>(root);
    dashMagnitude_ = Controller::DesignRow<Data::DbPlay>(Data::PlayType::DashRange).Value;
    if (engine::GameObject* bar = root->FindChild(kDashBarName)) {
        // A bar with fewer children leaves the remaining handles empty, which is why each use of a
        // pip tests it first.
        for (std::size_t i = 0; i < dashes_.size() && i < bar->childCount(); ++i) dashes_[i] = bar->GetChild(i);
    }
    if (engine::GameObject* anchors = positioner->FindChild(kPetPositionsName)) {
        for (std::size_t i = 0; i < petPositions_.size() && i < anchors->childCount(); ++i) {
            petPositions_[i] = anchors->GetChild(i);
        }
    }
    // Published only now that stat_ and the animator exist, since others can reach the hero
    // through these from here on.
    Managers::Manager::Player = this;
    Logics::Roster().hero = this;
    Logics::Roster().heroStat = stat_.get();
    Logics::Roster().heroTargeting = this;
    SkillCaster() = this;
    attackSpeed_ = Rules().FollowAttackSpeed([this](float speed) { animator_->SetFloat(kAttackSpeed, speed); });
}

void Player::Start() {
    // These limits bind the joystick only. The field runs downwards from y 0, so a height of 10
    // would give a lowest y of -8.5.
    maxX_ = FieldGeometry::kWidth - 0.2f;
    minY_ = -FieldGeometry::kHeight + 1.5f;
}

void Player::OnDestroy() {
    LeaveUpdates();
    // Clears the shared pointers only if they still name this hero, so that one who has registered
    // since is not wiped out.
    if (Logics::FightRoster& roster = Logics::Roster(); roster.hero == this) {
        roster.hero = nullptr;
        roster.heroStat = nullptr;
        roster.heroTargeting = nullptr;
    }
    if (Managers::Manager::Player.Get() == this) Managers::Manager::Player = nullptr;
    if (SkillCaster() == this) SkillCaster() = nullptr;
}

engine::Transform& Player::Root() const { return root_->transform(); }

// Without a weapon point of its own the body carries weapon effects.
engine::Transform& Player::WeaponEffectParent() const {
    return weaponEffectParent_ ? weaponEffectParent_->transform() : gameObject().transform();
}

Vector3 Player::Position() const { return root_ ? root_->transform().position() : Vector3(); }

float Player::SqrAttackRange() const { return stat_->SqrAttackRange; }

// The sign of the scale is the only record of the facing; LookAt writes it.
bool Player::LooksLeft() const { return positioner_ && positioner_->transform().localScale.x < 0; }

int Player::DashPipsShown() const {
    return static_cast<int>(std::ranges::count_if(dashes_, [](const auto& pip) { return pip && pip->activeSelf(); }));
}

void Player::Spawn(float posX, float posY) {
    targetSelector_ = &Logics::FightSelector::GetTargetSelector(Field().CurField(), false);
    target_ = nullptr;
    // Leaves the Die state of the last run, in which OnUpdate does nothing and Attacked ignores
    // every hit.
    Idle();
    engine::Log::Info("===> Spawn");
    stat_->ApplyMaxHp(Rules().Hp(), true);
    stat_->ResetAttackRange();
    JoinUpdates();
    root_->transform().SetPosition({posX, posY, 0});
}

void Player::OnUpdate() {
    if (state_ == PlayerState::Idle) {
        UpdateIdle();
    } else if (state_ == PlayerState::Moving) {
        UpdateMoving();
    }
}

void Player::SetTarget() { target_ = targetSelector_ ? targetSelector_->GetTarget() : nullptr; }

void Player::UpdateIdle() {
    SetTarget();
    // Only the state changes here; the first step is taken on the next update.
    if (target_) Move();
}

void Player::UpdateMoving() {
    if (!canMove_) return;
    if (autoMove_) {
        UpdateAuto();
    } else {
        UpdateJoystick();
    }
}

void Player::UpdateAuto() {
    // Going Idle makes the next update choose a fresh target, so a target that is no longer valid
    // is not chased.
    if (!target_ || !target_->IsValid()) return Idle();
    // Guarding the book unit: a monster may have come near it.
    if (target_->IsPlayerSide()) SetTarget();
    if (!target_) return Idle();
    const bool guarding = target_->IsPlayerSide();
    // The hero stands one unit below the unit being guarded and does not attack it.
    const Vector3 destination = target_->Position() + (guarding ? Vector3{0, -1, 0} : Vector3());
    const Vector3 d = destination - Position();
    LookAt(d.x < 0);
    const float distance = Length(d);
    bool dash = false;
    if (!guarding) {
        const float sqr = distance * distance;
        if (sqr < stat_->SqrAttackRange) return Attack();
        // The dash range is compared with the squared distance.
        dash = !target_->IsBoss() && sqr <= dashMagnitude_;
    }
    // Capping the step at the distance prevents overshooting: at speed 5 and 0.02 seconds the step
    // would be 0.1, but with 0.06 left it is 0.06.
    const float step = std::clamp(Rules().MoveSpeed(dash) * engine::Time::deltaTime(), 0.0f, distance);
    // Runs every frame, so the animation must not restart. A hero who has reached the guarded spot
    // shows Idle while the state stays Moving.
    Play(step == 0 ? "Idle" : "Walk", false);
    if (distance > 1e-5f) root_->transform().SetPosition(Position() + d * (step / distance));
}

void Player::UpdateJoystick() {
    // A purely vertical drag keeps the present facing.
    if (dragPos_.x != 0) LookAt(dragPos_.x < 0);
    // The drag vector scales the speed, so half its length gives half the pace.
    Vector3 next = Position() + dragPos_ * (Rules().MoveSpeed(false) * engine::Time::deltaTime());
    next.x = std::clamp(next.x, kJoystickMinX, maxX_);
    next.y = std::clamp(next.y, minY_, 0.0f);
    curPos_ = next;
    root_->transform().SetPosition(next);
}

// Mirrors the positioner and not the root, so the pet anchors beneath it change sides with the
// hero while the dash bar under the root stays as it is.
void Player::LookAt(bool lookLeft) { positioner_->transform().localScale = {lookLeft ? -1.0f : 1.0f, 1, 1}; }

void Player::Idle() {
    Play("Idle");
    state_ = PlayerState::Idle;
}

void Player::Move() {
    // Also frees a hero whose dash routine was killed before it could set this back.
    canMove_ = true;
    Play("Walk");
    state_ = PlayerState::Moving;
}

void Player::Attack() {
    // The pip index is the count before this attack: the first attack hides pip 0 and raises the
    // count to 1. The bound keeps the array access in range.
    if (attackCount_ < kComboLength && dashes_[attackCount_]) dashes_[attackCount_]->SetActive(false);
    ++attackCount_;
    Play("Attack");
    state_ = PlayerState::Action;
}

void Player::OnAttackHit() {
    FieldManager& field = Field();
    if (field.IsGameOver()) return;
    // The action is taken out before it runs, so it fires once, and a new one set from inside it
    // is not lost.
    if (hitAction_) std::exchange(hitAction_, {})();
    PlaySound(Managers::Base::SFXType::Attack);
    // A skill's hit runs the stored action above but deals no normal attack.
    if (state_ == PlayerState::Skill || !target_) return;
    const Vector3 at = Position();
    field.ForEachMonstersInNormalAttackRange(at, target_->Position().x > at.x, stat_->SqrHitRange,
                                             [this](IMonster& monster) { Strike(monster, false); });
}

// The order of the tests matters: the end of a skill never counts towards the combo, and a full
// combo dashes even if the target is still in range.
void Player::OnAttackDone() {
    if (state_ == PlayerState::Skill) return Idle();
    if (canMove_ && attackCount_ >= kComboLength) {
        attackCount_ = 0;
        return Dash(kDashDistance);
    }
    if (target_ && target_->IsValid()) {
        const Vector3 d = target_->Position() - Position();
        // Attacks again without passing through Idle, so the hero keeps the same target as long as
        // it is valid and near.
        if (d.x * d.x + d.y * d.y + d.z * d.z < stat_->SqrAttackRange) return Attack();
        return Move();
    }
    Idle();
}

void Player::Dash(float distance) {
    PlaySound(Managers::Base::SFXType::Skill1);
    Play("Walk", false);
    const Vector3 at = Position();
    const IMonster* nearest =
        Field().GetNearestMonster(at, Managers::Game::MonsterTable::kNearest, std::numeric_limits<float>::max());
    if (!nearest) return Idle();
    Vector3 dir = nearest->Position() - at;
    dir.z = 0;
    const float length = Length(dir);
    // Standing on the monster gives no direction; the zero vector avoids the division and the dash
    // goes nowhere.
    dir = length < 1e-5f ? Vector3() : dir * (1 / length);
    Vector3 diff = FieldGeometry::GetInnerDiff(dir * distance, at);
    // Against a boss the hero dashes along the ground only.
    if (nearest->IsBoss()) diff.y = 0;
    // Strikes around the starting point, before the hero moves.
    DashAttack();
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    // Two routines at once would both add their steps to the position.
    scheduler.Kill(dashRoutine_);
    dashRoutine_ = scheduler.Start(DashRoutine(diff), FieldManager::kRunTag, Life());
}

void Player::DashAttack() {
    // The stat holds the range squared while this query takes it plain, so 9 becomes 3.
    Field().ForEachMonstersInRange(std::sqrt(stat_->SqrHitRange), Data::TargetBaseType::Player, -1,
                                   [this](IMonster& monster) { Strike(monster, true); });
}

engine::Routine Player::DashRoutine(Vector3 diff) {
    // Holds back walking and a new joystick start until the last step is done.
    canMove_ = false;
    // The lower bound keeps a zero frame time from dividing by zero below.
    const float frame = std::max(engine::Time::deltaTime(), kMinDashFrame);
    const float k = kDashSeconds / frame;
    // If the dash lasted 0.2 seconds at 0.06 a frame, k would be 3.33 and each step 0.3 of diff;
    // four steps then cover 1.2 of it.
    const Vector3 step = diff * (1 / k);
    // Whole steps, so that a frame time dividing the dash's time evenly is not one step long
    // through rounding; otherwise the last step overshoots by less than one.
    const int steps = std::max(1, static_cast<int>(std::ceil(k - 0.01f)));
    for (int left = steps; left > 0; --left) {
        root_->transform().SetPosition(Position() + step);
        co_await engine::WaitForSeconds(frame);
    }
    canMove_ = true;
    Idle();
    ResetDash();
}

void Player::Strike(IMonster& monster, bool dash) {
    auto* unit = dynamic_cast<IFightUnit*>(&monster);
    // A monster that is not also a fight unit is passed over.
    if (!unit) return;
    const IHeroRules& rules = Rules();
    // Drawn once per monster struck, not per swing, and used for both the damage and the attack
    // type so that the two agree.
    const bool critical = rules.IsCritical();
    const platform::BigInteger damage = dash ? rules.DashAttack(critical, monster.IsBoss(), attackBuff)
                                             : rules.Attack(critical, monster.IsBoss(), attackBuff);
    unit->Attacked(damage, critical ? Define::AttackType::Critical : Define::AttackType::Normal);
}

void Player::Attacked(const platform::BigInteger& attack, Define::AttackType) {
    if (state_ == PlayerState::Die) return;
    // The hero's numbers use the monster-side size and gradient, whatever the hit was.
    if (damagePosition_) {
        HitFeedback::DamageNumber(attack, damagePosition_->transform().position(), false, Define::AttackType::Normal);
    }
    if (stat_->Attacked(attack)) Die();
}

void Player::Die() {
    PlaySound(Managers::Base::SFXType::Crow_voice3);
    // A hit action still waiting must not go off in the next run.
    hitAction_ = {};
    if (state_ == PlayerState::Skill) Idle();
    Play("Die");
    state_ = PlayerState::Die;
    // Stops the hero's dash and the routine that hides the bubble, which is why the bubble is
    // hidden by hand next.
    engine::Engine::Current().scheduler().KillTag(FieldManager::kRunTag);
    if (bubble_) bubble_->SetActive(false);
    LeaveUpdates();
    FieldManager& field = Field();
    // Read before GameOver is called, so that the reason and the field passed on belong to the run
    // that was lost.
    const FieldType current = field.CurField();
    const auto reason = current == FieldType::Stage ? Utils::GameOverType::StageFail : Utils::GameOverType::DungeonFail;
    field.GameOver(reason, 2, current);
    Rules().CountDeath();
    for (auto* effect : root_->GetComponentsInChildren<SkillEffects::SkillEffect>()) effect->WhenSkillEnd(true);
}

void Player::GameOver() {
    if (state_ == PlayerState::Skill) Idle();
    // A hero who died keeps the death animation. One who survived also ends in the Die state,
    // which makes Attacked ignore hits until the next Spawn.
    if (state_ != PlayerState::Die) Play("Idle", false);
    state_ = PlayerState::Die;
    LeaveUpdates();
    attackCount_ = 0;
    target_ = nullptr;
    ResetDash();
}

void Player::DoSkill(const std::string& skillAnimation, float) {
    // The state is left again through SkillDone, or through OnAttackDone if the skill's animation
    // raises that event.
    state_ = PlayerState::Skill;
    Play(skillAnimation);
}

void Player::SkillDone() { Idle(); }

void Player::ShowBubble(const std::string& text) {
    engine::GameObject* bubble = bubble_.Get();
    if (!bubble) return;
    if (engine::GameObject* line = bubble->FindInChildren(kBubbleTextName, true)) {
        if (auto* label = line->GetComponent<engine::ui::Text>()) label->text = text;
    }
    bubble->SetActive(true);
    engine::Engine::Current().scheduler().Start(HideBubble(), FieldManager::kRunTag, Life());
}

engine::Routine Player::HideBubble() {
    co_await engine::WaitForSeconds(kBubbleSeconds);
    // The bubble may have been destroyed during the wait, so the handle is tested again.
    if (bubble_) bubble_->SetActive(false);
}

bool Player::BubbleShown() const { return bubble_ && bubble_->activeSelf(); }

void Player::SetHitAction(std::function<void()> action) { AddHitAction(hitAction_, std::move(action)); }

// Yields null for an index out of range or a missing anchor; PetManager then places no pet in that
// slot.
engine::GameObject* Player::GetPetPosition(int idx) const {
    return idx >= 0 && idx < kPetSlots ? petPositions_[static_cast<std::size_t>(idx)].Get() : nullptr;
}

// Despite its name, percent counts in thousandths: 50 with 2000 HP restores 2000 * 50 / 1000 =
// 100.
void Player::HpRecoveryBuff(int percent) { stat_->Recovery(Rules().Hp() * percent / 1000); }

void Player::OnJoystickStart() {
    if (auto* ui = Managers::Manager::UI()) ui->SetPowerSavingTimer(true);
    // A pending hit action, a skill or a dash is not interrupted; the hero then stays under
    // automatic movement.
    if (hitAction_ || state_ == PlayerState::Skill || !canMove_) return;
    if (Field().CurField() == FieldType::TrainingDungeon) return;
    autoMove_ = false;
    Move();
}

// The vertical value comes first in the event but belongs in y.
void Player::OnJoystick(float vertical, float horizontal) { dragPos_ = {horizontal, vertical, 0}; }

void Player::OnJoystickEnd() {
    if (auto* ui = Managers::Manager::UI()) ui->SetPowerSavingTimer(false);
    autoMove_ = true;
    // From Idle the next update picks a target afresh, so the hero does not go on towards the one
    // from before the drag.
    Idle();
}

void Player::FollowJoystick(const engine::Event<>& start, const engine::Event<float, float>& move,
                            const engine::Event<>& end) {
    joystickStart_ = start.Subscribe([this] { OnJoystickStart(); });
    joystickMove_ = move.Subscribe([this](float vertical, float horizontal) { OnJoystick(vertical, horizontal); });
    joystickEnd_ = end.Subscribe([this] { OnJoystickEnd(); });
}

// Restores the pips only; attackCount_ is set to zero by OnAttackDone and GameOver.
void Player::ResetDash() {
    for (const auto& pip : dashes_) {
        if (pip) pip->SetActive(true);
    }
}

void Player::Play(std::string_view state, bool restart) {
    if (restart) {
        animator_->Play(state);
    } else {
        animator_->PlayWithoutRestart(state);
    }
}

void HeldPlayer::Spawn(Vector3 home) {
    if (Player* hero = Managers::Manager::Player.Get()) hero->Spawn(home.x, home.y);
}

void HeldPlayer::GameOver() {
    if (Player* hero = Managers::Manager::Player.Get()) hero->GameOver();
}

Vector3 HeldPlayer::Position() {
    const Player* hero = Managers::Manager::Player.Get();
    // Gives callers a usable point even while no hero exists.
    return hero ? hero->Position() : FieldGeometry::kHome;
}

void Player::JoinUpdates() {
    if (updating_) return;
    if (auto* updates = Managers::Manager::Updates()) updates->Add(this);
    updating_ = true;
}

void Player::LeaveUpdates() {
    if (!updating_) return;
    // The hub may already be gone when the hero is destroyed.
    if (Managers::Manager::Exists()) {
        if (auto* updates = Managers::Manager::Updates()) updates->Remove(this);
    }
    updating_ = false;
}

}  // namespace Fight::Units
