/*
 * Checks the fixed mappings in Define: slot currency to shop id, equipment kind to growth stone,
 * and small reward lines to big ones. Known inputs are compared with literal results, and an input
 * outside a mapping must throw the exception of its kind instead of giving a default.
 */
#include <gtest/gtest.h>

#include "core/Define.h"
#include "data/DbReward.h"
#include "data/Enums.h"
#include "data/NotDefinedExceptions.h"

namespace {

using Data::CurrencyType;
using Data::EquipmentType;

TEST(DefineTables, ShopIdsOfSlots) {
    const std::pair<CurrencyType, int> cases[] = {
        {CurrencyType::SkillPreset3, 512},   {CurrencyType::SkillPreset4, 513},   {CurrencyType::SkillPreset5, 514},
        {CurrencyType::Bookshelf2, 515},     {CurrencyType::Bookshelf3, 516},     {CurrencyType::AbilityPreset3, 517},
        {CurrencyType::AbilityPreset4, 518}, {CurrencyType::AbilityPreset5, 519},
    };
    for (const auto& [currency, id] : cases) EXPECT_EQ(Define::GetShopId(currency), id);
    // The first bookshelf has no shop id, unlike the second and third, so asking for one is an
    // error.
    EXPECT_THROW(Define::GetShopId(CurrencyType::Bookshelf1), Exceptions::NotDefinedCurrencyException);
}

TEST(DefineTables, GrowthStonesOfEquipment) {
    EXPECT_EQ(Define::EquipmentToGrowthStone(EquipmentType::Weapon), CurrencyType::WeaponGrowthStone);
    EXPECT_EQ(Define::EquipmentToGrowthStone(EquipmentType::Accessory), CurrencyType::AccessoryGrowthStone);
    EXPECT_EQ(Define::EquipmentToGrowthStone(EquipmentType::Skill), CurrencyType::SkillGrowthStone);
    EXPECT_EQ(Define::EquipmentToGrowthStone(EquipmentType::Pet), CurrencyType::PetGrowthStone);
    // The cast makes a value that is none of the four kinds above, to reach the failing path.
    EXPECT_THROW(Define::EquipmentToGrowthStone(static_cast<EquipmentType>(4)), Exceptions::NotDefinedEquipmentException);
}

TEST(DefineTables, SmallToBigRewardKeepsEveryLineInOrder) {
    // Nine trillion does not fit in 32 bits, so a narrowing conversion would show up.
    const std::vector<Data::DbReward> small{{CurrencyType::Gold, 9'000'000'000'000LL, 0},
                                            {CurrencyType::WeaponGrowthStone, 5, 3}};
    const std::vector<Data::DbRewardBig> big = Define::SmallToBigReward(small);
    ASSERT_EQ(big.size(), 2u);
    EXPECT_EQ(big[0], Data::DbRewardBig(CurrencyType::Gold, platform::BigInteger(9'000'000'000'000LL), 0));
    EXPECT_EQ(big[1], Data::DbRewardBig(CurrencyType::WeaponGrowthStone, 5, 3));
    EXPECT_TRUE(Define::SmallToBigReward({}).empty());
}

}  // namespace
