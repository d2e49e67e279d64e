/*
 * Binds the columns of the super-VIP grades and sets the rules for two of them: CheckRows follows
 * the NextId links from row to row, and the table entry ties a text rule to Rewards.
 */
#include "data/DbSVIP.h"

#include "data/DesignRules.h"
#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbSVIP>& DbSVIP::Binding() {
    static const platform::nrbf::RowBinding<DbSVIP> binding{"DbSVIP",
                                                            "SVIP",
                                                            {{"Id", &DbSVIP::Id},
                                                             {"Grade", &DbSVIP::Grade},
                                                             {"Rewards", &DbSVIP::Rewards},
                                                             {"TicketsCounts", &DbSVIP::TicketsCounts},
                                                             {"Gold", &DbSVIP::Gold},
                                                             {"Exp", &DbSVIP::Exp},
                                                             {"Resources", &DbSVIP::Resources},
                                                             {"NextId", &DbSVIP::NextId}}};
    return binding;
}

std::vector<RowProblem> DbSVIP::CheckRows(const RowList<DbSVIP>& rows) { return ChainEnds<DbSVIP>(rows, &DbSVIP::NextId, "NextId"); }

DesignTable DbSVIPEntry() {
    // Rewards stays a list of strings in the row and is not turned into DbReward lines here, so
    // the column rule is what holds those texts to the reward form.
    return RuledTable<DbSVIP>({{"Rewards", RewardText}});
}

}  // namespace Data
