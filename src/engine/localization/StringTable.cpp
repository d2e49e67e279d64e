/*
 * Turns the text of one locale file into a map from integer id to text. Load reads the file and
 * hands its content to Parse, which walks it line by line, checks the id and undoes the escapes
 * through two local helpers, and logs and skips what they refuse. Lookups then go straight to the
 * map.
 */
#include "engine/localization/StringTable.h"

#include <charconv>

#include "engine/FileIO.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Only the canonical decimal form counts as a key ("200019", never "0200019" or "+200019").
std::optional<std::int64_t> ParseId(std::string_view field) {
    std::int64_t id = 0;
    // from_chars stops at the first character that does not fit, so "12a" is caught by the end
    // check, and empty or overflowing fields by the error. Writing the id back and comparing
    // catches "007" and "-0", which do parse.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), id);
    if (error != std::errc() || end != field.data() + field.size() || std::to_string(id) != field) return std::nullopt;
    return id;
}

// Undoes the file's escapes; none when the text holds an unknown one.
std::optional<std::string> Unescape(std::string_view field) {
    std::string text;
    text.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            text.push_back(field[i]);
            continue;
        }
        // Steps onto the escaped character, so the loop's own increment then moves past the pair.
        // A backslash that ends the field has nothing to escape and fails the whole text.
        if (++i == field.size()) return std::nullopt;
        switch (field[i]) {
            case 'n': text.push_back('\n'); break;
            case 't': text.push_back('\t'); break;
            case '\\': text.push_back('\\'); break;
            default: return std::nullopt;
        }
    }
    return text;
}

}  // namespace

std::optional<StringTable> StringTable::Load(const std::filesystem::path& file) {
    const auto content = files::ReadText(file);
    if (!content) return std::nullopt;
    return Parse(*content, file.string());
}

StringTable StringTable::Parse(std::string_view text, const std::string& source) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would stick to the first line and spoil its id.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    StringTable table;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a line break; npos + 1 would wrap to 0, remove nothing and loop
        // forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;

        const std::size_t tab = line.find('\t');
        const auto id = tab == std::string_view::npos ? std::nullopt : ParseId(line.substr(0, tab));
        // Only the first tab separates, so later raw tabs stay part of the text. An empty text
        // after the tab is a valid entry.
        const auto value = id ? Unescape(line.substr(tab + 1)) : std::nullopt;
        if (!value) {
            Log::Error(source, ":", lineNumber, ": expected a decimal id, a tab and a text with only \\n, \\t or \\\\ escapes");
            continue;
        }
        if (!table.entries_.emplace(*id, std::move(*value)).second) {
            Log::Error(source, ":", lineNumber, ": id ", *id, " appears twice; the first text is kept");
        }
    }
    return table;
}

// The pointer leads into the table's own map, so it must not outlive the table.
const std::string* StringTable::Find(std::int64_t id) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace engine
