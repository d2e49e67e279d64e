/*
 * Maps the companion's level rows to their columns and requires their ids to run without a gap
 * from 0. Levels are gained singly, so a missing id would leave a level without stats or a cost.
 */
#include "data/DbBibleLevel.h"

#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbBibleLevel>& DbBibleLevel::Binding() {
    static const platform::nrbf::RowBinding<DbBibleLevel> binding{"DbBibleLevel",
                                                                  "BibleLevel",
                                                                  {{"Id", &DbBibleLevel::Id},
                                                                   {"Attack", &DbBibleLevel::Attack},
                                                                   {"Hp", &DbBibleLevel::Hp},
                                                                   {"SpendCount", &DbBibleLevel::SpendCount}}};
    // The binding is built on the first call and shared by later ones.
    return binding;
}

// A new player's companion is at level 0 and levels up one at a time.
std::vector<RowProblem> DbBibleLevel::CheckRows(const RowList<DbBibleLevel>& rows) { return ConsecutiveIds(rows, 0); }

DesignTable DbBibleLevelEntry() {
    return RuledTable<DbBibleLevel>();
}

}  // namespace Data
