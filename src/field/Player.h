#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/IUpdateable.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "field/IFightUnit.h"
#include "field/SkillCaster.h"
#include "field/TargetSelectors.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
namespace Fight::Stats {
class PlayerStat;
}
namespace Fight {
class IMonster;
}

namespace Fight::Units {

enum class PlayerState { Die = 0, Action = 1, Moving = 2, Idle = 3, Skill = 4, Wait = 5 };

// The hero. It picks the target its selector gives, walks to it, attacks in a four-blow combo
// whose last blow ends in a dash, and follows the joystick while it is held. It lives on the body,
// the first child of the positioner, whose parent is the hero's root: moves are the root's, facing
// is the positioner's x scale.
class Player final : public engine::Component,
                     public IFightUnit,
                     public Logics::IHeroTargeting,
                     public ISkillCaster,
                     public Utils::IUpdateable {
public:
    static constexpr int kComboLength = 4;
    static constexpr float kDashDistance = 2;
    static constexpr float kDashSeconds = 0.15f;
    // A frame time of 0 would make the dash's step count endless; it never counts below this.
    static constexpr float kMinDashFrame = 1.0f / 60;
    static constexpr float kJoystickMinX = 0.2f;
    static constexpr const char* kDamagePositionName = "DamagePosition";
    static constexpr const char* kDashBarName = "DashBar";
    static constexpr const char* kPetPositionsName = "PetPositions";
    static constexpr int kPetSlots = 4;
    static constexpr const char* kAttackSpeed = "AttackSpeed";
    static constexpr const char* kWeaponEffectName = "WeaponEffectPos";
    static constexpr const char* kBubbleName = "Bubble";
    static constexpr const char* kBubbleTextName = "T_Text";
    static constexpr float kBubbleSeconds = 1;

    // The animation events of the hero's clips, once per process.
    static void RegisterEvents();

    Player();
    ~Player() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsBoss() const override { return false; }
    engine::Vector3 Position() const override;
    void Attacked(const platform::BigInteger& attack, Define::AttackType attackType) override;
    bool IsValid() const override { return state_ != PlayerState::Die; }
    bool IsPlayerSide() const override { return true; }
    void OnUpdate() override;

    void Spawn(float posX, float posY);
    void SetTarget() override;
    void GameOver();
    void DoSkill(const std::string& skillAnimation, float hitTiming) override;
    void SkillDone();
    void SetHitAction(std::function<void()> action) override;
    void Idle() override;
    void LookAt(bool lookLeft) override;
    void ShowBubble(const std::string& text) override;
    int CurrentAttackBuff() const override { return attackBuff; }
    engine::Transform& WeaponEffectParent() const override;
    bool BubbleShown() const;
    void HpRecoveryBuff(int percent);
    // The anchor of pet slot idx (0 to 3); none when the rig has no such anchor.
    engine::GameObject* GetPetPosition(int idx) const;
    void AttackBuff(int percent) { attackBuff = percent; }
    void OnAttackHit();
    void OnAttackDone();
    void OnJoystickStart();
    void OnJoystick(float vertical, float horizontal);
    void OnJoystickEnd();
    // Steers by a stick's start, move and end events while they last; a later call replaces them.
    void FollowJoystick(const engine::Event<>& start, const engine::Event<float, float>& move,
                        const engine::Event<>& end);

    PlayerState State() const { return state_; }
    bool AutoMove() const { return autoMove_; }
    bool CanMove() const { return canMove_; }
    int AttackCount() const { return attackCount_; }
    bool LooksLeft() const;
    IFightUnit* Target() const { return target_; }
    Stats::PlayerStat& Stat() { return *stat_; }
    float SqrAttackRange() const;
    engine::Transform& Root() const override;
    // How many dash pips show: all after a reset, one fewer per blow.
    int DashPipsShown() const;

    int attackBuff = 0;

private:
    void Move();
    void Attack();
    void Die();
    void UpdateIdle();
    void UpdateMoving();
    void UpdateAuto();
    void UpdateJoystick();
    engine::Routine HideBubble();
    void Dash(float distance);
    void DashAttack();
    engine::Routine DashRoutine(engine::Vector3 diff);
    void Strike(IMonster& monster, bool dash);
    void ResetDash();
    void Play(std::string_view state, bool restart = true);
    void JoinUpdates();
    void LeaveUpdates();

    bool autoMove_ = true;
    PlayerState state_ = PlayerState::Idle;
    std::unique_ptr<Stats::PlayerStat> stat_;
    bool canMove_ = false;
    int attackCount_ = 0;
    std::function<void()> hitAction_;
    float maxX_ = 0;
    float minY_ = 0;
    engine::Vector3 dragPos_;
    engine::Vector3 curPos_;
    engine::Handle<engine::GameObject> root_;
    engine::Handle<engine::GameObject> positioner_;
    engine::Handle<engine::GameObject> damagePosition_;
    engine::Handle<engine::GameObject> weaponEffectParent_;
    engine::Handle<engine::GameObject> bubble_;
    engine::Animator* animator_ = nullptr;
    std::array<engine::Handle<engine::GameObject>, kComboLength> dashes_{};
    std::array<engine::Handle<engine::GameObject>, kPetSlots> petPositions_{};
    IFightUnit* target_ = nullptr;
    const Logics::ITargetSelector* targetSelector_ = nullptr;
    float dashMagnitude_ = 0;
    engine::RoutineHandle dashRoutine_;
    engine::Subscription attackSpeed_;
    engine::Subscription joystickStart_;
    engine::Subscription joystickMove_;
    engine::Subscription joystickEnd_;
    bool updating_ = false;
};

// The hero the hub holds (Manager.Player), as the field's reset and queries reach it; without
// one there is nothing to spawn or stop and its place is the home point.
struct HeldPlayer {
    static void Spawn(engine::Vector3 home);
    static void GameOver();
    static engine::Vector3 Position();
};

}  // namespace Fight::Units
