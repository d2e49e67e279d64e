/*
 * Holds the process-wide seam that the display info asks for the nickname.
 */
#include "userdata/ProfileHooks.h"

namespace Data {

namespace {
Utils::Seam<const IProfileNames> g_profileNames("Data::ProfileNames");
}  // namespace

Utils::Seam<const IProfileNames>& ProfileNames() { return g_profileNames; }

}  // namespace Data
