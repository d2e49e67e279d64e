#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// The text form of the preferences file: a versioned header, one tab-separated line per value
// with its type, and an end line with the count and a checksum, so a torn file never parses.
namespace preference_file {

std::string Write(const PreferenceMap& values);
// None unless the text is one whole, intact file.
std::optional<PreferenceMap> Read(std::string_view text);

}  // namespace preference_file
}  // namespace engine
