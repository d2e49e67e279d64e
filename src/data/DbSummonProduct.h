#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The four products of each summon kind: how many items one draws and its diamond price.
class DbSummonProduct : public DbModel<DbSummonProduct, SummonFullType> {
public:
    std::int32_t Counts = 0;  // items drawn, and tickets of the kind it costs
    std::int32_t Cost = 0;    // diamonds; every summon adds it to the kind's summon experience

    using DbModel::Get;
    // Product summonNumber (0 to 3) of the kind; none when the table lacks it. A kind without
    // products throws std::invalid_argument.
    static DbSummonProduct* Get(SummonType type, std::int32_t summonNumber);
    // Cost in diamonds, else Counts in tickets.
    std::int32_t GetNeed(bool isDia) const { return isDia ? Cost : Counts; }
    // The largest Counts of all products, 0 without products.
    static std::int32_t GetMaxCount();
    // The smallest Cost of all products, the largest int without products.
    static std::int32_t GetMinCost();

    static std::vector<RowProblem> CheckRows(const RowList<DbSummonProduct>& rows);
    static const platform::nrbf::RowBinding<DbSummonProduct>& Binding();
};

}  // namespace Data
