/*
 * Binds the season-pass quest columns and supplies the table entry, with no row checks declared in
 * this class.
 */
#include "data/DbSeasonPassQuest.h"

#include "data/RowRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbSeasonPassQuest>& DbSeasonPassQuest::Binding() {
    // Id is the key inherited from DbModel, which is a QuestType here and not a plain number, so a
    // quest is looked up by the deed it counts.
    static const platform::nrbf::RowBinding<DbSeasonPassQuest> binding{"DbSeasonPassQuest",
                                                                       "SeasonPassQuest",
                                                                       {{"Id", &DbSeasonPassQuest::Id},
                                                                        {"Goal", &DbSeasonPassQuest::Goal},
                                                                        {"Point", &DbSeasonPassQuest::Point},
                                                                        {"NameId", &DbSeasonPassQuest::NameId}}};
    return binding;
}

DesignTable DbSeasonPassQuestEntry() {
    return RuledTable<DbSeasonPassQuest>();
}

}  // namespace Data
