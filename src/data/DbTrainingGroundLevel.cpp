/*
 * Turns a total damage into a training level and supplies the stage answers that need more than a
 * constant. The level lookup leans on two properties that CheckRows tests: ids that run 1, 2, 3
 * and damage that rises from row to row.
 */
#include "data/DbTrainingGroundLevel.h"

#include <stdexcept>

#include "data/DbMonster.h"

namespace Data {

const platform::nrbf::RowBinding<DbTrainingGroundLevel>& DbTrainingGroundLevel::Binding() {
    static const platform::nrbf::RowBinding<DbTrainingGroundLevel> binding{
        "DbTrainingGroundLevel",
        "TrainingGroundLevel",
        {{"Id", &DbTrainingGroundLevel::Id},
         {"Damage", &DbTrainingGroundLevel::Damage},
         {"Background", &DbTrainingGroundLevel::Background}}};
    return binding;
}

std::int32_t DbTrainingGroundLevel::GetLevelOfDamage(const platform::BigInteger& damage) {
    // The comparison is strict, so damage equal to a row's own reaches that level. With rows at
    // 100, 200 and 300, a total of 200 finds row 3 and gives 2, while 50 finds row 1 and gives 0.
    const DbTrainingGroundLevel* above = Get([&](const DbTrainingGroundLevel& row) { return row.Damage > damage; });
    if (above) return above->Id - 1;
    // No row lies above the damage, so the last level is reached; the row count serves as its id
    // because ids start at 1 without gaps. An empty table ends in the exception below.
    const DbTrainingGroundLevel* last = Get(Count());
    if (!last)
        throw std::out_of_range("DbTrainingGroundLevel has no row " + std::to_string(Count()) + " for its last level");
    return last->Id;
}

const DbMonster& DbTrainingGroundLevel::GetRandomMonster() const { return DbMonster::Of(DbMonster::kTrainingTarget); }

platform::BigInteger DbTrainingGroundLevel::GetPower() const {
    throw std::logic_error("GetPower of DbTrainingGroundLevel is not implemented");
}

std::string DbTrainingGroundLevel::GetBossResource() const { return GetRandomMonster().Resource; }

std::vector<RowProblem> DbTrainingGroundLevel::CheckRows(const RowList<DbTrainingGroundLevel>& rows) {
    std::vector<RowProblem> problems = ConsecutiveIds(rows, 1);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Equal damage is refused too: with two rows at 100, a total of 100 would skip the first
        // of them.
        if (rows[i]->Damage <= rows[i - 1]->Damage) {
            problems.push_back({i, "Damage",
                                rows[i]->Damage.ToString() + " does not rise above the level before (" +
                                    rows[i - 1]->Damage.ToString() + ")"});
        }
    }
    return problems;
}

DesignTable DbTrainingGroundLevelEntry() {
    return RuledTable<DbTrainingGroundLevel>();
}

}  // namespace Data
