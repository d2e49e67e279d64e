#include "data/TableLoad.h"

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "data/DbAbilityOption.h"
#include "data/DbAbilityOptionSummon.h"
#include "data/DbAbilityRune.h"
#include "data/DbAccessory.h"
#include "data/DbAdBuff.h"
#include "data/DbAttendEvent.h"
#include "data/DbAttendEventReward.h"
#include "data/DbAwakeningMaterial.h"
#include "data/DbBibleLevel.h"
#include "data/DbBook.h"
#include "data/DbCharacterLevel.h"
#include "data/DbCost.h"
#include "data/DbCostume.h"
#include "data/DbCostumePass.h"
#include "data/DbCoupon.h"
#include "data/DbCurrency.h"
#include "data/DbDropEvent.h"
#include "data/DbDropEventShop.h"
#include "data/DbDungeonLevels.h"
#include "data/DbDungeonMeta.h"
#include "data/DbDungeonRewards.h"
#include "data/DbForbidden.h"
#include "data/DbGoldStat.h"
#include "data/DbGrade.h"
#include "data/DbGrowthMaterial.h"
#include "data/DbGuideQuest.h"
#include "data/DbInAppShop.h"
#include "data/DbInGameShop.h"
#include "data/DbItemAwakenings.h"
#include "data/DbLevelPass.h"
#include "data/DbLevelPoint.h"
#include "data/DbLock.h"
#include "data/DbMainQuest.h"
#include "data/DbMonster.h"
#include "data/DbNecklace.h"
#include "data/DbNecklaceAwakening.h"
#include "data/DbNecklaceAwakeningMaterial.h"
#include "data/DbNecklaceEquipStat.h"
#include "data/DbNecklaceGrowthMaterial.h"
#include "data/DbNecklaceOwnStat.h"
#include "data/DbPassShop.h"
#include "data/DbPet.h"
#include "data/DbPetAwakening.h"
#include "data/DbPetAwakeningMaterial.h"
#include "data/DbPetDungeonReward.h"
#include "data/DbPetGrowthMaterial.h"
#include "data/DbPetSyncRate.h"
#include "data/DbPlay.h"
#include "data/DbProfile.h"
#include "data/DbPromotion.h"
#include "data/DbPromotionDungeon.h"
#include "data/DbQuest.h"
#include "data/DbRandomScript.h"
#include "data/DbRelic.h"
#include "data/DbRelicGrowthProbability.h"
#include "data/DbRelicLevel.h"
#include "data/DbSVIP.h"
#include "data/DbScenario.h"
#include "data/DbScenarioScript.h"
#include "data/DbSeasonPass.h"
#include "data/DbSeasonPassQuest.h"
#include "data/DbSeasonPassReward.h"
#include "data/DbSkill.h"
#include "data/DbSoulPass.h"
#include "data/DbSoulPassShop.h"
#include "data/DbStageBase.h"
#include "data/DbStageLevel.h"
#include "data/DbStagePass.h"
#include "data/DbStageReward.h"
#include "data/DbStat.h"
#include "data/DbStatLevels.h"
#include "data/DbSummonLevel.h"
#include "data/DbSummonNumberProbability.h"
#include "data/DbSummonProbabilities.h"
#include "data/DbSummonProduct.h"
#include "data/DbSummonRelicProbability.h"
#include "data/DbTitle.h"
#include "data/DbTrainingGroundLevel.h"
#include "data/DbVIP.h"
#include "data/DbVIPGrade.h"
#include "data/DbVVIP.h"
#include "data/DbWeapon.h"
#include "data/DbWisdomCollection.h"
#include "data/DbWisdomExp.h"
#include "data/DbWisdomLevel.h"
#include "data/DbWisdomSummonCount.h"
#include "data/DbWisdomSummonProbability.h"
#include "data/RowRules.h"
#include "engine/Assets.h"

