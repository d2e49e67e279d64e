#pragma once

#include <functional>

#include "platform/time/DateTime.h"

namespace Data {

// The dates of the save snapshot's Info record that live rows measure their resets from. The
// snapshot points the slots at its record when it is made or loaded.
struct SnapshotHooks {
    // The Info record's levelResetDate: when the training week was last checked.
    std::function<platform::DateTime()> levelResetDate;
    std::function<void(platform::DateTime)> setLevelResetDate;
};

// The process-wide slots.
SnapshotHooks& Snapshot();

}  // namespace Data
