#include "data/DbQuest.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbQuest>& DbQuest::Binding() {
    static const platform::nrbf::RowBinding<DbQuest> binding{"DbQuest",
                                                             "Quest",
                                                             {{"Id", &DbQuest::Id},
                                                              {"Cycle", &DbQuest::Cycle},
                                                              {"NameId", &DbQuest::NameId},
                                                              {"Goal", &DbQuest::Goal},
                                                              {"Reward", &DbQuest::Reward},
                                                              {"RewardCount", &DbQuest::RewardCount},
                                                              {"ToDo", &DbQuest::ToDo}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbQuest> registration;
}  // namespace

}  // namespace Data
