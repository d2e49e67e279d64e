#pragma once

#include "core/StringMaker.h"
#include "data/DbProfile.h"
#include "data/DbSelector.h"

namespace Data {

// The live item tables as the table selector's source of owned items.
const IUserEquipmentSource& LiveEquipment();
// The wallet's list of owned costumes, for the profile pictures.
const ICostumeOwnership& WalletCostumes();
// The wallet's purchase counters of the current renewal periods, as the shops' purchases left.
const IBuyCounts& WalletBuyCounts();

}  // namespace Data
