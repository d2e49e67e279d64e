#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/Enums.h"
#include "data/SkillTarget.h"
#include "data/SkillToDo.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Scheduler;
}
namespace Fight::Units {
class Monster;
}
namespace SkillEffects {
class SkillEffect;
}

namespace Managers::Game {

class FieldManager;

// The hero's active skills. A skill is used only while a monster stands within its reach; using
// one starts the global delay, dims the map for the strongest grades, takes the skill's effect
// and the hero's skill animation, and carries out the skill's steps on the monsters its target
// chooses, each hit at the moment its hit timing names. One live effect per skill id; a game over
// clears them all.
class SkillManager {
public:
    using EffectPtr = SkillEffects::SkillEffect*;
    using MonsterAction = std::function<void(Fight::Units::Monster&)>;
    static constexpr const char* kEffectFolder = "Particles/";
    // Legendary and Mythic skills dim the map and show their name.
    static constexpr Data::GradeType kDimAbove = Data::GradeType::Heroic;
    static constexpr float kDimSeconds = 0.5f;
    static constexpr float kShakePower = 3;
    static constexpr int kNoMonsterToast = 200042;

    explicit SkillManager(engine::Scheduler& scheduler);
    ~SkillManager();
    SkillManager(const SkillManager&) = delete;
    SkillManager& operator=(const SkillManager&) = delete;

    // The skill bar calls it from its own set-up; the bar is reached through its seam.
    void Init() {}
    bool CanUseSkill() const { return !isSkillDelay_; }
    // (used, start cool time): (false, false) with no monster within its reach, and nothing done.
    std::pair<bool, bool> UseSkill(int skillId);
    void ClearAll();
    // An ending effect leaves the table, unless another effect has taken its skill's place.
    void RemoveMe(int effectId, const SkillEffects::SkillEffect& effect);
    EffectPtr MakeSkillEffect(int skillId, const std::string& effectTemplate);
    void Handle(const std::vector<Data::SkillToDo>& toDos, const Data::SkillTarget& target,
                Data::HitTimingType hitTiming, Data::EffectPositionType effectPosition, EffectPtr effect, int bonus,
                bool isShakeOnHit);
    // Runs toDo on every monster the target chooses; the point the query reports.
    engine::Vector3 DoToMonster(const Data::SkillTarget& target, const MonsterAction& toDo, EffectPtr effect,
                                engine::Vector3 reference);
    // range units from the hero towards the nearest monster, inside the field; the hero's own
    // place when no monster is alive.
    engine::Vector3 GetRandomPosition(float range) const;
    bool HaveMonster(const Data::SkillTarget& target) const;

    // The live effect of a skill, or null.
    EffectPtr EffectOf(int skillId) const;
    int LiveEffects() const { return static_cast<int>(effect_.size()); }
    engine::Vector3 LastGatherPoint() const { return randomPosition_; }

private:
    struct Strike;
    void Place(Data::EffectPositionType effectPosition, EffectPtr effect, bool& stop);
    void Attack(const Data::SkillToDo& toDo, const Data::SkillTarget& target, Data::HitTimingType hitTiming,
                Data::EffectPositionType effectPosition, EffectPtr effect, const MonsterAction& strike);
    void DotAttack(const Data::SkillToDo& toDo, const Data::SkillTarget& target, Data::HitTimingType hitTiming,
                   Data::EffectPositionType effectPosition, EffectPtr effect, const MonsterAction& strike);
    void TargetAttack(const Data::SkillTarget& target, EffectPtr effect, const MonsterAction& strike);
    engine::Routine SkillDelay(float delay);
    engine::Routine DotRoutine(Data::SkillToDo toDo, Data::SkillTarget target, Data::EffectPositionType effectPosition,
                               engine::Handle<SkillEffects::SkillEffect> effect, engine::Vector3 reference,
                               MonsterAction strike);
    engine::Routine PushRoutine(Data::SkillToDo toDo, Data::SkillTarget target,
                                engine::Handle<SkillEffects::SkillEffect> effect);
    void DimMap();
    FieldManager* Field() const;
    engine::Vector3 HeroPosition() const;

    std::shared_ptr<engine::LifeToken> life_ = std::make_shared<engine::LifeToken>();
    engine::Scheduler& scheduler_;
    std::unordered_map<int, engine::Handle<SkillEffects::SkillEffect>> effect_;
    bool isSkillDelay_ = false;
    engine::Vector3 randomPosition_;
    bool shouldClear_ = false;
};

}  // namespace Managers::Game
