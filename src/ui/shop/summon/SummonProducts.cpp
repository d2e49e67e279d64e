/*
 * Stateless lookups that turn a summon product into its count text, cost text, payment currency
 * and icon. Pass the same isDia to CostText and Payment, or the number shown and the currency will
 * disagree.
 */
#include "ui/shop/summon/SummonProducts.h"

#include <stdexcept>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/LocalString.h"
#include "core/TextFormat.h"
#include "data/DbCurrency.h"
#include "data/DbSummonProduct.h"
#include "engine/localization/NumberFormat.h"

namespace UIs::SummonProducts {

const Data::DbSummonProduct& Get(Data::SummonType type, int summonNumber) {
    const Data::DbSummonProduct* product = Data::DbSummonProduct::Get(type, summonNumber);
    // Throwing here names the kind and number that failed, and lets callers use the reference
    // without a null check.
    if (!product) {
        throw std::logic_error("the summon products of " + Utils::EnumToString(type) + " lack number " +
                               std::to_string(summonNumber));
    }
    return *product;
}

std::string CountText(const Data::DbSummonProduct& product) {
    return Utils::FormatText(Utils::LocalString::Get(kCountText), std::to_string(product.Counts));
}

std::string CostText(const Data::DbSummonProduct& product, bool isDia) {
    return engine::FormatNumber(product.GetNeed(isDia), 0);
}

Data::CurrencyType Payment(Data::SummonType type, bool isDia) {
    // The kind matters for tickets alone; with isDia true it is ignored.
    return isDia ? Data::CurrencyType::Dia : Define::SummonTypeToTicket(type);
}

const engine::Sprite* Icon(Data::CurrencyType currency) {
    const Data::DbCurrency* row = Data::DbCurrency::Get(currency);
    return row ? row->GetResource(0) : nullptr;
}

}  // namespace UIs::SummonProducts
