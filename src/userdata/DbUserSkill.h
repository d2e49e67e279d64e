#pragma once

#include <cstdint>

#include "data/DbSkill.h"
#include "userdata/EquipmentRow.h"

namespace Data {

// The player's skills. Skills are never merged nor spent into wisdom, and their first copy is
// handled by the skill rules, which watch every skill's count.
class DbUserSkill final : public EquipmentRow<DbUserSkill, DbSkill> {
public:
    static constexpr std::int32_t kMaxAwakening = 5;

    // The skill's damage bonus, in tenths of an action's attack; rebuilt at every load, read by
    // the field when the skill is used.
    std::int32_t Bonus = 0;

    DbUserSkill() = default;
    DbUserSkill(std::int32_t id, std::int32_t count, std::int32_t awakening, std::int32_t growth)
        : EquipmentRow(id, count, awakening, growth) {}

    // Growth times GrowthAttack, plus every awakening reached that raises this skill's attack.
    void SetBonus();

    bool CanMerge(std::int32_t) const override { return false; }
    // Throw std::logic_error.
    void MergeIt(std::int32_t count) override;
    void AddToWisdom(std::int32_t count) override;

    void GrowthIt() override;
    void AwakeningIt() override;

protected:
    void OnTableSet() override { SetBonus(); }
};

}  // namespace Data
