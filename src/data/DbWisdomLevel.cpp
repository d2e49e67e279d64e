/*
 * Binds the wisdom level table and checks that its ids count up from 1 without a gap. Other tables
 * keyed by wisdom level are compared against these rows through MissingWisdomLevels, so a level
 * added here calls for a matching row in them.
 */
#include "data/DbWisdomLevel.h"

#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbWisdomLevel>& DbWisdomLevel::Binding() {
    // NeedExp is a 64-bit field, unlike the two bonuses; the binding takes each field's type from
    // its member pointer.
    static const platform::nrbf::RowBinding<DbWisdomLevel> binding{"DbWisdomLevel",
                                                                   "WisdomLevel",
                                                                   {{"Id", &DbWisdomLevel::Id},
                                                                    {"NeedExp", &DbWisdomLevel::NeedExp},
                                                                    {"Attack", &DbWisdomLevel::Attack},
                                                                    {"Hp", &DbWisdomLevel::Hp}}};
    return binding;
}

// A new player is at wisdom level 1, whose row gives its bonuses.
std::vector<RowProblem> DbWisdomLevel::CheckRows(const RowList<DbWisdomLevel>& rows) { return ConsecutiveIds(rows, 1); }

DesignTable DbWisdomLevelEntry() {
    return RuledTable<DbWisdomLevel>();
}

}  // namespace Data
