/*
 * Reduces a string or number cell to one text, trims it and parses that; all other input ends in a
 * default-constructed value.
 */
#include "data/StringToBigIntegerConverter.h"

#include <string_view>

namespace Data {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // For " 42 " first is 1 and the last non-blank is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

platform::BigInteger StringToBigIntegerConverter::Read(const platform::json::Value* column) {
    if (!column) return {};
    std::string_view text;
    if (column->IsString()) {
        text = column->GetString();
    } else if (column->IsNumber()) {
        text = column->GetNumberText();
    } else {
        return {};
    }
    return platform::BigInteger::TryParse(TrimBlanks(text)).value_or(platform::BigInteger{});
}

}  // namespace Data
