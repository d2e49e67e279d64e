/*
 * Binds the necklace table, groups the rows by grade after each load and checks that merging has a
 * target. The merge target is no column: it follows from the id alone, so adding or renumbering
 * necklaces has to keep the step of 5 between one grade and the next.
 */
#include "data/DbNecklace.h"

#include <algorithm>

#include "data/DbRowIndex.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbNecklace>& DbNecklace::Binding() {
    static const platform::nrbf::RowBinding<DbNecklace> binding{"DbNecklace",
                                                                "Necklace",
                                                                {{"Id", &DbNecklace::Id},
                                                                 {"NameId", &DbNecklace::NameId},
                                                                 {"Grade", &DbNecklace::Grade},
                                                                 {"EquipStat", &DbNecklace::EquipStat},
                                                                 {"Resource", &DbNecklace::Resource},
                                                                 {"PrevId", &DbNecklace::PrevId},
                                                                 {"NextId", &DbNecklace::NextId},
                                                                 {"EquipIdx", &DbNecklace::EquipIdx},
                                                                 {"OwnIdx", &DbNecklace::OwnIdx}}};
    return binding;
}

void DbNecklace::Load() {
    // The grouping below is built from the loaded rows, so this has to run first; a later load
    // rebuilds the groups too.
    DbModel::Load();
    GradeToNecklaces = GroupByGrade<DbNecklace>();
}

// Merging turns copies into the necklace whose id is 5 higher, which must be of the next grade.
std::vector<RowProblem> DbNecklace::CheckRows(const RowList<DbNecklace>& rows) {
    std::vector<RowProblem> problems = NeighboursExist(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DbNecklace& row = *rows[i];
        if (row.EquipIdx < 0) problems.push_back({i, "EquipIdx", "is below 0"});
        if (row.OwnIdx < 0) problems.push_back({i, "OwnIdx", "is below 0"});
        // Mythic ends the merging, so such a row needs no necklace 5 ids on.
        if (row.Grade == GradeType::Mythic) continue;
        // Searches the rows handed in and not the loaded table. PrevId and NextId play no part:
        // necklace 7 needs a row with id 12, wherever it stands in the list.
        const auto next = std::find_if(rows.begin(), rows.end(), [&](const DbNecklace* other) { return other->Id == row.Id + 5; });
        // Adding 1 relies on the GradeType values being consecutive in merge order.
        const auto grade = static_cast<GradeType>(static_cast<std::int32_t>(row.Grade) + 1);
        // The end test comes first, since next may be dereferenced only when a row was found. A
        // missing target and one of the wrong grade give the same message.
        if (next == rows.end() || (*next)->Grade != grade) {
            problems.push_back({i, "Id", "merges into necklace " + std::to_string(row.Id + 5) + ", which must be a " +
                                             Utils::EnumToString(grade) + " necklace"});
        }
    }
    return problems;
}

DesignTable DbNecklaceEntry() {
    return RuledTable<DbNecklace>();
}

}  // namespace Data
