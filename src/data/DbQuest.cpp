/*
 * Binds the quest columns to DbQuest members, reports goals that are not positive and supplies the
 * quest table's DesignTable entry.
 */
#include "data/DbQuest.h"

#include "data/RowRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbQuest>& DbQuest::Binding() {
    // Built on the first call and shared by later ones. Each column name is paired with one
    // member, so a renamed column or field has to be changed here too.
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

std::vector<RowProblem> DbQuest::CheckRows(const RowList<DbQuest>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A goal of 1 passes, while 0 and -5 are reported. The problem carries the row's position
        // in the list, not its Id.
        if (rows[i]->Goal <= 0) problems.push_back({i, "Goal", "a quest needs a goal above 0"});
    }
    return problems;
}

DesignTable DbQuestEntry() {
    return RuledTable<DbQuest>();
}

}  // namespace Data
