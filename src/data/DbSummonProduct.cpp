/*
 * Binds and checks the summon products and answers lookups by kind and number. Get turns the pair
 * into a single SummonFullType key, in which each kind owns a block of four. The count and cost
 * limits are worked out from all rows on each call, so they follow whatever rows are loaded.
 */
#include "data/DbSummonProduct.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Data {

const platform::nrbf::RowBinding<DbSummonProduct>& DbSummonProduct::Binding() {
    static const platform::nrbf::RowBinding<DbSummonProduct> binding{
        "DbSummonProduct",
        "SummonProduct",
        {{"Id", &DbSummonProduct::Id}, {"Counts", &DbSummonProduct::Counts}, {"Cost", &DbSummonProduct::Cost}}};
    return binding;
}

// Each kind's first key is set out here by hand, so a new kind needs a case of its own or it ends
// in the throw.
DbSummonProduct* DbSummonProduct::Get(SummonType type, std::int32_t summonNumber) {
    std::int32_t first = 0;
    switch (type) {
        case SummonType::Weapon: first = 0; break;
        case SummonType::Accessory: first = 4; break;
        case SummonType::Skill: first = 8; break;
        case SummonType::Relic: first = 12; break;
        case SummonType::Necklace: first = 16; break;
        default: throw std::invalid_argument("summon " + Utils::EnumToString(type) + " is not defined");
    }
    // Skill product 2 has key 8 + 2 = 10. Keep summonNumber within 0 to 3, as it is not checked:
    // weapon product 4 would give key 4, the first accessory product.
    return Get(static_cast<SummonFullType>(first + summonNumber));
}

std::int32_t DbSummonProduct::GetMaxCount() {
    std::int32_t most = 0;
    ForEach([&](const DbSummonProduct& row) { most = std::max(most, row.Counts); });
    return most;
}

std::int32_t DbSummonProduct::GetMinCost() {
    // Starting from the largest value lets the first row's Cost replace it; starting from 0 would
    // hide every positive price.
    std::int32_t least = std::numeric_limits<std::int32_t>::max();
    ForEach([&](const DbSummonProduct& row) { least = std::min(least, row.Cost); });
    return least;
}

std::vector<RowProblem> DbSummonProduct::CheckRows(const RowList<DbSummonProduct>& rows) {
    std::vector<RowProblem> problems = EveryMemberKeyed(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->Counts <= 0) problems.push_back({i, "Counts", "a product draws at least one item"});
        // A price of 0 is accepted, while a count of 0 is not.
        if (rows[i]->Cost < 0) problems.push_back({i, "Cost", "a price below 0"});
    }
    return problems;
}

DesignTable DbSummonProductEntry() {
    return RuledTable<DbSummonProduct>();
}

}  // namespace Data
