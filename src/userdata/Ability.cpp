/*
 * Copies an ability row into the saved record, unwrapping the bound fields with Value() and taking
 * the plain ones directly.
 */
#include "userdata/Ability.h"

#include "userdata/DbUserAbility.h"

namespace Data {

void Ability::Set(const DbUserAbility& row) {
    id = row.Id();
    isUsing = row.IsUsing.Value();
    isLocked = row.IsLocked.Value();
    option = row.Option.Value();
    optionGrade = row.OptionGrade;
    rune = row.Rune;
}

}  // namespace Data
