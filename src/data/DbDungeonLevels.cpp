/*
 * Gives each dungeon level table its column binding and its table entry. Six of the tables take
 * their column list from the MakeBinding of their template base, and the pet dungeon spells out
 * its own. In those six the loaded monster values are factors until Load scales them: a factor of
 * 15000 on a stage attack of 2000 becomes 3000. The awakening levels also check their reward table
 * from here.
 */
#include "data/DbDungeonLevels.h"

#include "data/DbDungeonRewards.h"

namespace Data {

const platform::nrbf::RowBinding<DbAwakeningDungeonLevel>& DbAwakeningDungeonLevel::Binding() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid; the language makes this first construction thread-safe.
    static const auto binding = MakeBinding("DbAwakeningDungeonLevel", "AwakeningDungeonLevel");
    return binding;
}

const platform::nrbf::RowBinding<DbSkillGrowthDungeonLevel>& DbSkillGrowthDungeonLevel::Binding() {
    static const auto binding = MakeBinding("DbSkillGrowthDungeonLevel", "SkillGrowthDungeonLevel");
    return binding;
}

const platform::nrbf::RowBinding<DbUnlimitedGroundLevel>& DbUnlimitedGroundLevel::Binding() {
    static const auto binding = MakeBinding("DbUnlimitedGroundLevel", "UnlimitedGroundLevel");
    return binding;
}

const platform::nrbf::RowBinding<DbGuildDungeonLevel>& DbGuildDungeonLevel::Binding() {
    static const auto binding = MakeBinding("DbGuildDungeonLevel", "GuildDungeonLevel");
    return binding;
}

const platform::nrbf::RowBinding<DbWeaponGrowthDungeonLevel>& DbWeaponGrowthDungeonLevel::Binding() {
    // This MakeBinding is the one of GrowthDungeonLevel: it binds a single SpawnCount where the
    // ranged tables bind MinSpawnCount and MaxSpawnCount.
    static const auto binding = MakeBinding("DbWeaponGrowthDungeonLevel", "WeaponGrowthDungeonLevel");
    return binding;
}

const platform::nrbf::RowBinding<DbAccessoryGrowthDungeonLevel>& DbAccessoryGrowthDungeonLevel::Binding() {
    static const auto binding = MakeBinding("DbAccessoryGrowthDungeonLevel", "AccessoryGrowthDungeonLevel");
    return binding;
}

// Hides the CheckLinks of ScaledDungeonLevel instead of adding to it, so the monster check has to
// be repeated here or it would be lost for this table.
std::vector<std::string> DbAwakeningDungeonLevel::CheckLinks() {
    std::vector<std::string> problems = MissingMonsters<DbAwakeningDungeonLevel>();
    // The reward class names void as its levels and so has no CheckLinks of its own for this
    // pairing. The rewards header includes the levels header, so the check needs a place like
    // this, where both types are complete.
    Append(problems, LevelsWithoutReward<DbAwakeningDungeonLevel, DbAwakeningDungeonReward>());
    return problems;
}

const platform::nrbf::RowBinding<DbPetDungeonLevel>& DbPetDungeonLevel::Binding() {
    // Has no Stage column, because these rows are not scaled from a ladder stage. The class does
    // not derive from RangedDungeonLevel, so a column added to that MakeBinding does not appear
    // here.
    static const platform::nrbf::RowBinding<DbPetDungeonLevel> binding{
        "DbPetDungeonLevel",
        "PetDungeonLevel",
        {{"Id", &DbPetDungeonLevel::Id},
         {"StageType", &DbPetDungeonLevel::StageType},
         {"MinSpawnCount", &DbPetDungeonLevel::MinSpawnCount},
         {"MaxSpawnCount", &DbPetDungeonLevel::MaxSpawnCount},
         {"MaxMonsterCount", &DbPetDungeonLevel::MaxMonsterCount},
         {"SpawnCoolTime", &DbPetDungeonLevel::SpawnCoolTime},
         {"GoalCount", &DbPetDungeonLevel::GoalCount},
         {"MonsterAttack", &DbPetDungeonLevel::MonsterAttack},
         {"MonsterHp", &DbPetDungeonLevel::MonsterHp},
         {"Power", &DbPetDungeonLevel::Power},
         {"Monsters", &DbPetDungeonLevel::Monsters},
         {"Background", &DbPetDungeonLevel::Background}}};
    return binding;
}

DesignTable DbAwakeningDungeonLevelEntry() {
    return RuledTable<DbAwakeningDungeonLevel>();
}

DesignTable DbSkillGrowthDungeonLevelEntry() {
    return RuledTable<DbSkillGrowthDungeonLevel>();
}

DesignTable DbUnlimitedGroundLevelEntry() {
    return RuledTable<DbUnlimitedGroundLevel>();
}

DesignTable DbGuildDungeonLevelEntry() {
    return RuledTable<DbGuildDungeonLevel>();
}

DesignTable DbWeaponGrowthDungeonLevelEntry() {
    return RuledTable<DbWeaponGrowthDungeonLevel>();
}

DesignTable DbAccessoryGrowthDungeonLevelEntry() {
    return RuledTable<DbAccessoryGrowthDungeonLevel>();
}

DesignTable DbPetDungeonLevelEntry() {
    return RuledTable<DbPetDungeonLevel>();
}

}  // namespace Data
