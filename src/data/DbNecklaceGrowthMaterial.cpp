#include "data/DbNecklaceGrowthMaterial.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbNecklaceGrowthMaterial>& DbNecklaceGrowthMaterial::Binding() {
    static const platform::nrbf::RowBinding<DbNecklaceGrowthMaterial> binding{
        "DbNecklaceGrowthMaterial",
        "NecklaceGrowthMaterial",
        {{"Id", &DbNecklaceGrowthMaterial::Id},
         {"Counts", &DbNecklaceGrowthMaterial::Counts},
         {"MergeCount", &DbNecklaceGrowthMaterial::MergeCount}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbNecklaceGrowthMaterial> registration;
}  // namespace

}  // namespace Data
