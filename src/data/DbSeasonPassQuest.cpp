#include "data/DbSeasonPassQuest.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbSeasonPassQuest>& DbSeasonPassQuest::Binding() {
    static const platform::nrbf::RowBinding<DbSeasonPassQuest> binding{"DbSeasonPassQuest",
                                                                       "SeasonPassQuest",
                                                                       {{"Id", &DbSeasonPassQuest::Id},
                                                                        {"Goal", &DbSeasonPassQuest::Goal},
                                                                        {"Point", &DbSeasonPassQuest::Point},
                                                                        {"NameId", &DbSeasonPassQuest::NameId}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbSeasonPassQuest> registration;
}  // namespace

}  // namespace Data
