#include "data/DbWisdomLevel.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbWisdomLevel>& DbWisdomLevel::Binding() {
    static const platform::nrbf::RowBinding<DbWisdomLevel> binding{"DbWisdomLevel",
                                                                   "WisdomLevel",
                                                                   {{"Id", &DbWisdomLevel::Id},
                                                                    {"NeedExp", &DbWisdomLevel::NeedExp},
                                                                    {"Attack", &DbWisdomLevel::Attack},
                                                                    {"Hp", &DbWisdomLevel::Hp}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbWisdomLevel> registration;
}  // namespace

}  // namespace Data
