#include "data/DbQuest.h"

#include "data/RowRules.h"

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

DesignTable DbQuestEntry() {
    return RuledTable<DbQuest>();
}

}  // namespace Data
