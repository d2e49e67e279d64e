/*
 * Binds the VIP benefit table's columns to its row fields and checks that the grades link up
 * through NextId. DbVIPEntry makes the table's entry from the class.
 */
#include "data/DbVIP.h"

#include "data/DesignRules.h"
#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbVIP>& DbVIP::Binding() {
    static const platform::nrbf::RowBinding<DbVIP> binding{"DbVIP",
                                                           "VIP",
                                                           {{"Id", &DbVIP::Id},
                                                            {"TicketCount", &DbVIP::TicketCount},
                                                            {"Grade", &DbVIP::Grade},
                                                            {"Resources", &DbVIP::Resources},
                                                            {"NextId", &DbVIP::NextId}}};
    return binding;
}

// ChainEnds gets the link field as a member pointer, with the column name passed beside it as
// text; the two must be changed together.
std::vector<RowProblem> DbVIP::CheckRows(const RowList<DbVIP>& rows) { return ChainEnds<DbVIP>(rows, &DbVIP::NextId, "NextId"); }

DesignTable DbVIPEntry() {
    return RuledTable<DbVIP>();
}

}  // namespace Data
