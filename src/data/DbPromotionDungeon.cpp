/*
 * Ties the promotion dungeon's fields, from spawn limits to monster strength, to their members and
 * supplies the table entry.
 */
#include "data/DbPromotionDungeon.h"

namespace Data {

const platform::nrbf::RowBinding<DbPromotionDungeon>& DbPromotionDungeon::Binding() {
    // Each name is plain text beside a member pointer. Nothing at compile time compares the two,
    // so a pair with the wrong member of the same type would still build.
    static const platform::nrbf::RowBinding<DbPromotionDungeon> binding{
        "DbPromotionDungeon",
        "PromotionDungeon",
        {{"Id", &DbPromotionDungeon::Id},
         {"StageType", &DbPromotionDungeon::StageType},
         {"MinSpawnCount", &DbPromotionDungeon::MinSpawnCount},
         {"MaxSpawnCount", &DbPromotionDungeon::MaxSpawnCount},
         {"MaxMonsterCount", &DbPromotionDungeon::MaxMonsterCount},
         {"SpawnCoolTime", &DbPromotionDungeon::SpawnCoolTime},
         {"GoalCount", &DbPromotionDungeon::GoalCount},
         {"MonsterAttack", &DbPromotionDungeon::MonsterAttack},
         {"MonsterHp", &DbPromotionDungeon::MonsterHp},
         {"Power", &DbPromotionDungeon::Power},
         {"Monsters", &DbPromotionDungeon::Monsters},
         {"Background", &DbPromotionDungeon::Background}}};
    return binding;
}

DesignTable DbPromotionDungeonEntry() {
    return RuledTable<DbPromotionDungeon>();
}

}  // namespace Data
