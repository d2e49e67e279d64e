/*
 * Checks the text shown for a necklace stat. ValueText is given a type and a raw value, so the
 * multiplier and the percent sign have to come from the stat table, which the test therefore loads
 * first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/DbStat.h"
#include "ui/hero/inventory/UI_NecklaceInfo.h"
#include "userdata/UserDataTest.h"

namespace {

using Data::StatType;
using UIs::UI_NecklaceInfo_Item;

Data::DbStat Stat(StatType type, float showMultiply, bool isPercent) {
    Data::DbStat row;
    row.Id = type;
    row.ShowMultiply = showMultiply;
    row.IsPercent = isPercent;
    return row;
}

TEST(UI_NecklaceInfo_ItemTest, TheShownValueHasFourDecimalsWithHalvesToEvenAndUnitsFromAThousand) {
    UserDataTest::LoadTable(std::vector{
        Stat(StatType::Attack, 1, false),
        Stat(StatType::Hp, 0.1f, true),
        Stat(StatType::CriticalProbability, 0.03125f, true),
        Stat(StatType::CriticalAttackBonus, 0.01f, false),
    });
    struct Case {
        StatType type;
        std::int64_t value;
        const char* shown;
    };
    // The multiplier is applied before the unit is chosen, and the percent sign follows the unit:
    // Hp 12340 times 0.1 is 1234, shown as "1.23K%". CriticalAttackBonus 12345 times 0.01 is
    // 123.45, still below a thousand, so no unit appears.
    const Case cases[] = {
        {StatType::Attack, 0, "0"},
        {StatType::Attack, 999, "999"},
        {StatType::Attack, 1000, "1K"},
        {StatType::Attack, 12345, "12.34K"},
        {StatType::Hp, 25, "2.5%"},
        {StatType::Hp, 12340, "1.23K%"},
        // 0.03125 and 0.09375 end in a half at the fifth decimal: the even neighbour wins.
        {StatType::CriticalProbability, 1, "0.0312%"},
        {StatType::CriticalProbability, 3, "0.0938%"},
        {StatType::CriticalAttackBonus, 12345, "123.45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(UI_NecklaceInfo_Item::ValueText(c.type, c.value), c.shown);
    }
}

}  // namespace
