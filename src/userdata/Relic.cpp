/*
 * Copies a live relic row's id, count and level into its record.
 */
#include "userdata/Relic.h"

#include "userdata/DbUserRelic.h"

namespace Data {

void Relic::Set(const DbUserRelic& row) {
    id = row.Id();
    count = row.Count.Value();
    level = row.Level.Value();
}

}  // namespace Data
