/*
 * Reads the profile pictures and tells whether a picture's unlock condition is met. Ownership of a
 * costume is asked through a callback, so this table needs no knowledge of where costumes are
 * kept.
 */
#include "data/DbProfile.h"

#include <stdexcept>

#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbProfile>& DbProfile::Binding() {
    static const platform::nrbf::RowBinding<DbProfile> binding{"DbProfile",
                                                               "Profile",
                                                               {{"Id", &DbProfile::Id},
                                                                {"Condition", &DbProfile::Condition},
                                                                {"Goal", &DbProfile::Goal},
                                                                {"Resource", &DbProfile::Resource}}};
    return binding;
}

void DbProfile::SetCostumeOwnership(CostumeOwnership haveCostume) { haveCostume_ = std::move(haveCostume); }

bool DbProfile::IsConditionPassed() const {
    switch (Condition) {
        case ProfileConditionType::None: return true;
        case ProfileConditionType::Costume:
            // Only a Costume row needs the callback; a row with condition None passes without it.
            if (!haveCostume_) throw std::logic_error("DbProfile: no costume ownership is set");
            return haveCostume_(Goal);
    }
    // Reached by a condition with no case above, so a new kind needs its own case before rows use
    // it.
    throw std::runtime_error(Utils::EnumToString(Condition) + " is not defined profile condition");
}

std::vector<RowProblem> DbProfile::CheckRows(const RowList<DbProfile>& rows) {
    // Picture 1 must exist because it is the default.
    return RequireKey(rows, 1, "every player without a picture is given");
}

DesignTable DbProfileEntry() {
    return RuledTable<DbProfile>();
}

}  // namespace Data
