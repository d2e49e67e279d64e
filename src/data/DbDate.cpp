/*
 * Reads dotted dates for the tables and formats the time left until an end. The text rules run the
 * same parser as loading, so both share one idea of a valid date.
 */
#include "data/DbDate.h"

#include <vector>

#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "data/DbText.h"
#include "data/TableChecks.h"

namespace Data {
namespace {

// The pieces are views into text, which must outlive them. Empty pieces are kept: "2024..5" gives
// three, the middle one empty, and an empty text gives one.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        pieces.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return pieces;
        start = dot + 1;
    }
}

}  // namespace

platform::DateTime ParseStartDate(std::string_view text) {
    const auto pieces = SplitAtDots(text);
    if (pieces.size() < 3) {
        throw std::invalid_argument("date '" + std::string(text) + "' is not yyyy.M.d");
    }
    // The pieces are year, month and day in that order, so "2024.3.1" is the first of March.
    return platform::DateTime(ParseInt32(pieces[0]), ParseInt32(pieces[1]), ParseInt32(pieces[2]));
}

std::optional<std::string> StartDateText(std::string_view text) {
    return ParseProblem("date", text, [&] { ParseStartDate(text); });
}

std::optional<std::string> OptionalStartDateText(std::string_view text) {
    // The marker for no date must pass before the date rule sees it.
    if (text == "0") return std::nullopt;
    return StartDateText(text);
}

std::string GetLeftTimeText(platform::DateTime end) { return StringMaker::GetTimeString(end - ServerClock::Now()); }

int GetNextUpdateSeconds(platform::TimeSpan left) {
    return left.Days() == 0 ? left.Seconds() : left.Minutes() * 60;
}

}  // namespace Data
