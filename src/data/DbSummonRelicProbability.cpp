/*
 * Binds the relic grade weights and enters their table; its rules cover the grade keys alone, so
 * unlike the odds in millionths the weights need not reach a fixed total.
 */
#include "data/DbSummonRelicProbability.h"

namespace Data {

const platform::nrbf::RowBinding<DbSummonRelicProbability>& DbSummonRelicProbability::Binding() {
    static const platform::nrbf::RowBinding<DbSummonRelicProbability> binding{
        "DbSummonRelicProbability",
        "SummonRelicProbability",
        {{"Id", &DbSummonRelicProbability::Id}, {"Probability", &DbSummonRelicProbability::Probability}}};
    return binding;
}

DesignTable DbSummonRelicProbabilityEntry() {
    return RuledTable<DbSummonRelicProbability>();
}

}  // namespace Data
