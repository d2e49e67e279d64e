#pragma once

#include "data/DbProfile.h"
#include "data/DbSelector.h"

namespace Data {

// The live item tables as the table selector's source of owned items.
const IUserEquipmentSource& LiveEquipment();
// The wallet's list of owned costumes, for the profile pictures.
const ICostumeOwnership& WalletCostumes();

}  // namespace Data
