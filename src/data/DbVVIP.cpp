/*
 * Binds the VVIP benefit table, with its three reward bonuses, to the row fields and checks the
 * chain of grades formed by NextId.
 */
#include "data/DbVVIP.h"

#include "data/DesignRules.h"
#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbVVIP>& DbVVIP::Binding() {
    // The texts are column names and the member pointers say which field receives the value, so
    // renaming a field leaves the column name as it is.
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

// The explicit template argument names the row type, and the member pointer picks the field that
// holds the link.
std::vector<RowProblem> DbVVIP::CheckRows(const RowList<DbVVIP>& rows) { return ChainEnds<DbVVIP>(rows, &DbVVIP::NextId, "NextId"); }

DesignTable DbVVIPEntry() {
    return RuledTable<DbVVIP>();
}

}  // namespace Data
