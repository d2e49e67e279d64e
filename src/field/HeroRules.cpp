/*
 * Holds the one shared seam through which the hero's rules are reached.
 */
#include "field/HeroRules.h"

namespace Fight {
namespace {
Utils::Seam<IHeroRules> g_heroRules("Fight::HeroRules");
}  // namespace

Utils::Seam<IHeroRules>& HeroRules() { return g_heroRules; }

}  // namespace Fight
