#pragma once

// Reading the short colon-joined texts of design tables: reward lines, weighted entries and the like.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumNames.h"
#include "data/EnumColumns.h"

namespace Data {

// A text part that names no member of its enumeration.
class UndefinedMemberError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Splits at every ':', keeping empty parts; the empty text is one empty part.
std::vector<std::string_view> SplitParts(std::string_view text);

// An optionally signed decimal number and nothing else. Other text throws platform::FormatError,
// a number beyond the type's range std::overflow_error.
std::int32_t ParseInt32(std::string_view part);
std::int64_t ParseInt64(std::string_view part);

// A member by its exact name, case included. A part of decimal digits is taken as the value, even
// when no member has it.
template <Utils::NamedEnum E>
E ParseMember(std::string_view part) {
    if (const auto member = Utils::ParseEnum<E>(part)) return *member;
    if (!part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos) {
        return static_cast<E>(ParseInt32(part));
    }
    throw UndefinedMemberError("'" + std::string(part) + "' is not a member of " + EnumTypeName<E>());
}

}  // namespace Data
