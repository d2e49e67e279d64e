#pragma once

#include <string>
#include <vector>

#include "data/DbReward.h"

namespace Data {

// One reward line per text, in order; a bad text throws as DbReward does.
std::vector<DbReward> ParseRewards(const std::vector<std::string>& texts);

}  // namespace Data
