/*
 * Fills the guide quests and checks the chain they form. Load turns the bound text column
 * QuestRewards into Rewards, which is no column of its own. CheckRows makes sure that the chain
 * has its starting row and that each step to a next guide quest lands on one.
 */
#include "data/DbGuideQuest.h"

#include "data/DbRewardList.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbGuideQuest>& DbGuideQuest::Binding() {
    using Row = DbGuideQuest;
    static const platform::nrbf::RowBinding<Row> binding{"DbGuideQuest",
                                                         "GuideQuest",
                                                         {{"Id", &Row::Id},
                                                          {"ToDo", &Row::ToDo},
                                                          {"NameId", &Row::NameId},
                                                          {"Goal", &Row::Goal},
                                                          {"EffectId", &Row::EffectId},
                                                          {"GoTo", &Row::GoTo},
                                                          {"QuestRewards", &Row::QuestRewards}}};
    return binding;
}

void DbGuideQuest::Load() {
    // The base load comes first, since ForEach can only parse rows that are already in the table.
    DbModel::Load();
    ForEach([](DbGuideQuest& row) { row.Rewards = ParseRewards(row.QuestRewards); });
}

// A new player starts on the first guide quest, and a guide quest that goes on goes to the next id.
std::vector<RowProblem> DbGuideQuest::CheckRows(const RowList<DbGuideQuest>& rows) {
    std::vector<RowProblem> problems = RequireKey(rows, kFirstId, "a new player starts on");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With GoTo at -1, row 10004 needs a row 10005, so the guide quest with the highest id
        // must name a main quest instead; that id is not looked up here.
        if (rows[i]->GoTo == kNextGuide && !HasKey(rows, rows[i]->Id + 1)) {
            problems.push_back({i, "GoTo", "goes on to guide quest " + std::to_string(rows[i]->Id + 1) + ", which is missing"});
        }
    }
    return problems;
}

DesignTable DbGuideQuestEntry() {
    return RuledTable<DbGuideQuest>({{"QuestRewards", RewardText}});
}

}  // namespace Data
