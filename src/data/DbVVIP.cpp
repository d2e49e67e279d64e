#include "data/DbVVIP.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbVVIP>& DbVVIP::Binding() {
    static const platform::nrbf::RowBinding<DbVVIP> binding{"DbVVIP",
                                                            "VVIP",
                                                            {{"Id", &DbVVIP::Id},
                                                             {"Grade", &DbVVIP::Grade},
                                                             {"OfflineReward", &DbVVIP::OfflineReward},
                                                             {"DungeonReward", &DbVVIP::DungeonReward},
                                                             {"BookReward", &DbVVIP::BookReward},
                                                             {"Resources", &DbVVIP::Resources},
                                                             {"NextId", &DbVVIP::NextId}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbVVIP> registration;
}  // namespace

}  // namespace Data
