/*
 * Describes a mail box row as it is saved. From builds the record from a wallet entry, and
 * ToValues returns the values for a new entry.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/time/DateTime.h"
#include "userdata/DbUserMail.h"
#include "userdata/SaveRecord.h"

namespace Data {

// One saved row of the mail box.
struct CurrencyMail {
    // From and ToValues list the members by position, in this order; the two ids and the three
    // flags could be swapped without a compile error.
    std::int32_t id = 0;
    std::int32_t mailId = 0;
    bool isRewarded = false;
    bool isHide = false;
    bool isShop = false;
    platform::DateTime rewardedTime;
    // Optional so that a saved null can be read; From always fills it.
    std::optional<std::string> receipt;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"id", &CurrencyMail::id},
                          SaveKey{"mailId", &CurrencyMail::mailId},
                          SaveKey{"isRewarded", &CurrencyMail::isRewarded},
                          SaveKey{"isHide", &CurrencyMail::isHide},
                          SaveKey{"isShop", &CurrencyMail::isShop},
                          SaveKey{"rewardedTime", &CurrencyMail::rewardedTime},
                          SaveKey{"receipt", &CurrencyMail::receipt}};
    }

    static CurrencyMail From(const DbUserMail& row);
    DbUserMail::Values ToValues() const;

    friend bool operator==(const CurrencyMail&, const CurrencyMail&) = default;
};

}  // namespace Data
