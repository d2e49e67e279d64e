/*
 * Fills a new row's stat levels from Stat's initial values.
 */
#include "userdata/DbUserStat.h"

#include "userdata/Stat.h"

namespace Data {

DbUserStat::DbUserStat() { LoadInitialValues<Stat>(*this); }

}  // namespace Data
