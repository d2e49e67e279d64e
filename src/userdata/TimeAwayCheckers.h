#pragma once

#include <vector>

#include "core/IBackgroundChecker.h"
#include "userdata/WalletHooks.h"

namespace Data {

// What the background manager registers of the wallet when it is made: the wallet row, then its
// book shelves with time left; nothing before the wallet exists.
std::vector<Utils::IBackgroundChecker*> WalletBackgroundCheckers();

// The background manager of the hub, while the hub exists, for the wallet's shelves; until the
// hub is made, a shelf that starts counting is picked up by the background manager when it is made.
IBackgroundCheckers& HubBackgroundCheckers();

}  // namespace Data
