#pragma once

#include <cstdint>
#include <map>

#include "data/DbField.h"
#include "data/Enums.h"
#include "userdata/DbUserLevelPoint.h"
#include "userdata/DbUserStat.h"

namespace Controller::BoughtLevels {

using Level = Data::DbField<std::int32_t>;

// The level column of each gold stat in DbUserStat.
const std::map<Data::StatType, Level Data::DbUserStat::*>& GoldStatFields();
// The level column of each level-point stat in DbUserLevelPoint.
const std::map<Data::StatType, Level Data::DbUserLevelPoint::*>& LevelPointFields();

// The levels bought in every level-point stat of the user row.
std::int32_t SumOfLevelPoints();

}  // namespace Controller::BoughtLevels
