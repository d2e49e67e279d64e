/*
 * Binds the number of items drawn per wisdom level and checks the table against the wisdom levels.
 */
#include "data/DbWisdomSummonCount.h"

#include "data/DbWisdomLevel.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbWisdomSummonCount>& DbWisdomSummonCount::Binding() {
    static const platform::nrbf::RowBinding<DbWisdomSummonCount> binding{
        "DbWisdomSummonCount",
        "WisdomSummonCount",
        {{"Id", &DbWisdomSummonCount::Id}, {"SummonCount", &DbWisdomSummonCount::SummonCount}}};
    return binding;
}

// The comparison runs one way: a level without a row is reported, a row without a level is not.
std::vector<std::string> DbWisdomSummonCount::CheckLinks() { return MissingWisdomLevels<DbWisdomSummonCount>(); }

DesignTable DbWisdomSummonCountEntry() {
    return RuledTable<DbWisdomSummonCount>();
}

}  // namespace Data
