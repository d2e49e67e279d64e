#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/DefineTypes.h"
#include "core/Seam.h"
#include "platform/time/TimeSpan.h"

// What the stat texts need of a stat's definition row: the text id of its format ({0} the
// value; {0} and {1} for SpecificSkillAttackBonus) and the factor from stored to shown value.
struct StatFormat {
    int nameId = 0;
    float showMultiply = 1;
};

// The stat definitions the stat texts read; the design tables implement it.
class IStatFormats {
public:
    virtual ~IStatFormats() = default;
    virtual StatFormat GetStatFormat(Data::StatType type) const = 0;

protected:
    IStatFormats() = default;
    IStatFormats(const IStatFormats&) = default;
    IStatFormats& operator=(const IStatFormats&) = default;
};

// How many more of a shop row and of an event-shop row the player can buy now
// (CurrencyController.CanBuyCount).
class IBuyCounts {
public:
    virtual ~IBuyCounts() = default;
    virtual int CanBuyCount(const Data::IDbShop& shop) const = 0;
    virtual int CanBuyCount(const Data::DbDropEventShop& shop) const = 0;

protected:
    IBuyCounts() = default;
    IBuyCounts(const IBuyCounts&) = default;
    IBuyCounts& operator=(const IBuyCounts&) = default;
};

// Text builders shared by the screens. Every word comes from the localised texts by id;
// numbers shown as "N0"/"N1" follow the selected locale's separators.
class StringMaker {
public:
    StringMaker() = delete;

    static Utils::Seam<const IStatFormats>& StatFormats();
    static Utils::Seam<const IBuyCounts>& BuyCounts();

    // "hh:mm:ss", each at least two digits; hours go past 24.
    static std::string SecondsToTimeFull(int time);
    // Days and hours, or hours and minutes, of a remaining time; under a minute reads one minute.
    static std::string GetTimeString(platform::TimeSpan time);
    // Hours, or else minutes, of a remaining time in seconds; under a minute reads one minute.
    static std::string GetTimeString(int time);
    // Days, or else hours, of a duration; a positive duration under an hour reads one hour.
    static std::string GetDayTimeString(platform::TimeSpan time);

    static std::string GetFinalString(Data::StatType type, std::int64_t value);
    // color: hexadecimal without '#'.
    static std::string GetFinalStringWithColor(Data::StatType type, std::int64_t value, std::string_view color);
    // value1, then " > " and value2 in colour.
    static std::string GetIncreaseString(Data::StatType type, std::int64_t value1, std::int64_t value2);
    // value2 names the skill of a SpecificSkillAttackBonus option.
    static std::string GetAwakeningString(Data::StatType type, float value, std::string_view value2);
    // The same with the last placeholder and what follows it in colour.
    static std::string GetAwakeningStringWithColor(Data::StatType type, float value, std::string_view value2);

    // One stat line per option of a costume row (its Options and Values, pairwise).
    template <class Costume>
    static std::string GetCostumeOptionString(const Costume& costume);

    // The buy-limit text of a shop row (an IDbShop) or an event-shop row (DbDropEventShop): its
    // renewal, how many more the player can buy and its limit; empty for rows without a limit.
    template <class Shop>
    static std::string GetBuyLimitText(const Shop& shop);

    // The text with {0} the local hour at which the daily resets (00:00 UTC) happen.
    static std::string GetResetTime(int stringId);
    // The same with {1} and {2} filled by the two texts.
    static std::string GetResetTime(int stringId, std::string_view text1, std::string_view text2);

    static std::string GetSummonName(Data::SummonType summon);
    static std::string GetSummonName(Data::CurrencyType currency);

private:
    static std::string NoCostumeOptionText();
    // canBuyCount is asked only for a row with a limit.
    static std::string BuyLimitText(Data::RenewalType renewal, int buyLimit, const std::function<int()>& canBuyCount);
    static int CanBuyCount(const Data::IDbShop& shop);
    static int CanBuyCount(const Data::DbDropEventShop& shop);
};

template <class Shop>
std::string StringMaker::GetBuyLimitText(const Shop& shop) {
    if constexpr (requires { shop.GetBuyLimit(); }) {
        return BuyLimitText(shop.GetRenewalInterval(), shop.GetBuyLimit(),
                            [&shop] { return CanBuyCount(static_cast<const Data::IDbShop&>(shop)); });
    } else {
        return BuyLimitText(shop.RenewalInterval, shop.BuyLimit, [&shop] { return CanBuyCount(shop); });
    }
}

template <class Costume>
std::string StringMaker::GetCostumeOptionString(const Costume& costume) {
    if (costume.Options.empty()) {
        return NoCostumeOptionText();
    }
    std::string text;
    for (std::size_t i = 0; i < costume.Options.size(); ++i) {
        text += GetFinalString(costume.Options[i], costume.Values.at(i));
        text += '\n';
    }
    return text;
}
