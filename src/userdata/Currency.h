#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/Enums.h"
#include "platform/bigint/BigInteger.h"
#include "platform/time/DateTime.h"
#include "userdata/CurrencyAdBuff.h"
#include "userdata/CurrencyBookshelf.h"
#include "userdata/CurrencyMail.h"
#include "userdata/CurrencyPass.h"
#include "userdata/DbUserBuying.h"
#include "userdata/SaveRecord.h"

namespace Data {

class DbUserCurrency;

// The saved wallet.
struct Currency {
    template <class V>
    using ByCurrency = std::optional<std::map<CurrencyType, V>>;
    template <class T>
    using List = std::optional<std::vector<T>>;

    ByCurrency<platform::BigInteger> money;
    platform::BigInteger diaUse;
    platform::BigInteger diaGain;
    std::optional<std::map<std::int32_t, std::int32_t>> buyLog;
    ByCurrency<platform::BigInteger> stones;
    ByCurrency<std::int32_t> tickets;
    ByCurrency<std::int32_t> books;
    ByCurrency<bool> have;
    ByCurrency<std::int32_t> etc;
    List<CurrencyPass> pass;
    List<std::int32_t> costumes;
    List<DbUserBuying> buy;
    List<CurrencyAdBuff> adBuff;
    List<CurrencyBookshelf> bookshelves;
    List<std::string> usingCoupon;
    List<std::int32_t> salaries;
    List<std::int32_t> eventPackages;
    std::optional<std::map<std::int32_t, platform::DateTime>> eventPackageTime;
    platform::DateTime lastPassionRewardedTime;
    List<CurrencyMail> mail;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"money", &Currency::money},
                          SaveKey{"diaUse", &Currency::diaUse},
                          SaveKey{"diaGain", &Currency::diaGain},
                          SaveKey{"buyLog", &Currency::buyLog},
                          SaveKey{"stones", &Currency::stones},
                          SaveKey{"tickets", &Currency::tickets},
                          SaveKey{"books", &Currency::books},
                          SaveKey{"have", &Currency::have},
                          SaveKey{"etc", &Currency::etc},
                          SaveKey{"pass", &Currency::pass},
                          SaveKey{"costumes", &Currency::costumes},
                          SaveKey{"buy", &Currency::buy},
                          SaveKey{"adBuff", &Currency::adBuff},
                          SaveKey{"bookshelves", &Currency::bookshelves},
                          SaveKey{"usingCoupon", &Currency::usingCoupon},
                          SaveKey{"salaries", &Currency::salaries},
                          SaveKey{"eventPackages", &Currency::eventPackages},
                          SaveKey{"eventPackageTime", &Currency::eventPackageTime},
                          SaveKey{"lastPassionRewardedTime", &Currency::lastPassionRewardedTime},
                          SaveKey{"mail", &Currency::mail}};
    }

    // The new player's: every map and list empty, the zero date.
    static Currency Empty();

    // Saves from before the event packages and the buy log read with them empty; every other
    // missing collection stays absent.
    void ApplyReadingDefaults();

    // Copies the wallet row field by field.
    void Set(const DbUserCurrency& row);
    // The wallet row with id 0; absent collections give empty ones.
    std::unique_ptr<DbUserCurrency> ToRow() const;
};

}  // namespace Data

// A purchase count is saved with the live row's own field names.
namespace platform::json {

template <>
struct Converter<Data::DbUserBuying> {
    static std::optional<Data::DbUserBuying> Read(const Value& value);
    static Value Write(const Data::DbUserBuying& buying);
};

}  // namespace platform::json
