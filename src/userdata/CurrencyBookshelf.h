/*
 * Describes a book shelf as it is saved, with the book type as a plain number. From takes a wallet
 * entry into the record, and ToValues gives back the values to build an entry from.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/time/DateTime.h"
#include "userdata/DbUserBookshelf.h"
#include "userdata/SaveRecord.h"

namespace Data {

// One saved book shelf of the wallet.
struct CurrencyBookshelf {
    // From fills these members by position, so moving one means changing the list in
    // CurrencyBookshelf.cpp too.
    std::int32_t index = 0;
    bool haveBook = false;
    platform::DateTime startTime;
    std::int32_t bookType = 0;  // the CurrencyType value
    bool useAd = false;
    // ToValues still passes it on, so a nonzero value in a read record reaches the row's values.
    std::int32_t leftTime = 0;  // never taken from the row: always written 0
    bool useDia = false;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"index", &CurrencyBookshelf::index},
                          SaveKey{"haveBook", &CurrencyBookshelf::haveBook},
                          SaveKey{"startTime", &CurrencyBookshelf::startTime},
                          SaveKey{"bookType", &CurrencyBookshelf::bookType},
                          SaveKey{"useAd", &CurrencyBookshelf::useAd},
                          SaveKey{"leftTime", &CurrencyBookshelf::leftTime},
                          SaveKey{"useDia", &CurrencyBookshelf::useDia}};
    }

    static CurrencyBookshelf From(const DbUserBookshelf& row);
    DbUserBookshelf::Values ToValues() const;

    friend bool operator==(const CurrencyBookshelf&, const CurrencyBookshelf&) = default;
};

}  // namespace Data
