/*
 * Binds the option rows to their columns, checks them and draws a random option. Load caches the
 * keys of the table, and GetRandom picks a position in that cache, so a draw needs a finished
 * Load.
 */
#include "data/DbAbilityOption.h"

#include "data/DbRowIndex.h"
#include "data/DesignRules.h"
#include "data/ListItem.h"
#include "engine/Random.h"

namespace Data {

const platform::nrbf::RowBinding<DbAbilityOption>& DbAbilityOption::Binding() {
    static const platform::nrbf::RowBinding<DbAbilityOption> binding{
        "DbAbilityOption", "AbilityOption", {{"Id", &DbAbilityOption::Id}, {"Value", &DbAbilityOption::Value}}};
    return binding;
}

void DbAbilityOption::Load() {
    DbModel::Load();
    _keys = KeysInOrder<DbAbilityOption>();
}

// A slot can roll any option at any grade.
std::vector<RowProblem> DbAbilityOption::CheckRows(const RowList<DbAbilityOption>& rows) {
    std::vector<RowProblem> problems = RequireRows(rows, "a reroll draws an option from it");
    // Counted from the enum, so a grade added there raises what each row is checked for.
    const std::size_t grades = Utils::EnumMembers<GradeType>().size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RequireEntries(problems, i, "Value", rows[i]->Value.size(), grades, "one per grade");
    }
    return problems;
}

StatType DbAbilityOption::GetRandom() {
    // The upper end is exclusive: with 5 rows the draw is 0 to 4, each a position in _keys.
    return ItemAt(_keys, engine::Random::Shared().Range(0, Count()), "AbilityOption keys");
}

DesignTable DbAbilityOptionEntry() {
    return RuledTable<DbAbilityOption>();
}

}  // namespace Data
