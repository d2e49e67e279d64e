#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/Expected.h"
#include "userdata/Currency.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/SaveRecord.h"
#include "userdata/SnapshotError.h"

namespace Data {

// The wallet part of the snapshot: the wallet and the version of its record.
struct CurrencyInfo {
    // The only version there is; a record of any other is refused when loading.
    static constexpr std::int32_t kVersion = 0;

    std::int32_t version = kVersion;
    std::optional<Data::Currency> currency;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"version", &CurrencyInfo::version}, SaveKey{"currency", &CurrencyInfo::currency}};
    }

    // The wallet row; absent without a saved wallet. A record of another version is refused: a
    // fresh wallet in its place would be saved over the real one.
    platform::Expected<std::optional<DbUserCurrency::Rows>, SnapshotError> ConvertToCurrency() const;
};

}  // namespace Data
