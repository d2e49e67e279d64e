#include "data/DbNecklaceAwakeningMaterial.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbNecklaceAwakeningMaterial>& DbNecklaceAwakeningMaterial::Binding() {
    static const platform::nrbf::RowBinding<DbNecklaceAwakeningMaterial> binding{
        "DbNecklaceAwakeningMaterial",
        "NecklaceAwakeningMaterial",
        {{"Id", &DbNecklaceAwakeningMaterial::Id},
         {"Counts", &DbNecklaceAwakeningMaterial::Counts},
         {"Stones", &DbNecklaceAwakeningMaterial::Stones}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbNecklaceAwakeningMaterial> registration;
}  // namespace

}  // namespace Data
