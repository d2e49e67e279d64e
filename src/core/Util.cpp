#include "core/Util.h"

#include <string>

#include "platform/FormatError.h"

platform::DateTime Util::DateTimeParse(std::string_view dateString) {
    if (auto time = platform::DateTime::TryParseIsoMilliseconds(dateString)) {
        return *time;
    }
    throw platform::FormatError("String '" + std::string(dateString) + "' was not recognized as a valid DateTime.");
}
