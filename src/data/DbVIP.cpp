#include "data/DbVIP.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbVIP>& DbVIP::Binding() {
    static const platform::nrbf::RowBinding<DbVIP> binding{"DbVIP",
                                                           "VIP",
                                                           {{"Id", &DbVIP::Id},
                                                            {"TicketCount", &DbVIP::TicketCount},
                                                            {"Grade", &DbVIP::Grade},
                                                            {"Resources", &DbVIP::Resources},
                                                            {"NextId", &DbVIP::NextId}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbVIP> registration;
}  // namespace

}  // namespace Data
