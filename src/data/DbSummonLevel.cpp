/*
 * Binds the SummonLevel asset and checks that each summon level can be used: its odds rows exist
 * and the items it pays are known. CheckLinks walks the loaded levels and passes each to two small
 * templates, which take the other table as a type and add to one shared problem list. The odds,
 * weapon, accessory and skill tables must therefore be filled first.
 */
#include "data/DbSummonLevel.h"

#include "data/DbAccessory.h"
#include "data/DbSkill.h"
#include "data/DbSummonProbabilities.h"
#include "data/DbWeapon.h"

namespace Data {
namespace {

// Odds tables are keyed by summon level, so the level's own Id is the key to look up. The table's
// name in the message comes from its binding.
template <class Odds>
void MissingOdds(const DbSummonLevel& level, std::vector<std::string>& problems) {
    if (!Odds::Have(level.Id)) {
        problems.push_back(Odds::Binding().Schema().className + " has no row for summon level " +
                           std::to_string(level.Id));
    }
}

// A reward with a count of 0 pays nothing, so its id is not looked up. WeaponId 7 with WeaponCount
// 0 passes even if no weapon 7 exists; with a count of 1 it is reported.
template <class Item>
void MissingItem(const DbSummonLevel& level, std::int32_t id, std::int32_t count, const char* column,
                 std::vector<std::string>& problems) {
    if (count > 0 && !Item::Have(id)) {
        problems.push_back("row " + std::to_string(level.Id) + ", " + column + ": " + std::to_string(id) +
                           " is not in " + Item::Binding().Schema().className);
    }
}

}  // namespace

const platform::nrbf::RowBinding<DbSummonLevel>& DbSummonLevel::Binding() {
    static const platform::nrbf::RowBinding<DbSummonLevel> binding{
        "DbSummonLevel",
        "SummonLevel",
        {{"Id", &DbSummonLevel::Id},
         {"NeedExp", &DbSummonLevel::NeedExp},
         {"SkillNeedExp", &DbSummonLevel::SkillNeedExp},
         {"NecklaceNeedExp", &DbSummonLevel::NecklaceNeedExp},
         {"WeaponId", &DbSummonLevel::WeaponId},
         {"WeaponCount", &DbSummonLevel::WeaponCount},
         {"AccessoryId", &DbSummonLevel::AccessoryId},
         {"AccessoryCount", &DbSummonLevel::AccessoryCount},
         {"SkillId", &DbSummonLevel::SkillId},
         {"SkillCount", &DbSummonLevel::SkillCount}}};
    return binding;
}

// Every level reached reads its odds and pays its reward.
std::vector<std::string> DbSummonLevel::CheckLinks() {
    std::vector<std::string> problems;
    ForEach([&](const DbSummonLevel& level) {
        MissingOdds<DbSummonGradeProbability>(level, problems);
        MissingOdds<DbSummonSkillProbability>(level, problems);
        MissingOdds<DbSummonNecklaceProbability>(level, problems);
        MissingItem<DbWeapon>(level, level.WeaponId, level.WeaponCount, "WeaponId", problems);
        MissingItem<DbAccessory>(level, level.AccessoryId, level.AccessoryCount, "AccessoryId", problems);
        // SkillId 0 stands for growth stones, not for a skill. Without this test, a row with
        // SkillId 0 and SkillCount 5 would be looked up in DbSkill as skill 0. Weapons and
        // accessories have no such special id.
        if (level.SkillId != 0) MissingItem<DbSkill>(level, level.SkillId, level.SkillCount, "SkillId", problems);
    });
    return problems;
}

DesignTable DbSummonLevelEntry() {
    return RuledTable<DbSummonLevel>();
}

}  // namespace Data
