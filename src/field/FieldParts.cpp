/*
 * Guards access to the three interfaces the field relies on: each accessor turns a null pointer
 * into an exception that names the part, and one shared instance holds the pointers.
 */
#include "field/FieldParts.h"

namespace Managers::Game {
namespace {

template <class Part>
Part& Required(Part* part, const char* name) {
    if (!part) throw MissingFieldPartException(name);
    return *part;
}

}  // namespace

IRunRules& FieldParts::Rules() const { return Required(rules, "IRunRules (stage and play rules)"); }
IFieldUnits& FieldParts::Units() const { return Required(units, "IFieldUnits (hero, book unit, skills, spawning)"); }
IFieldScreens& FieldParts::Screens() const { return Required(screens, "IFieldScreens (HUD, popups, music, server save)"); }

FieldParts& InstalledFieldParts() {
    static FieldParts parts;
    return parts;
}

}  // namespace Managers::Game
