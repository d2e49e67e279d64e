/*
 * Copies the live wisdom row's level, experience and reward flags into the saved record.
 */
#include "userdata/Wisdom.h"

#include "userdata/DbUserWisdom.h"

namespace Data {

void Wisdom::Set(const DbUserWisdom& row) {
    level = row.Level.Value();
    exp = row.Exp.Value();
    isFreeRewarded = row.IsFreeRewarded.Value();
    isAdRewarded = row.IsAdRewarded.Value();
}

}  // namespace Data
