/*
 * Resolves a stored table and id through whichever localisation service is current.
 */
#include "engine/localization/LocalizedString.h"

namespace engine {

StringLookup LocalizedString::Lookup() const {
    if (IsEmpty() || !Localization::HasCurrent()) return {LookupStatus::Failed, {}};
    return Localization::Current().GetString(table_, id_);
}

}  // namespace engine
