/*
 * Converts a pass between its wallet entry and its saved record, casting the pass type to a number
 * and back.
 */
#include "userdata/CurrencyPass.h"

namespace Data {

CurrencyPass CurrencyPass::From(const DbUserPass& row) {
    return CurrencyPass{static_cast<std::int32_t>(row.PassType), row.LastFreeRewarded, row.LastPremiumRewarded,
                        row.Progress, row.Season.Value()};
}

DbUserPass::Values CurrencyPass::ToValues() const {
    return DbUserPass::Values{static_cast<PassType>(type), free, premium, progress, season};
}

}  // namespace Data
