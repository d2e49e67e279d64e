/*
 * Binds the awakening prices, which are keyed by necklace grade, and reads the stone and copy
 * price of one awakening. The getters and CheckRows rely on the same layout: seven prices, the
 * first for awakening 1.
 */
#include "data/DbNecklaceAwakeningMaterial.h"

#include "data/DbNecklaceAwakening.h"
#include "data/DbNecklaceRules.h"
#include "data/DesignRules.h"
#include "data/ListItem.h"

namespace Data {

const platform::nrbf::RowBinding<DbNecklaceAwakeningMaterial>& DbNecklaceAwakeningMaterial::Binding() {
    static const platform::nrbf::RowBinding<DbNecklaceAwakeningMaterial> binding{
        "DbNecklaceAwakeningMaterial",
        "NecklaceAwakeningMaterial",
        {{"Id", &DbNecklaceAwakeningMaterial::Id},
         {"Counts", &DbNecklaceAwakeningMaterial::Counts},
         {"Stones", &DbNecklaceAwakeningMaterial::Stones}}};
    return binding;
}

std::int32_t DbNecklaceAwakeningMaterial::GetStone(std::int32_t awakening) const {
    // Awakening 1 reads index 0 and awakening 7 index 6. Widening to 64 bits before the
    // subtraction keeps even the lowest 32-bit value from overflowing.
    return ItemAt(Stones, std::int64_t{awakening} - 1, "Stones");
}

std::int32_t DbNecklaceAwakeningMaterial::GetEquipment(std::int32_t awakening) const {
    return ItemAt(Counts, std::int64_t{awakening} - 1, "Counts");
}

std::vector<RowProblem> DbNecklaceAwakeningMaterial::CheckRows(const RowList<DbNecklaceAwakeningMaterial>& rows) {
    std::vector<RowProblem> problems;
    // Seven entries, not the eight of DbNecklaceAwakening: count 0 is the starting state and has
    // no price.
    const std::size_t awakenings = DbNecklaceAwakening::kMaxAwakening;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RequireEntries(problems, i, "Counts", rows[i]->Counts.size(), awakenings, "a price for awakening 1 to 7");
        RequireEntries(problems, i, "Stones", rows[i]->Stones.size(), awakenings, "a price for awakening 1 to 7");
    }
    return problems;
}

// Necklaces of one grade share a row, so the rule asks for a row per grade in use, not per
// necklace.
std::vector<std::string> DbNecklaceAwakeningMaterial::CheckLinks() { return MissingNecklaceGrades<DbNecklaceAwakeningMaterial>(); }

DesignTable DbNecklaceAwakeningMaterialEntry() {
    return RuledTable<DbNecklaceAwakeningMaterial>();
}

}  // namespace Data