namespace Data {
namespace {

// The folder under the asset root that holds the game's text tables, one folder per locale.
constexpr const char* kStringsFolder = "strings";

template <class T>
void LoadTable() {
    T().Load();
}

// Readers look these rows up by member and use them unchecked, so a missing one would fail later,
// far from its cause.
template <class T>
std::vector<std::string> EveryMemberHasRow() {
    using Key = std::remove_cvref_t<decltype(std::declval<T&>().Id)>;
    std::vector<std::string> problems;
    for (const auto& member : Utils::EnumMembers<Key>()) {
        if (!T::Have(member.value)) {
            problems.push_back("no row for " + EnumTypeName<Key>() + " " + std::string(member.name));
        }
    }
    return problems;
}

template <class T>
DesignTable Entry(std::vector<std::string> (*check)() = nullptr) {
    return {T::Binding().Schema().className, &LoadTable<T>, check, &TextIdsOf<T>};
}

// A table with its design rules and links, if it has any.
template <class T>
DesignTable Checked() {
    return Entry<T>(&CheckTable<T>);
}

// A table keyed by an enumeration whose every member the game reads.
template <class T>
DesignTable EveryMemberEntry() {
    return Entry<T>(&EveryMemberHasRow<T>);
}

// The login's order. DbStageLevel comes after DbMonster and before the dungeon levels scaled from
// it; a table whose links name another table's rows comes after that table.
const std::vector<DesignTable>& Tables() {
    static const std::vector<DesignTable> tables{
        Checked<DbForbidden>(),
        Checked<DbGoldStat>(),
        Checked<DbAttackLevel>(),
        Checked<DbCharacterLevel>(),
        Checked<DbCriticalAttackBonusLevel>(),
        Checked<DbCriticalProbabilityLevel>(),
        Checked<DbHpLevel>(),
        Checked<DbLevelPoint>(),
        Checked<DbAttackBonusLevel>(),
        Checked<DbHpBonusLevel>(),
        Checked<DbBossAttackBonusLevel>(),
        EveryMemberEntry<DbCost>(),
        EveryMemberEntry<DbCurrency>(),
        Checked<DbDungeonMeta>(),
        EveryMemberEntry<DbGrade>(),
        EveryMemberEntry<DbLock>(),
        Checked<DbPlay>(),
        EveryMemberEntry<DbStat>(),
        Checked<DbAccessory>(),
        Checked<DbAccessoryAwakening>(),
        Checked<DbAwakeningMaterial>(),
        Checked<DbGrowthMaterial>(),
        Checked<DbSkill>(),
        Checked<DbSkillAwakening>(),
        Checked<DbWeapon>(),
        Checked<DbWeaponAwakening>(),
        Checked<DbNecklace>(),
        Checked<DbNecklaceAwakening>(),
        Checked<DbNecklaceAwakeningMaterial>(),
        Checked<DbNecklaceEquipStat>(),
        Checked<DbNecklaceGrowthMaterial>(),
        Checked<DbNecklaceOwnStat>(),
        Checked<DbBibleLevel>(),
        Checked<DbPet>(),
        Checked<DbPetAwakening>(),
        Checked<DbPetAwakeningMaterial>(),
        Checked<DbBook>(),
        Checked<DbPetGrowthMaterial>(),
        Checked<DbPetSyncRate>(),
        Checked<DbPromotion>(),
        Checked<DbPromotionDungeon>(),
        Checked<DbScenario>(),
        Checked<DbScenarioScript>(),
        Checked<DbRandomScript>(),
        Checked<DbQuest>(),
        Checked<DbGuideQuest>(),
        Checked<DbMainQuest>(),
        Checked<DbTitle>(),
        Checked<DbAdBuff>(),
        Checked<DbCoupon>(),
        Checked<DbPassShop>(),
        Checked<DbSoulPassShop>(),
        Checked<DbInGameShop>(),
        Checked<DbInAppShop>(),
        Checked<DbLevelPass>(),
        Checked<DbStagePass>(),
        Checked<DbSoulPass>(),
        Checked<DbCostumePass>(),
        Checked<DbCostume>(),
        Checked<DbProfile>(),
        Checked<DbVIPGrade>(),
        Checked<DbVIP>(),
        Checked<DbVVIP>(),
        Checked<DbSVIP>(),
        Checked<DbAttendEvent>(),
        Checked<DbAttendEventReward>(),
        Checked<DbSeasonPass>(),
        Checked<DbSeasonPassQuest>(),
        Checked<DbSeasonPassReward>(),
        Checked<DbDropEvent>(),
        Checked<DbDropEventShop>(),
        Checked<DbMonster>(),
        Checked<DbStageBase>(),
        Checked<DbStageLevel>(),
        Checked<DbStageReward>(),
        Checked<DbAwakeningDungeonReward>(),
        Checked<DbAwakeningDungeonLevel>(),
        Checked<DbSkillGrowthDungeonLevel>(),
        Checked<DbSkillGrowthDungeonReward>(),
        Checked<DbPetDungeonLevel>(),
        Checked<DbPetDungeonReward>(),
        Checked<DbWeaponGrowthDungeonLevel>(),
        Checked<DbWeaponGrowthDungeonReward>(),
        Checked<DbAccessoryGrowthDungeonLevel>(),
        Checked<DbAccessoryGrowthDungeonReward>(),
        Checked<DbTrainingGroundLevel>(),
        Checked<DbTrainingGroundReward>(),
        Checked<DbUnlimitedGroundLevel>(),
        Checked<DbUnlimitedGroundReward>(),
        Checked<DbGuildDungeonLevel>(),
        Checked<DbGuildDungeonReward>(),
        Checked<DbSummonGradeProbability>(),
        Checked<DbSummonNumberProbability>(),
        Checked<DbSummonSkillProbability>(),
        Checked<DbSummonNecklaceProbability>(),
        Checked<DbSummonProduct>(),
        Checked<DbSummonLevel>(),
        Checked<DbSummonRelicProbability>(),
        Checked<DbAbilityOption>(),
        Checked<DbAbilityOptionSummon>(),
        Checked<DbAbilityRune>(),
        Checked<DbRelic>(),
        Checked<DbRelicLevel>(),
        Checked<DbRelicGrowthProbability>(),
        Checked<DbWisdomLevel>(),
        Checked<DbWisdomExp>(),
        Checked<DbWisdomSummonCount>(),
        Checked<DbWisdomSummonProbability>(),
        Checked<DbWisdomCollection>(),
    };
    return tables;
}

}  // namespace

std::span<const DesignTable> DesignTables() { return Tables(); }

void LoadDesignTables() {
    for (const DesignTable& table : Tables()) {
        try {
            table.load();
        } catch (const std::exception& error) {
            throw std::runtime_error(table.name + ": " + error.what());
        }
    }
}

std::vector<std::string> CheckDesignTables() {
    std::vector<std::string> problems;
    std::vector<TextIdUse> textIds;
    for (const DesignTable& table : Tables()) {
        try {
            table.load();
        } catch (const std::exception& error) {
            problems.push_back(table.name + ": " + error.what());
            continue;
        }
        Append(textIds, table.textIds());
        if (!table.check) continue;
        for (const std::string& problem : table.check()) problems.push_back(table.name + ": " + problem);
    }
    Append(problems, MissingTexts(textIds, engine::Assets::Shared().root() / kStringsFolder));
    return problems;
}

}  // namespace Data
