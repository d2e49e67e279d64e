#pragma once

#include <string_view>

#include "platform/time/DateTime.h"

class Util {
public:
    Util() = delete;

    // Reads the server's time text, exactly "yyyy-MM-ddTHH:mm:ss.fffZ", as a UTC time; any other
    // form throws platform::FormatError.
    static platform::DateTime DateTimeParse(std::string_view dateString);
};
