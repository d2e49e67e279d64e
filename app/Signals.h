#pragma once

namespace Game {

// From now on SIGTERM, SIGINT and SIGHUP only ask the frame loop to stop, so that the game ends
// through its normal exit and saves what it saves there.
void StopOnSignals();

// The signal that asked to stop, or 0.
int StopSignal();

}  // namespace Game
