/*
 * Binds the table of wisdom experience per offered item, whose Id is a full grade instead of a
 * plain number, and checks that the members of that enumeration have rows.
 */
#include "data/DbWisdomExp.h"

#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbWisdomExp>& DbWisdomExp::Binding() {
    static const platform::nrbf::RowBinding<DbWisdomExp> binding{
        "DbWisdomExp", "WisdomExp", {{"Id", &DbWisdomExp::Id}, {"Exp", &DbWisdomExp::Exp}}};
    return binding;
}

// Items of every full grade can be offered.
std::vector<RowProblem> DbWisdomExp::CheckRows(const RowList<DbWisdomExp>& rows) { return EveryMemberKeyed(rows); }

DesignTable DbWisdomExpEntry() {
    return RuledTable<DbWisdomExp>();
}

}  // namespace Data
