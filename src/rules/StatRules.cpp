/*
 * Hands out the rule parts that the final stats depend on, from one process-wide set of plain
 * pointers. The start-up must fill them through Installed() before a getter is used, since Need
 * turns a null pointer into a std::logic_error naming the part.
 */
#include "rules/StatRules.h"

#include <stdexcept>
#include <string>

namespace Controller {
namespace {

template <class T>
T& Need(T* part, const char* name) {
    if (!part) throw std::logic_error(std::string(name) + " is not installed for the final stats");
    return *part;
}

}  // namespace

StatRules& StatRules::Installed() {
    static StatRules rules;
    return rules;
}

const IBoughtStats& StatRules::BoughtStats() { return Need(Installed().boughtStats, "IBoughtStats"); }
const IFeatureLocks& StatRules::FeatureLocks() { return Need(Installed().featureLocks, "IFeatureLocks"); }
const IAbilityPresets& StatRules::AbilityPresets() { return Need(Installed().abilityPresets, "IAbilityPresets"); }
IPowerToast& StatRules::PowerToast() { return Need(Installed().powerToast, "IPowerToast"); }

}  // namespace Controller
