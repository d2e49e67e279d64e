#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// One locale's texts of one table, by integer id.
//
// File format (UTF-8, one entry a line): the id in decimal, a tab, the text. The text may hold
// the escapes \n (line break), \t (tab) and \\ (backslash). Empty lines and lines starting
// with '#' are skipped. A malformed line or a repeated id is logged with its file and line
// and left out; the rest of the table still loads.
class StringTable {
public:
    // None when the file cannot be read.
    static std::optional<StringTable> Load(const std::filesystem::path& file);
    // Parses text already read; `source` names it in log lines.
    static StringTable Parse(std::string_view text, const std::string& source);

    // Null when the table has no entry for the id.
    const std::string* Find(std::int64_t id) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::unordered_map<std::int64_t, std::string> entries_;
};

}  // namespace engine
