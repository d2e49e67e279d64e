#pragma once

#include "engine/Math.h"
#include "platform/bigint/BigInteger.h"

namespace Fight::Units {
class Monster;
}

namespace Fight::Logics::Actors {

// What a monster does each frame and how it takes damage, by field type.
class IActor {
public:
    virtual ~IActor() = default;
    virtual void SetMonster(Units::Monster& monster) = 0;
    virtual bool CanDie() const = 0;
    virtual void WithDamage(const platform::BigInteger& damage) = 0;
    virtual void UpdateMoving() = 0;
    virtual void UpdateIdle() = 0;
    virtual void Gather(engine::Vector3 gatherPosition) = 0;
    virtual void Pushed(float distance) = 0;
};

// Chases its target and attacks it within range; skills gather and push it.
class FightingMonsterActor final : public IActor {
public:
    static constexpr float kGatherSecondsPerUnit = 1.7f;
    static constexpr float kScatterSeconds = 0.2f;
    static constexpr float kPushSeconds = 0.5f;

    void SetMonster(Units::Monster& monster) override { monster_ = &monster; }
    bool CanDie() const override { return true; }
    void WithDamage(const platform::BigInteger&) override {}
    void UpdateMoving() override;
    void UpdateIdle() override;
    void Gather(engine::Vector3 gatherPosition) override;
    void Pushed(float distance) override;

private:
    Units::Monster* monster_ = nullptr;
};

// The training dummy: never dies, never moves, faces the hero and sums the damage it takes.
class TrainingMonsterActor final : public IActor {
public:
    static constexpr const char* kAttackedTrigger = "Attacked";

    void SetMonster(Units::Monster& monster) override;
    bool CanDie() const override { return false; }
    void WithDamage(const platform::BigInteger& damage) override;
    void UpdateMoving() override { FaceHero(); }
    void UpdateIdle() override { FaceHero(); }
    void Gather(engine::Vector3) override {}
    void Pushed(float) override {}

private:
    void FaceHero();
    Units::Monster* monster_ = nullptr;
};

}  // namespace Fight::Logics::Actors
