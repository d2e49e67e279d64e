/*
 * Describes a pass as it is saved, in plain integers that From fills and ToValues hands back.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "userdata/DbUserPass.h"
#include "userdata/SaveRecord.h"

namespace Data {

// One saved pass ladder of the wallet.
struct CurrencyPass {
    std::int32_t type = 0;  // the PassType value
    // From takes this from LastFreeRewarded and premium from LastPremiumRewarded. All five members
    // are integers set by position, so a changed order would compile and mix up the values.
    std::int32_t free = 0;
    std::int32_t premium = 0;
    std::int32_t progress = 0;
    std::int32_t season = 0;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"type", &CurrencyPass::type}, SaveKey{"free", &CurrencyPass::free},
                          SaveKey{"premium", &CurrencyPass::premium}, SaveKey{"progress", &CurrencyPass::progress},
                          SaveKey{"season", &CurrencyPass::season}};
    }

    static CurrencyPass From(const DbUserPass& row);
    DbUserPass::Values ToValues() const;

    friend bool operator==(const CurrencyPass&, const CurrencyPass&) = default;
};

}  // namespace Data
