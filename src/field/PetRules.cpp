/*
 * Holds the seam through which pet code reaches its rules.
 */
#include "field/PetRules.h"

namespace Fight {
namespace {
Utils::Seam<IPetRules> g_petRules("Fight::PetRules");
}  // namespace

Utils::Seam<IPetRules>& PetRules() { return g_petRules; }

}  // namespace Fight
