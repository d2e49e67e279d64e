/*
 * Binds the equipped stats, a grid with growth levels as rows and EquipIdx as column.
 */
#include "data/DbNecklaceEquipStat.h"

#include "data/DbNecklace.h"
#include "data/DbNecklaceRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbNecklaceEquipStat>& DbNecklaceEquipStat::Binding() {
    static const platform::nrbf::RowBinding<DbNecklaceEquipStat> binding{
        "DbNecklaceEquipStat", "NecklaceEquipStat", {{"Id", &DbNecklaceEquipStat::Id}, {"Stats", &DbNecklaceEquipStat::Stats}}};
    return binding;
}

// Stats must be longer than the highest EquipIdx in each row: an index of 3 needs at least 4
// entries.
std::vector<std::string> DbNecklaceEquipStat::CheckLinks() { return NecklaceStatGaps<DbNecklaceEquipStat>(&DbNecklace::EquipIdx, "EquipIdx"); }

DesignTable DbNecklaceEquipStatEntry() {
    return RuledTable<DbNecklaceEquipStat>();
}

}  // namespace Data
