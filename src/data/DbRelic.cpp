#include "data/DbRelic.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbRelic>& DbRelic::Binding() {
    static const platform::nrbf::RowBinding<DbRelic> binding{"DbRelic",
                                                             "Relic",
                                                             {{"Id", &DbRelic::Id},
                                                              {"Grade", &DbRelic::Grade},
                                                              {"NameId", &DbRelic::NameId},
                                                              {"StatType", &DbRelic::StatType},
                                                              {"Resource", &DbRelic::Resource}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbRelic> registration;
}  // namespace

}  // namespace Data
