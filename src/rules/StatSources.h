#pragma once

#include <cstdint>

#include "data/Enums.h"

// The sources of the hero's final stats that live in the user tables, each summed over its
// table in one walk. A missing design row on a source's path throws MissingDesignRowException.
namespace Controller::StatSources {

// Type-specific sources.
std::int64_t SumOfWeaponOwn();
std::int64_t SumOfWeaponEquip();
std::int64_t SumOfAccessoryOwn();
std::int64_t SumOfAccessoryEquip();
std::int64_t SumOfPetAttack();
std::int64_t SumOfPetHp();
std::int64_t GetPromotionAttack();
std::int64_t GetPromotionHp();
std::int64_t SumOfNecklaceOwnHp();
std::int64_t GetWisdomAttack();
std::int64_t GetWisdomHp();

// The eleven general sources, each counting only what names the stat.
std::int64_t SumOfTitle(Data::StatType type);
std::int64_t SumOfWeaponAwakening(Data::StatType type);
std::int64_t SumOfAccessoryAwakening(Data::StatType type);
std::int64_t SumOfSkillAwakening(Data::StatType type);
std::int64_t SumOfPetEquip(Data::StatType type);
std::int64_t SumOfCostume(Data::StatType type);
std::int64_t SumOfAdBuff(Data::StatType type);
std::int64_t SumOfAbilityOption(Data::StatType type);
std::int64_t SumOfAbilityRune(Data::StatType type);
std::int64_t SumOfRelic(Data::StatType type);
std::int64_t SumOfNecklace(Data::StatType type);

// All eleven.
std::int64_t SumOfGeneral(Data::StatType type);

}  // namespace Controller::StatSources
