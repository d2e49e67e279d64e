/*
 * Binds and checks the rune rows, gives a rune's value by level and draws a random rune. Load
 * keeps the keys in table order; GetRandom picks a position and GetAtIndex turns it into a key, so
 * both depend on a finished Load.
 */
#include "data/DbAbilityRune.h"

#include "data/DbRowIndex.h"
#include "data/DesignRules.h"
#include "data/ListItem.h"
#include "engine/Random.h"

namespace Data {

const platform::nrbf::RowBinding<DbAbilityRune>& DbAbilityRune::Binding() {
    static const platform::nrbf::RowBinding<DbAbilityRune> binding{"DbAbilityRune",
                                                                   "AbilityRune",
                                                                   {{"Id", &DbAbilityRune::Id},
                                                                    {"Value", &DbAbilityRune::Value},
                                                                    {"NameId", &DbAbilityRune::NameId},
                                                                    {"Resource", &DbAbilityRune::Resource}}};
    return binding;
}

void DbAbilityRune::Load() {
    DbModel::Load();
    _keys = KeysInOrder<DbAbilityRune>();
}

std::int32_t DbAbilityRune::GetValue(std::int32_t level) const {
    // Levels count from 1 and the list from 0, so level 3 reads index 2. Level 0 is answered
    // first, as it would otherwise ask for index -1.
    return level == 0 ? 0 : ItemAt(Value, std::int64_t{level} - 1, "Value");
}

std::vector<RowProblem> DbAbilityRune::CheckRows(const RowList<DbAbilityRune>& rows) {
    return RequireRows(rows, "a reroll draws a rune from it");
}

StatType DbAbilityRune::GetRandom() { return GetAtIndex(engine::Random::Shared().Range(0, Count())); }

StatType DbAbilityRune::GetAtIndex(std::int32_t idx) { return ItemAt(_keys, idx, "AbilityRune keys"); }

DesignTable DbAbilityRuneEntry() {
    return RuledTable<DbAbilityRune>();
}

}  // namespace Data
