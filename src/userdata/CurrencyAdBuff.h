#pragma once

#include <cstdint>
#include <tuple>

#include "platform/time/DateTime.h"
#include "userdata/DbUserAdBuff.h"
#include "userdata/SaveRecord.h"

namespace Data {

// One saved advertisement buff of the wallet.
struct CurrencyAdBuff {
    std::int32_t type = 0;      // the AdBuffType value
    std::int32_t buffType = 0;  // the StatType value
    platform::DateTime startTime;
    bool isUsing = false;
    std::int32_t leftTime = 0;  // never taken from the row: always written 0
    std::int32_t useCount = 0;

    static constexpr auto Keys() {
        using B = CurrencyAdBuff;
        return std::tuple{SaveKey{"type", &B::type},         SaveKey{"buffType", &B::buffType},
                          SaveKey{"startTime", &B::startTime}, SaveKey{"isUsing", &B::isUsing},
                          SaveKey{"leftTime", &B::leftTime},   SaveKey{"useCount", &B::useCount}};
    }

    static CurrencyAdBuff From(const DbUserAdBuff& row);
    DbUserAdBuff::Values ToValues() const;

    // A buff type of 0 (or none saved) is the one the DbAdBuff row of the buff's kind gives.
    void ApplyReadingDefaults();

    friend bool operator==(const CurrencyAdBuff&, const CurrencyAdBuff&) = default;
};

}  // namespace Data
