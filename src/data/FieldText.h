#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "core/EnumNames.h"
#include "platform/bigint/BigInteger.h"

namespace Data {

// "0.8" for 0.8f: the shortest text that reads back as the same float.
std::string FloatText(float value);

// "[a,b]": the text of each item, unquoted, joined by commas with no spaces.
template <class Range, class Text>
std::string ListText(const Range& items, Text text) {
    std::string result = "[";
    bool first = true;
    for (const auto& item : items) {
        if (!first) result += ',';
        first = false;
        result += text(item);
    }
    return result + "]";
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// The text form of a field's value: "True"/"False", decimal numbers, a member's name, the text
// itself, or a list as "[a,b]". Values with no text form (records) give an empty text.
template <class T>
std::string FieldText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (Utils::NamedEnum<T>) {
        return Utils::EnumToString(value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatText(value);
    } else if constexpr (std::is_same_v<T, platform::BigInteger>) {
        return value.ToString();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsVector<T>::value) {
        return ListText(value, [](const auto& item) { return FieldText(item); });
    } else {
        return {};
    }
}

}  // namespace Data
