#pragma once

#include "userdata/WalletHooks.h"

namespace Data {

// Registers the live user rows with the background and day-change managers: fills the slots
// the managers read when they are made. Called once at start-up.
void PlugTimeAwayCheckers();

// The background manager of the hub, while the hub exists, for the wallet's shelves; until the
// hub is made, a shelf that starts counting is picked up by the background manager when it is made.
IBackgroundCheckers& HubBackgroundCheckers();

}  // namespace Data
