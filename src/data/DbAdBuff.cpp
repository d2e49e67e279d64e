/*
 * Maps the advertisement buff table onto its rows and requires a row for each buff kind. Nothing
 * is derived after loading: the class has no Load of its own, and its fields keep the stored
 * values.
 */
#include "data/DbAdBuff.h"

#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbAdBuff>& DbAdBuff::Binding() {
    // One binding serves all callers, who receive a reference to it; being a local static, it
    // lives until the program ends.
    static const platform::nrbf::RowBinding<DbAdBuff> binding{"DbAdBuff",
                                                              "AdBuff",
                                                              {{"Id", &DbAdBuff::Id},
                                                               {"BuffType", &DbAdBuff::BuffType},
                                                               {"NameId", &DbAdBuff::NameId},
                                                               {"Buff", &DbAdBuff::Buff},
                                                               {"Duration", &DbAdBuff::Duration},
                                                               {"LimitPerDay", &DbAdBuff::LimitPerDay},
                                                               {"DescriptionId", &DbAdBuff::DescriptionId},
                                                               {"Resource", &DbAdBuff::Resource},
                                                               {"MainResource", &DbAdBuff::MainResource},
                                                               {"RewardResource", &DbAdBuff::RewardResource}}};
    return binding;
}

// Rows are keyed by AdBuffType, so a kind added to the enum needs its row in the table too.
std::vector<RowProblem> DbAdBuff::CheckRows(const RowList<DbAdBuff>& rows) { return EveryMemberKeyed(rows); }

DesignTable DbAdBuffEntry() {
    return RuledTable<DbAdBuff>();
}

}  // namespace Data
