#pragma once

#include <memory>
#include <string>

#include "core/IUpdateable.h"
#include "core/SoundTypes.h"
#include "data/Enums.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "field/IFightUnit.h"
#include "field/IMonster.h"
#include "field/UnitStats.h"

namespace Data {
class DbMonster;
}
namespace engine {
class Animator;
}
namespace Fight::Logics {
class ITargetSelector;
namespace Actors {
class IActor;
}
}  // namespace Fight::Logics

namespace Fight::Units {

class SpriteTint;

enum class MonsterState { Moving = 0, Idle = 1, Die = 2, Action = 3, Stun = 4 };

// One enemy on the battle field. It sits on the first child of its template (the body); the
// template's root is the monster's root and carries every position. Its actor decides what it
// does each frame; hits blink it, HP 0 plays its death, and the end of the death animation
// reports the kill and returns it to its pool.
class Monster : public engine::Component, public IMonster, public IFightUnit, public Utils::IUpdateable {
public:
    static constexpr const char* kKillTagPrefix = "killWhenDieMonster";
    static constexpr float kBlinkSeconds = 0.15f;
    static constexpr float kFadeSeconds = 1.f;

    float speed = 0.5f;

    Monster();
    ~Monster() override;

    // The animation events of the monster templates; once at start-up.
    static void RegisterEvents();

    void Awake() override;
    void OnEnable() override;

    void Init(int id, const Data::DbMonster& monster, bool isBoss);
    void Spawn(float posX, float posY);
    void Clear();

    void Attack();
    void Idle();
    void Move();
    void LookAt(bool lookLeft);
    void Stun(float time);
    void Pushed(float distance);
    void Gather(engine::Vector3 position);

    void OnAttackHit();
    void OnAttackDone();
    void WhenDieAnimationDone();

    void OnUpdate() override;

    // IMonster and IFightUnit.
    int Id() const override { return id_; }
    engine::Vector3 Position() const override;
    bool IsBoss() const override { return isBoss_; }
    bool IsDead() const override { return state_ == MonsterState::Die; }
    void Attacked(const platform::BigInteger& attack, Define::AttackType attackType) override;
    bool IsValid() const override;
    bool IsPlayerSide() const override { return false; }

    MonsterState State() const { return state_; }
    IFightUnit* Target() const { return target_; }
    engine::GameObject& Root() const { return *root_.Get(); }
    // Where skills aim: "TargetingPosition", else the root.
    engine::Transform& TargetingTransform() const;
    const Stats::MonsterStat& Stat() const { return *stat_; }
    engine::Animator& Animator() const { return *animator_; }
    float TintAlpha() const;

private:
    void Die();
    void SetTint(engine::Color color);
    void StartTagged(engine::Routine routine);
    engine::Routine Blink();
    engine::Routine FadeOut();
    engine::Routine StunFor(float time);

    int id_ = 0;
    MonsterState state_ = MonsterState::Idle;
    std::unique_ptr<Stats::MonsterStat> stat_;
    bool isBoss_ = false;
    Data::FieldType field_ = Data::FieldType::Stage;
    int stage_ = 0;
    engine::Vector3 lookLeft_;
    engine::Vector3 lookRight_;
    std::string killWhenDieTag_;
    engine::Vector3 originalPosition_;
    engine::Vector3 scaleVector_;
    Managers::Base::SFXType deadSound_{};
    engine::Handle<engine::GameObject> targetingPosition_;
    engine::Handle<engine::GameObject> root_;
    engine::Handle<engine::GameObject> damagePosition_;
    engine::Animator* animator_ = nullptr;
    SpriteTint* tint_ = nullptr;
    const Logics::ITargetSelector* targetSelector_ = nullptr;
    std::unique_ptr<Logics::Actors::IActor> actor_;
    IFightUnit* target_ = nullptr;
    bool updating_ = false;
};

}  // namespace Fight::Units
