#include "data/DbProfile.h"

#include <stdexcept>

#include "data/DesignRules.h"

namespace Data {
namespace {
Utils::Seam<const ICostumeOwnership> g_costumeOwnership("DbProfile::CostumeOwnership");
}  // namespace

const platform::nrbf::RowBinding<DbProfile>& DbProfile::Binding() {
    static const platform::nrbf::RowBinding<DbProfile> binding{"DbProfile",
                                                               "Profile",
                                                               {{"Id", &DbProfile::Id},
                                                                {"Condition", &DbProfile::Condition},
                                                                {"Goal", &DbProfile::Goal},
                                                                {"Resource", &DbProfile::Resource}}};
    return binding;
}

Utils::Seam<const ICostumeOwnership>& DbProfile::CostumeOwnership() { return g_costumeOwnership; }

bool DbProfile::IsConditionPassed() const {
    switch (Condition) {
        case ProfileConditionType::None: return true;
        case ProfileConditionType::Costume:
            return CostumeOwnership().Call(&ICostumeOwnership::HaveCostume, Goal);
    }
    throw std::runtime_error(Utils::EnumToString(Condition) + " is not defined profile condition");
}

std::vector<RowProblem> DbProfile::CheckRows(const RowList<DbProfile>& rows) {
    return RequireKey(rows, 1, "every player without a picture is given");
}

DesignTable DbProfileEntry() {
    return RuledTable<DbProfile>();
}

}  // namespace Data
