/*
 * Answers the questions equipment code asks of an item with this row's health columns. Equipping
 * and owning both feed the same stat type, each with a base amount and a separate growth amount.
 * Checking the rows is handed on to CheckMergeLine.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbItem.h"
#include "data/DbItemAwakenings.h"

namespace Data {

// The accessories, one per full grade along the merge line from id 1; they raise health.
class DbAccessory : public DbItem<DbAccessory, DbAccessoryAwakening> {
public:
    std::int32_t EquipHp = 0;  // while equipped
    std::int32_t EquipGrowthHp = 0;
    std::int32_t OwnHp = 0;  // for owning it
    std::int32_t OwnGrowthHp = 0;

    EquipmentType GetEquipmentType() const override { return EquipmentType::Accessory; }
    // The column as stored: growth is reported by GetEquipGrowthStat and not added in here.
    std::int32_t GetEquipStat() const override { return EquipHp; }
    StatType GetEquipStatType() const override { return StatType::HpBonus; }
    std::int32_t GetEquipGrowthStat() const override { return EquipGrowthHp; }
    StatType GetOwnStatType() const override { return StatType::HpBonus; }
    std::int32_t GetOwnStat() const override { return OwnHp; }
    std::int32_t GetOwnGrowthStat() const override { return OwnGrowthHp; }
    // Both arguments are ignored; accessories give an empty text here.
    std::string GetOwnDescription(std::int32_t, bool) const override { return {}; }

    static std::vector<RowProblem> CheckRows(const RowList<DbAccessory>& rows) { return CheckMergeLine(rows); }
    static const platform::nrbf::RowBinding<DbAccessory>& Binding();
};

}  // namespace Data
