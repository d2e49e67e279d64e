#pragma once

namespace Data {

// Registers the live user rows with the background and day-change managers: fills the slots
// the managers read when they are made, and lets the wallet's shelves add and remove
// themselves while the hub exists. Called once at start-up; until the hub is made, a shelf
// that starts counting is picked up by the background manager when it is made.
void PlugTimeAwayCheckers();

}  // namespace Data
