#include "data/DbNecklaceAwakening.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbNecklaceAwakening>& DbNecklaceAwakening::Binding() {
    static const platform::nrbf::RowBinding<DbNecklaceAwakening> binding{
        "DbNecklaceAwakening",
        "NecklaceAwakening",
        {{"Id", &DbNecklaceAwakening::Id},
         {"Levels", &DbNecklaceAwakening::Levels},
         {"Options", &DbNecklaceAwakening::Options},
         {"Stats", &DbNecklaceAwakening::Stats}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbNecklaceAwakening> registration;
}  // namespace

}  // namespace Data
