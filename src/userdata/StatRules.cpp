/*
 * Holds the one seam through which an IStatRules implementation is reached.
 */
#include "userdata/StatRules.h"

namespace Data {
namespace {
Utils::Seam<IStatRules> g_statRules("Data::StatRules");
}  // namespace

Utils::Seam<IStatRules>& StatRules() { return g_statRules; }

}  // namespace Data
