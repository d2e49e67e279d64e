/*
 * Holds the one seam through which field units reach the stage rules, and turns a missing stage
 * row into an exception.
 */
#include "field/UnitRules.h"

#include <stdexcept>

namespace Fight {
namespace {

Utils::Seam<IUnitRules> g_unitRules("Fight::UnitRules");

}  // namespace

Utils::Seam<IUnitRules>& UnitRules() { return g_unitRules; }

const Data::IDbStage& CurrentStage() {
    const Data::IDbStage* row = UnitRules().Call(&IUnitRules::StageRow);
    if (!row) throw std::logic_error("the battle field has no stage row");
    return *row;
}

}  // namespace Fight
