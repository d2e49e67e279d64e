#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "field/SkillEffect.h"

namespace engine {
class ComponentRegistry;
class SkeletonAnimation;
class TweenManager;
}  // namespace engine

namespace SkillEffects {

// Every effect class under its own name, for templates.
void RegisterSkillEffects(engine::ComponentRegistry& registry);

// On an animated child: its clip's event (CallFunction) runs what the effect set.
class EffectAnimation final : public engine::Component {
public:
    std::function<void()> Call;
    void Set(std::function<void()> call) { Call = std::move(call); }
    void CallFunction() {
        if (Call) Call();
    }
};

// The particle looks: placed at a point (under the hero's root for those that travel with it),
// started by restarting their particles, striking on a template event, at once or after a time.
struct Look {
    int id = 0;
    bool underHero = false;  // the point placement hangs it under the hero's root
    bool unitScale = false;
    bool faceNearest = false;  // faces the monster nearest the hero
    bool shakeOnStart = false;
    bool hitInSkill = false;  // the hit runs inside Skill, before anything registered after it
    float hitAfter = 0;       // a timed hit this long after the start; 0 for a template event
    // A start particle followed by a loop particle once the start has played through.
    const char* start = nullptr;
    const char* loop = nullptr;
    bool startAtWeapon = false;  // the start plays at the hero's weapon point
    // Restarted by the template's PlayParticle event, which strikes too when hitOnParticle.
    const char* eventParticle = nullptr;
    bool hitOnParticle = false;
};

class ParticleSkill : public SkillEffect {
public:
    explicit ParticleSkill(Look look) : look_(look) {}
    void Awake() override;
    void Skill() override;
    void SetPosition(engine::Vector3 position) override;
    void SetPosition(engine::Vector3, engine::Vector3) override { NotSupported("between two points"); }
    void SetPosition(engine::Transform&, engine::Vector3) override { NotSupported("under a parent"); }
    void WhenSkillEnd(bool reverseCall) override;
    void PlayParticle() override;

protected:
    const Look& look() const { return look_; }
    void StartParticles();

private:
    Look look_;
    engine::Handle<engine::GameObject> start_;
    engine::Handle<engine::GameObject> loop_;
};

#define IDLE_PARTICLE_SKILL_(Name, ...)              \
    class Name final : public ParticleSkill {        \
    public:                                          \
        Name() : ParticleSkill(Look{__VA_ARGS__}) {} \
    }
IDLE_PARTICLE_SKILL_(Skill_RollingScythe, .id = 3, .underHero = true, .unitScale = true);
IDLE_PARTICLE_SKILL_(Skill_DeathScythe, .id = 4, .faceNearest = true, .eventParticle = "Slash");
IDLE_PARTICLE_SKILL_(Skill_WarStomp, .id = 6, .underHero = true, .unitScale = true, .hitInSkill = true);
IDLE_PARTICLE_SKILL_(Skill_PoisonZone, .id = 10, .underHero = true, .unitScale = true, .start = "Start",
                     .loop = "Loop");
IDLE_PARTICLE_SKILL_(Skill_LightingField, .id = 11, .underHero = true, .shakeOnStart = true);
IDLE_PARTICLE_SKILL_(Skill_DarkCloud, .id = 12, .start = "Start", .loop = "Loop", .startAtWeapon = true);
IDLE_PARTICLE_SKILL_(Skill_Meteor, .id = 14, .unitScale = true, .eventParticle = "Ground explosion",
                     .hitOnParticle = true);
IDLE_PARTICLE_SKILL_(Skill_Firewall, .id = 15, .underHero = true);
IDLE_PARTICLE_SKILL_(Skill_BlackHole, .id = 16, .hitAfter = 1.7f);
IDLE_PARTICLE_SKILL_(Skill_SummonHolySword, .id = 18);
IDLE_PARTICLE_SKILL_(Skill_SummonFromHell, .id = 20, .unitScale = true, .eventParticle = "ShadowExplosion");
#undef IDLE_PARTICLE_SKILL_

// Comes down from above: a 0.5 s start that shakes the field, with a glow at the hero.
class Skill_DescentOfGod final : public ParticleSkill {
public:
    static constexpr const char* kBeforeSkill = "Particles/BeforeSkill";
    Skill_DescentOfGod() : ParticleSkill(Look{.id = 21, .unitScale = true}) {}
    void Skill() override;
};

// A hit spark on one monster, under its targeting point.
class Skill_MonsterHit final : public SkillEffect {
public:
    void SetPosition(engine::Transform& parent, engine::Vector3 position) override;
    void SetPosition(engine::Vector3) override { NotSupported("at a point"); }
    void SetPosition(engine::Vector3, engine::Vector3) override { NotSupported("between two points"); }
    void Skill() override;
};

// A barrage over the hero that marks the target area, sends one missile per target and strikes
// one second after it starts.
class Skill_Missile final : public SkillEffect {
public:
    static constexpr float kFlight = 1;
    Skill_Missile() { effectId = 5; }
    void Awake() override;
    engine::Vector3 GetReferencePosition() const override;
    void SetPosition(engine::Vector3 start, engine::Vector3 end) override;
    // One missile towards this target; no more than the template has missiles.
    void SetPosition(engine::Vector3 position) override;
    void SetPosition(engine::Transform&, engine::Vector3) override { NotSupported("under a parent"); }
    void Skill() override;
    void WhenSkillEnd(bool reverseCall) override;
    int MissilesLaunched() const { return useMissileIdx_; }

private:
    engine::Handle<engine::GameObject> start_, end_, target_;
    std::vector<engine::Handle<engine::GameObject>> missiles_;
    int useMissileIdx_ = 0;
};

// A soul that rises beside the hero, flies to its monster and bursts there; the bundle flies
// once its rise has played, the single soul 0.4 s after its start. Ended before it flies, it
// never strikes.
class Skill_ExplosiveSoul : public SkillEffect {
public:
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kFlyAfter = 0.4f;
    Skill_ExplosiveSoul() { effectId = 2; }
    void Awake() override;
    void SetPosition(engine::Transform& parent, engine::Vector3 position) override;
    void SetPosition(engine::Vector3) override { NotSupported("at a point"); }
    void SetPosition(engine::Vector3, engine::Vector3) override { NotSupported("between two points"); }
    void Skill() override;
    void WhenSkillEnd(bool reverseCall) override;

protected:
    virtual bool IsBundle() const { return false; }
    void Fly();

private:
    void Arrive();
    engine::Handle<engine::GameObject> start_, move_, end_;
    engine::Handle<engine::GameObject> target_;
    engine::SkeletonAnimation* animation_ = nullptr;
    engine::Vector3 position_{0, 0.1f, 0};
};

class Skill_ExplosiveSoulBundle final : public Skill_ExplosiveSoul {
public:
    Skill_ExplosiveSoulBundle() { effectId = 17; }

protected:
    bool IsBundle() const override { return true; }
};

// A tornado that starts at the hero, travels to its point and grows; ended while its loop shows,
// it plays the loop's "End" and only then goes back to its pool.
class Skill_IceTornado final : public SkillEffect {
public:
    static constexpr float kTravel = 2;
    static constexpr float kGrow = 3.5f;
    static constexpr const char* kEndState = "End";
    Skill_IceTornado() { effectId = 13; }
    void Awake() override;
    void OnEnable() override;
    void SetPosition(engine::Vector3 position) override;
    void SetPosition(engine::Vector3, engine::Vector3) override { NotSupported("between two points"); }
    void SetPosition(engine::Transform&, engine::Vector3) override { NotSupported("under a parent"); }
    void Skill() override;
    void WhenSkillEnd(bool reverseCall) override;
    // The loop's "End" animation has played.
    void LoopEnded();
    bool IsEnding() const { return ending_; }

private:
    engine::Handle<engine::GameObject> start_, loop_;
    engine::Vector3 startScale_{0.3f, 0.3f, 0};
    engine::Vector3 endScale_{1.35f, 1.35f, 0};
    bool ending_ = false;
    bool endReverse_ = false;
};

// A beam from above the hero towards the end point; strikes 0.8 s after it starts.
class Skill_LightningGun final : public SkillEffect {
public:
    static constexpr float kHitAfter = 0.8f;
    static constexpr float kRaise = 0.25f;
    Skill_LightningGun() { effectId = 8; }
    void SetPosition(engine::Vector3 start, engine::Vector3 end) override;
    void SetPosition(engine::Vector3) override { NotSupported("at a point"); }
    void SetPosition(engine::Transform&, engine::Vector3) override { NotSupported("under a parent"); }
    void Skill() override;
};

// Hands from the ground around the hero: a start, three seconds active, an end, then back to
// its pool; strikes on the template event.
class Skill_GraspOfTheDead final : public SkillEffect {
public:
    static constexpr float kActive = 3;
    Skill_GraspOfTheDead() { effectId = 19; }
    void SetPosition(engine::Vector3 position) override;
    void SetPosition(engine::Vector3, engine::Vector3) override { NotSupported("between two points"); }
    void SetPosition(engine::Transform&, engine::Vector3) override { NotSupported("under a parent"); }
    void Skill() override;

private:
    engine::SkeletonAnimation* Animation();
};

}  // namespace SkillEffects
