#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Seam.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "field/SkillCaster.h"
#include "field/SkillEffect.h"
#include "field/SkillRules.h"
#include "platform/bigint/BigInteger.h"

// The skill tests' and benchmarks' stand-ins for the hero, the skill rules and an effect.
namespace Fight::Testing {

using Log = std::vector<std::string>;

// An effect that writes down what the skill manager asks of it.
class RecordingEffect final : public SkillEffects::SkillEffect {
public:
    inline static Log* log = nullptr;
    void Skill() override { Write("skill"); }
    void SetPosition(engine::Vector3 position) override {
        Write("place");
        SkillEffect::SetPosition(position);
    }
    void SetPosition(engine::Vector3, engine::Vector3 end) override {
        Write("place2");
        transform().SetPosition(end);
    }
    void SetPosition(engine::Transform& parent, engine::Vector3) override {
        Write("copy");
        transform().SetPosition(parent.position());
    }
    void WhenSkillEnd(bool reverseCall) override {
        Write(reverseCall ? "end" : "end-quiet");
        SkillEffect::WhenSkillEnd(reverseCall);
    }

private:
    static void Write(std::string line) {
        if (log) log->push_back(std::move(line));
    }
};

// The hero as the skills see it: a root object, a recorded log and the hit frame on demand.
struct FakeCaster final : ISkillCaster {
    Log& log;
    engine::GameObject* root = engine::GameObject::Create("HeroRoot");
    engine::GameObject* weapon = engine::GameObject::Create("Weapon", root);
    std::vector<std::function<void()>> hitActions;
    bool lookLeft = false;
    int attackBuff = 0;

    explicit FakeCaster(Log& shared) : log(shared) { SkillCaster() = this; }
    ~FakeCaster() override { SkillCaster() = nullptr; }

    engine::Vector3 Position() const override { return root->transform().position(); }
    engine::Transform& Root() const override { return root->transform(); }
    engine::Transform& WeaponEffectParent() const override { return weapon->transform(); }
    void LookAt(bool left) override { lookLeft = left; }
    void DoSkill(const std::string& animation, float) override { log.push_back("anim " + animation); }
    void SetHitAction(std::function<void()> action) override { hitActions.push_back(std::move(action)); }
    void Idle() override { log.push_back("idle"); }
    void ShowBubble(const std::string&) override { log.push_back("bubble"); }
    int CurrentAttackBuff() const override { return attackBuff; }
    // The hero's hit frame.
    void HitFrame() {
        auto actions = std::move(hitActions);
        hitActions.clear();
        for (auto& action : actions) action();
    }
};

// Skill hits of 1 damage (or what a test sets), each written down with its time and factor.
struct FakeSkillRules final : ISkillRules, ISkillBar {
    Log& log;
    std::int64_t damage = 1;
    std::int32_t bonus = 0;
    mutable std::vector<double> strikeTimes;
    mutable std::vector<std::int32_t> factors;
    int barTold = 0;
    Utils::SeamInstall<const ISkillRules> rules{SkillRules(), *this};
    Utils::SeamInstall<ISkillBar> bar{SkillBar(), *this};

    explicit FakeSkillRules(Log& shared) : log(shared) {}
    bool IsCritical() const override { return false; }
    platform::BigInteger SkillAttack(bool, std::int32_t factor, std::int32_t) const override {
        log.push_back("strike");
        strikeTimes.push_back(engine::Time::time());
        factors.push_back(factor);
        return platform::BigInteger(damage);
    }
    std::int32_t Bonus(std::int32_t) const override { return bonus; }
    void ASkillUseDone() override { ++barTold; }
};

}  // namespace Fight::Testing
