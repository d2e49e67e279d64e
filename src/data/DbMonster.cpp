/*
 * Binds the monster table, offers a lookup for ids that must exist, and supplies the table's
 * checks. Of builds on Get but throws where Get returns null, so callers can use the reference at
 * once. CheckRows looks within the table's own rows, while CheckLinks looks from the promotion
 * dungeon's rows into this table.
 */
#include "data/DbMonster.h"

#include <stdexcept>

#include "data/DbPromotionDungeon.h"
#include "data/SoundColumns.h"
#include "data/StageRow.h"

namespace Data {

const platform::nrbf::RowBinding<DbMonster>& DbMonster::Binding() {
    static const platform::nrbf::RowBinding<DbMonster> binding{"DbMonster",
                                                               "Monster",
                                                               {{"Id", &DbMonster::Id},
                                                                {"AttackRange", &DbMonster::AttackRange},
                                                                {"Resource", &DbMonster::Resource},
                                                                {"NameId", &DbMonster::NameId},
                                                                {"Sound", &DbMonster::Sound}}};
    return binding;
}

const DbMonster& DbMonster::Of(std::int32_t id) {
    const DbMonster* monster = Get(id);
    if (!monster) throw std::out_of_range("DbMonster has no row " + std::to_string(id));
    // This is the table's own row, not a copy.
    return *monster;
}

std::vector<RowProblem> DbMonster::CheckRows(const RowList<DbMonster>& rows) {
    // Id 32 is fixed in the class, so the table has to keep that row whatever else changes in it.
    return RequireKey(rows, kTrainingTarget, "the training ground spawns");
}

// The promotion trial loads before the monsters, so its monsters are checked here.
std::vector<std::string> DbMonster::CheckLinks() { return MissingMonsters<DbPromotionDungeon>(); }

DesignTable DbMonsterEntry() {
    return RuledTable<DbMonster>();
}

}  // namespace Data
