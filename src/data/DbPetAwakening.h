#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/IDbEquipmentAwakening.h"
#include "data/PetSkill.h"
#include "data/RowRules.h"

namespace Data {

// A pet's awakening ladder: every awakening adds the same stat, or for Skill a pet skill. The
// rows are keyed by pet id and named by the pets' Awakening ids alike.
class DbPetAwakening : public DbModel<DbPetAwakening>, public IDbEquipmentAwakening {
public:
    static constexpr std::int32_t kMaxAwakening = 7;

    StatType Option{};
    std::optional<PetSkill> Skill;     // parsed from SkillOption when Option is Skill
    std::vector<std::int32_t> Stats;   // the value at awakening count a (for a heal, the health restored)
    std::vector<std::int32_t> Levels;  // the growth-level cap at awakening count a
    std::int32_t DescriptionId = 0;    // the description format when Option has no stat definition
    std::string SkillOption;

    void Load() override;

    std::int32_t GetLevel(std::int32_t level) const override;
    // The same stat at every awakening.
    StatType GetOption(std::int32_t) const override { return Option; }
    std::int32_t GetStat(std::int32_t level) const override;
    std::int32_t GetMaxAwakening() const override { return kMaxAwakening; }
    std::string GetDescription() const override { return {}; }
    // The stat's display text of value when the stat is defined, else the description format
    // with value x 0.1.
    std::string GetDescription(std::int64_t value) const;

    static std::vector<RowProblem> CheckRows(const RowList<DbPetAwakening>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbPetAwakening>& Binding();
};

}  // namespace Data
