#include "data/DbWisdomSummonCount.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbWisdomSummonCount>& DbWisdomSummonCount::Binding() {
    static const platform::nrbf::RowBinding<DbWisdomSummonCount> binding{
        "DbWisdomSummonCount",
        "WisdomSummonCount",
        {{"Id", &DbWisdomSummonCount::Id}, {"SummonCount", &DbWisdomSummonCount::SummonCount}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbWisdomSummonCount> registration;
}  // namespace

}  // namespace Data
