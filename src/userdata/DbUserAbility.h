#pragma once

#include <cstdint>

#include "data/DbField.h"
#include "data/DbUserModel.h"
#include "data/Enums.h"

namespace Data {

// The 25 ability slots: preset p (0 to 4) owns slots 5 x p to 5 x p + 4. Each slot holds a
// rolled stat option with its grade and a rune; a locked slot keeps them through rerolls.
class DbUserAbility final : public DbUserModel<DbUserAbility> {
public:
    static constexpr std::int32_t kPresets = 5;
    static constexpr std::int32_t kSlotsPerPreset = 5;

    // The slot belongs to the active preset.
    DbField<bool> IsUsing{false, Id(), this};
    DbField<bool> IsLocked{false, Id(), this};
    // None while never rolled.
    DbField<StatType> Option{StatType::None, Id(), this};
    GradeType OptionGrade = GradeType::Normal;
    StatType Rune = StatType::None;

    DbUserAbility() = default;
    // A saved slot, before its values are loaded.
    explicit DbUserAbility(std::int32_t id) : DbUserModel(id) {}
    DbUserAbility(std::int32_t id, bool isUsing, bool isLocked, StatType option, GradeType optionGrade, StatType rune);

    // A loaded list is used as it is; an empty one gives the new player's slots.
    Rows AdjustDataModification(Rows saved) override;

    // Rerolls option, grade and rune unless the slot is locked; the slot's grade afterwards.
    GradeType Change();
    void SetLock(bool isLocked);

protected:
    // Preset 0 active, nothing rolled.
    Rows GetInitials() override;
};

}  // namespace Data
