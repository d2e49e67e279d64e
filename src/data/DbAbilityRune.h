#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The runes an ability slot can roll, with their value per rune level.
class DbAbilityRune : public DbModel<DbAbilityRune, StatType> {
public:
    std::vector<std::int32_t> Value;  // rune level n at index n - 1
    std::int32_t NameId = 0;
    std::string Resource;

    void Load() override;

    // The rune's value at a rune level; level 0 gives 0.
    std::int32_t GetValue(std::int32_t level) const;

    // A rune drawn uniformly over the table.
    static StatType GetRandom();
    // The rune of the row at this position in table order.
    static StatType GetAtIndex(std::int32_t idx);

    static std::vector<RowProblem> CheckRows(const RowList<DbAbilityRune>& rows);
    static const platform::nrbf::RowBinding<DbAbilityRune>& Binding();

private:
    static inline std::vector<StatType> _keys;
};

}  // namespace Data
