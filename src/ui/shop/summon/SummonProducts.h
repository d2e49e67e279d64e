#pragma once

#include <string>

#include "data/Enums.h"

namespace Data {
class DbSummonProduct;
}
namespace engine {
class Sprite;
}

namespace UIs::SummonProducts {

inline constexpr int kCountText = 210097;

// Product summonNumber of the kind; std::logic_error when the table lacks it.
const Data::DbSummonProduct& Get(Data::SummonType type, int summonNumber);
// Text 210097 with the items the product draws.
std::string CountText(const Data::DbSummonProduct& product);
// The diamonds or tickets it costs, "N0".
std::string CostText(const Data::DbSummonProduct& product, bool isDia);
// Diamonds, or the kind's summon ticket.
Data::CurrencyType Payment(Data::SummonType type, bool isDia);
// The icon of a currency row; none without the row.
const engine::Sprite* Icon(Data::CurrencyType currency);

}  // namespace UIs::SummonProducts
