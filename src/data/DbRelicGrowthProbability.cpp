#include "data/DbRelicGrowthProbability.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbRelicGrowthProbability>& DbRelicGrowthProbability::Binding() {
    static const platform::nrbf::RowBinding<DbRelicGrowthProbability> binding{
        "DbRelicGrowthProbability",
        "RelicGrowthProbability",
        {{"Id", &DbRelicGrowthProbability::Id}, {"Probability", &DbRelicGrowthProbability::Probability}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbRelicGrowthProbability> registration;
}  // namespace

}  // namespace Data
