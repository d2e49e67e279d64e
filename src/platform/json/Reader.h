#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Expected.h"
#include "platform/json/Value.h"

namespace platform::json {

// Arrays and objects nest at most this deep; deeper text is refused rather than followed.
inline constexpr std::size_t kMaxDepth = 64;

struct ParseError {
    std::size_t offset = 0; // byte offset in the text where reading stopped
    std::string message;
};

using ParseResult = Expected<Value, ParseError>;

// Reads one JSON document: strict RFC 8259 (no comments, no trailing commas, no NaN), valid UTF-8
// also after unescaping (a lone surrogate escape is refused), nothing after it but white space.
// Number literals are kept as their text. Malformed text is an error value, never an exception.
// Limitation: a literal with a positive exponent beyond double's range (1e400) is refused.
ParseResult Parse(std::string_view text);

} // namespace platform::json
