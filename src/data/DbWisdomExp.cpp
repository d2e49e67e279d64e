#include "data/DbWisdomExp.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbWisdomExp>& DbWisdomExp::Binding() {
    static const platform::nrbf::RowBinding<DbWisdomExp> binding{
        "DbWisdomExp", "WisdomExp", {{"Id", &DbWisdomExp::Id}, {"Exp", &DbWisdomExp::Exp}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbWisdomExp> registration;
}  // namespace

}  // namespace Data
