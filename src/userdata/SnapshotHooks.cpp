/*
 * Holds the one seam through which an implementation of ISnapshotDates is reached.
 */
#include "userdata/SnapshotHooks.h"

namespace Data {

namespace {
Utils::Seam<ISnapshotDates> g_snapshotDates("Data::SnapshotDates");
}  // namespace

Utils::Seam<ISnapshotDates>& SnapshotDates() { return g_snapshotDates; }

}  // namespace Data
