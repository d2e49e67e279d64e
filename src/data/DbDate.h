#pragma once

// Dates and countdowns of the dated design rows: offers, seasons and events.

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Data {

// A start date "yyyy.M.d" (leading zeros allowed, pieces after the third ignored): midnight of
// that day, with no time zone. Fewer than three pieces, a piece that is not a number or a day the
// calendar lacks throws, and so fails the table's load.
platform::DateTime ParseStartDate(std::string_view text);

// The table tool's rule for a start-date text.
std::optional<std::string> StartDateText(std::string_view text);

// The same, also taking "0" for rows that have no date.
std::optional<std::string> OptionalStartDateText(std::string_view text);

// A countdown's time left until end at the server time, as the screens show it.
std::string GetLeftTimeText(platform::DateTime end);

// How many seconds until the text of a countdown with this much left changes: the seconds part
// while less than a day is left, else the minutes part in seconds.
int GetNextUpdateSeconds(platform::TimeSpan left);

}  // namespace Data
