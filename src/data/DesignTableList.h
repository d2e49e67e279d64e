/*
 * Holds one list of row classes as a macro that applies whatever one-argument macro it is given to
 * each class in turn, then uses it once to declare an entry function per class. Code that walks
 * the tables passes its own macro and gets the classes in the same order, so position in the list
 * is load order and moving a line changes what is already loaded when a table's turn comes. For
 * example, DbMonster stands before DbStageLevel, which stands before DbAwakeningDungeonLevel.
 * Every line but the last must end in a backslash, and a // comment placed inside the list would
 * swallow all the lines after it.
 */
#pragma once

// The design tables in the order the login loads them: one after another, each complete before
// the next, so that a table whose load reads another comes after it. DbStageLevel comes after
// DbMonster and before the dungeon levels scaled from it; a table whose links name another
// table's rows comes after that table.
//
// Each table's own file defines its entry, `DesignTable <Class>Entry()`, so that the list
// itself instantiates no table; the load, the data check and the table tool all walk it.

#include "data/DesignTable.h"

// clang-format off
#define IDLE_DESIGN_TABLES(TABLE)         \
    TABLE(DbForbidden)                    \
    TABLE(DbGoldStat)                     \
    TABLE(DbAttackLevel)                  \
    TABLE(DbCharacterLevel)               \
    TABLE(DbCriticalAttackBonusLevel)     \
    TABLE(DbCriticalProbabilityLevel)     \
    TABLE(DbHpLevel)                      \
    TABLE(DbLevelPoint)                   \
    TABLE(DbAttackBonusLevel)             \
    TABLE(DbHpBonusLevel)                 \
    TABLE(DbBossAttackBonusLevel)         \
    TABLE(DbCost)                         \
    TABLE(DbCurrency)                     \
    TABLE(DbDungeonMeta)                  \
    TABLE(DbGrade)                        \
    TABLE(DbLock)                         \
    TABLE(DbPlay)                         \
    TABLE(DbStat)                         \
    TABLE(DbAccessory)                    \
    TABLE(DbAccessoryAwakening)           \
    TABLE(DbAwakeningMaterial)            \
    TABLE(DbGrowthMaterial)               \
    TABLE(DbSkill)                        \
    TABLE(DbSkillAwakening)               \
    TABLE(DbWeapon)                       \
    TABLE(DbWeaponAwakening)              \
    TABLE(DbNecklace)                     \
    TABLE(DbNecklaceAwakening)            \
    TABLE(DbNecklaceAwakeningMaterial)    \
    TABLE(DbNecklaceEquipStat)            \
    TABLE(DbNecklaceGrowthMaterial)       \
    TABLE(DbNecklaceOwnStat)              \
    TABLE(DbBibleLevel)                   \
    TABLE(DbPet)                          \
    TABLE(DbPetAwakening)                 \
    TABLE(DbPetAwakeningMaterial)         \
    TABLE(DbBook)                         \
    TABLE(DbPetGrowthMaterial)            \
    TABLE(DbPetSyncRate)                  \
    TABLE(DbPromotion)                    \
    TABLE(DbPromotionDungeon)             \
    TABLE(DbScenario)                     \
    TABLE(DbScenarioScript)               \
    TABLE(DbRandomScript)                 \
    TABLE(DbQuest)                        \
    TABLE(DbGuideQuest)                   \
    TABLE(DbMainQuest)                    \
    TABLE(DbTitle)                        \
    TABLE(DbAdBuff)                       \
    TABLE(DbCoupon)                       \
    TABLE(DbPassShop)                     \
    TABLE(DbSoulPassShop)                 \
    TABLE(DbInGameShop)                   \
    TABLE(DbInAppShop)                    \
    TABLE(DbLevelPass)                    \
    TABLE(DbStagePass)                    \
    TABLE(DbSoulPass)                     \
    TABLE(DbCostumePass)                  \
    TABLE(DbCostume)                      \
    TABLE(DbProfile)                      \
    TABLE(DbVIPGrade)                     \
    TABLE(DbVIP)                          \
    TABLE(DbVVIP)                         \
    TABLE(DbSVIP)                         \
    TABLE(DbAttendEvent)                  \
    TABLE(DbAttendEventReward)            \
    TABLE(DbSeasonPass)                   \
    TABLE(DbSeasonPassQuest)              \
    TABLE(DbSeasonPassReward)             \
    TABLE(DbDropEvent)                    \
    TABLE(DbDropEventShop)                \
    TABLE(DbMonster)                      \
    TABLE(DbStageBase)                    \
    TABLE(DbStageLevel)                   \
    TABLE(DbStageReward)                  \
    TABLE(DbAwakeningDungeonReward)       \
    TABLE(DbAwakeningDungeonLevel)        \
    TABLE(DbSkillGrowthDungeonLevel)      \
    TABLE(DbSkillGrowthDungeonReward)     \
    TABLE(DbPetDungeonLevel)              \
    TABLE(DbPetDungeonReward)             \
    TABLE(DbWeaponGrowthDungeonLevel)     \
    TABLE(DbWeaponGrowthDungeonReward)    \
    TABLE(DbAccessoryGrowthDungeonLevel)  \
    TABLE(DbAccessoryGrowthDungeonReward) \
    TABLE(DbTrainingGroundLevel)          \
    TABLE(DbTrainingGroundReward)         \
    TABLE(DbUnlimitedGroundLevel)         \
    TABLE(DbUnlimitedGroundReward)        \
    TABLE(DbGuildDungeonLevel)            \
    TABLE(DbGuildDungeonReward)           \
    TABLE(DbSummonGradeProbability)       \
    TABLE(DbSummonNumberProbability)      \
    TABLE(DbSummonSkillProbability)       \
    TABLE(DbSummonNecklaceProbability)    \
    TABLE(DbSummonProduct)                \
    TABLE(DbSummonLevel)                  \
    TABLE(DbSummonRelicProbability)       \
    TABLE(DbAbilityOption)                \
    TABLE(DbAbilityOptionSummon)          \
    TABLE(DbAbilityRune)                  \
    TABLE(DbRelic)                        \
    TABLE(DbRelicLevel)                   \
    TABLE(DbRelicGrowthProbability)       \
    TABLE(DbWisdomLevel)                  \
    TABLE(DbWisdomExp)                    \
    TABLE(DbWisdomSummonCount)            \
    TABLE(DbWisdomSummonProbability)      \
    TABLE(DbWisdomCollection)
// clang-format on

namespace Data {

// Pastes the class name and Entry into one function name, so DbPet becomes `DesignTable
// DbPetEntry();`. The name in the list must therefore match the prefix of the function that the
// table's file defines, letter for letter. The semicolon is part of this macro, as the list puts
// nothing between its items; a macro that builds an array from the list would bring its own comma
// in the same way. The entry is returned by value, so a caller owns the DesignTable it gets.
#define IDLE_DECLARE_DESIGN_TABLE_ENTRY(Class) DesignTable Class##Entry();
// The expansion happens here, inside namespace Data, so each entry must be defined in that
// namespace too. These are declarations alone: a class listed without a definition still compiles,
// and fails at link time once something calls its entry. A class listed twice also compiles,
// because repeating a function declaration is legal, but code that walks the list would then meet
// that table twice. The helper macro can be undefined straight after this line, since its work is
// done once the list has expanded.
IDLE_DESIGN_TABLES(IDLE_DECLARE_DESIGN_TABLE_ENTRY)
#undef IDLE_DECLARE_DESIGN_TABLE_ENTRY

}  // namespace Data
