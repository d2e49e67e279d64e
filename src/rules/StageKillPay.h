#pragma once

#include "rules/PlayController.h"

namespace Controller {

// Pays one ladder kill in the game's order: gold, weapon and accessory growth stones of the
// current stage, experience, then a weapon drop and an accessory drop; answers what each paid.
KillPaid PayStageKill();

}  // namespace Controller
