#include "userdata/SnapshotHooks.h"

namespace Data {

SnapshotHooks& Snapshot() {
    static SnapshotHooks hooks;
    return hooks;
}

}  // namespace Data
