#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/SoundTypes.h"
#include "data/DbItem.h"
#include "data/DbItemAwakenings.h"
#include "data/SkillTarget.h"
#include "data/SkillToDo.h"

namespace Data {

// The skills. Loading parses each skill's target and action texts, which stay as they are.
class DbSkill : public DbItem<DbSkill, DbSkillAwakening> {
public:
    // The skills of each grade in table order, for drawing a skill of a grade.
    static inline std::map<GradeType, std::vector<DbSkill*>> GradeToSkills;

    Managers::Base::SFXType Sound{};
    float Delay = 0;  // the skill manager's pause after use, in seconds
    std::int32_t CoolTime = 0;
    HitTimingType HitTiming{};
    Data::SkillTarget Target;      // from SkillTarget
    std::vector<SkillToDo> ToDos;  // from ToDo, in order
    std::string Animation;
    EffectPositionType EffectPosition{};
    std::string EffectPrefab;
    bool ShakeOnHit = false;
    std::int32_t DescriptionId = 0;  // a format with the attack numbers as {0}
    // Skill attack per growth level, in tenths of an action's attack.
    std::int32_t GrowthAttack = 0;
    std::string SkillTarget;
    std::vector<std::string> ToDo;

    void Load() override;

    // The awakening row as its own class.
    const DbSkillAwakening* AwakeningMeta() const { return DbSkillAwakening::Get(Awakening); }

    EquipmentType GetEquipmentType() const override { return EquipmentType::Skill; }
    std::int32_t GetEquipStat() const override { return 0; }
    StatType GetEquipStatType() const override { return StatType::None; }
    std::int32_t GetEquipGrowthStat() const override { return 0; }
    // Skills give no bonus for owning them; these throw Exceptions::NotDefinedValueException.
    StatType GetOwnStatType() const override;
    std::int32_t GetOwnStat() const override;
    std::int32_t GetOwnGrowthStat() const override;
    // The description with the first attack action's number and the growth bonus at the level,
    // and, when increasing, the bonus at the next level in colour; empty without an attack.
    std::string GetOwnDescription(std::int32_t level, bool isIncreasing) const override;

    static std::vector<RowProblem> CheckRows(const RowList<DbSkill>& rows) { return CheckItems(rows); }
    static std::vector<std::string> CheckLinks() { return MissingMaterials(); }
    static const platform::nrbf::RowBinding<DbSkill>& Binding();
};

}  // namespace Data
