/*
 * Parses reward texts into lines with either a 64-bit or an arbitrary-precision count. Both text
 * constructors share one template and pass in their own count parser, the only step that differs.
 * Fields the text does not supply keep their member defaults.
 */
#include "data/DbReward.h"

#include <utility>

#include "data/DbText.h"

namespace Data {
namespace {

// Fills the line from a two- or three-part text; any other text leaves it as it is.
template <class Line, class ReadCount>
void ReadReward(std::string_view text, Line& line, ReadCount readCount) {
    const auto parts = SplitParts(text);
    if (parts.size() == 3) {
        line.currencyType = ParseMember<CurrencyType>(parts[0]);
        line.id = ParseInt32(parts[1]);
        line.count = readCount(parts[2]);
    } else if (parts.size() == 2) {
        // The id is not touched here and stays at its default, so "Dia:50" gives id 0 and count
        // 50.
        line.currencyType = ParseMember<CurrencyType>(parts[0]);
        line.count = readCount(parts[1]);
    }
}

}  // namespace

DbReward::DbReward(CurrencyType currencyType, std::int64_t count, std::int32_t id)
    : currencyType(currencyType), id(id), count(count) {}

DbReward::DbReward(std::string_view reward) { ReadReward(reward, *this, ParseInt64); }

DbRewardBig::DbRewardBig(CurrencyType currencyType, platform::BigInteger count, std::int32_t id)
    : currencyType(currencyType), id(id), count(std::move(count)) {}

DbRewardBig::DbRewardBig(std::string_view reward) {
    ReadReward(reward, *this, [](std::string_view part) { return platform::BigInteger(ParseInt32(part)); });
}

}  // namespace Data
