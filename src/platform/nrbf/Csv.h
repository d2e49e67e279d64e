#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Expected.h"

namespace platform::nrbf {

struct CsvRecord {
    std::size_t line = 0; // where the record starts, from 1
    std::vector<std::string> fields;
};

struct CsvError {
    std::size_t line = 0;
    std::size_t column = 0; // the field's number, from 1
    std::string message;
};

// RFC 4180 text: fields split by commas, records by CRLF or LF, double quotes around fields that
// hold commas, quotes or line breaks, a quote inside them doubled. Blank lines are skipped and a
// leading UTF-8 byte-order mark is ignored.
Expected<std::vector<CsvRecord>, CsvError> ParseCsv(std::string_view text);

} // namespace platform::nrbf
