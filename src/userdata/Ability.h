/*
 * Describes an ability slot as it is saved and ties each save key to a record member. Keys() also
 * names the matching DbUserAbility member for each value, and Set and ToRow hand the conversion to
 * the shared CopyFromRow and RowFromRecord.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "data/Enums.h"
#include "userdata/DbUserAbility.h"
#include "userdata/SaveField.h"

namespace Data {

// One saved ability slot.
struct Ability {
    std::int32_t id = 0;
    bool isUsing = false;
    bool isLocked = false;
    StatType option{};
    GradeType optionGrade{};
    StatType rune{};

    static constexpr auto Keys() {
        // The id is a SaveKey without a row member, because the row gives it through Id(), not
        // through a field.
        return std::tuple{SaveKey{"id", &Ability::id},
                          SaveField{"isUsing", &Ability::isUsing, &DbUserAbility::IsUsing},
                          SaveField{"isLocked", &Ability::isLocked, &DbUserAbility::IsLocked},
                          SaveField{"option", &Ability::option, &DbUserAbility::Option},
                          SaveField{"optionGrade", &Ability::optionGrade, &DbUserAbility::OptionGrade},
                          SaveField{"rune", &Ability::rune, &DbUserAbility::Rune}};
    }
    void Set(const DbUserAbility& row) { CopyFromRow(*this, row); }
    std::unique_ptr<DbUserAbility> ToRow() const { return RowFromRecord<DbUserAbility>(*this); }
    friend bool operator==(const Ability&, const Ability&) = default;
};

}  // namespace Data
