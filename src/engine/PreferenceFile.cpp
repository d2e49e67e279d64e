/*
 * Turns a preference map into text and back. Write puts out the header, one escaped record per
 * value and an end line whose checksum covers all the bytes before it. Read walks the same lines
 * in order and gives up at the first one that does not fit, so a caller gets the whole map or
 * nothing. Both directions must agree on the escapes, the type tags and the bytes under the
 * checksum.
 */
#include "engine/PreferenceFile.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace engine::preference_file {
namespace {

// Read wants these exact bytes first, so changing them makes existing files unreadable.
constexpr std::string_view kHeader = "idle-hero preferences 1\n";
constexpr std::string_view kEnd = "end";

std::uint64_t Checksum(std::string_view bytes) {
    // FNV-1a: catches torn and garbled files; not meant to stop deliberate edits.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        // Without the cast, bytes above 127 would be sign-extended where char is signed, and the
        // sum would depend on the platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string ChecksumText(std::string_view bytes) {
    // Sixteen zero-padded digits and the terminator; the fixed width lets the sums be compared as
    // text.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Checksum(bytes)));
    return text;
}

// Tabs and line breaks separate fields and records, so they are escaped inside keys and texts.
void AppendEscaped(std::string& out, std::string_view text) {
    // Start of the run not yet copied. For a, tab, b the tab at 1 appends "a" and its escape and
    // moves this to 2; the tail "b" follows after the loop.
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* escaped = nullptr;
        switch (text[i]) {
            case '\\': escaped = "\\\\"; break;
            case '\t': escaped = "\\t"; break;
            case '\n': escaped = "\\n"; break;
            case '\r': escaped = "\\r"; break;
            case '\0': escaped = "\\0"; break;
            default: continue;
        }
        out.append(text, plainFrom, i - plainFrom).append(escaped);
        plainFrom = i + 1;
    }
    // Saved texts are mostly Base64 and JSON: long runs with nothing to escape go in one copy.
    out.append(text, plainFrom);
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash with nothing after it is a broken escape.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case '0': out += '\0'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

template <typename Number>
std::string NumberText(Number value) {
    char text[64];
    // Gives the shortest text that reads back as the same number, whatever the locale: 0.1f
    // becomes "0.1".
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be used up: "12x", an empty field and a number out of range all give
    // none.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

struct Record {
    // Views into the text being read, valid only as long as it is.
    std::string_view type, key, value;
};

// Exactly three tab-separated fields.
std::optional<Record> SplitRecord(std::string_view line) {
    const std::size_t first = line.find('\t');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = line.find('\t', first + 1);
    if (second == std::string_view::npos || line.find('\t', second + 1) != std::string_view::npos) return std::nullopt;
    // In "i<tab>gold<tab>5" the tabs are at 1 and 6, so the key is the 4 characters from 2.
    return Record{line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)};
}

std::optional<PreferenceValue> ParseValue(std::string_view type, std::string_view text) {
    if (type == "i") {
        if (auto number = ParseNumber<int>(text)) return PreferenceValue(*number);
    } else if (type == "f") {
        if (auto number = ParseNumber<float>(text)) return PreferenceValue(*number);
    } else if (type == "s") {
        if (auto unescaped = Unescape(text)) return PreferenceValue(PreferenceText(std::move(*unescaped)));
    }
    return std::nullopt;
}

bool IsEndValid(const Record& end, std::string_view body, std::size_t count) {
    return ParseNumber<std::size_t>(end.key) == count && end.value == ChecksumText(body);
}

}  // namespace

std::string Write(const PreferenceMap& values) {
    // Only an estimate to save reallocations: 16 for a number, 4 for the tag, two tabs and line
    // break. Escapes may exceed it, and the string then grows.
    std::size_t size = kHeader.size() + 64;
    for (const auto& [key, value] : values) {
        const PreferenceText* text = std::get_if<PreferenceText>(&value);
        size += key.size() + (text ? text->str().size() : 16) + 4;
    }
    std::string out(kHeader);
    out.reserve(size);
    for (const auto& [key, value] : values) {
        // Index 0 is int, 1 float and 2 text; reordering the variant would change the tags.
        out += "ifs"[value.index()];  // the type tag, in the variant's order
        out += '\t';
        AppendEscaped(out, key);
        out += '\t';
        if (const int* number = std::get_if<int>(&value)) out += NumberText(*number);
        if (const float* number = std::get_if<float>(&value)) out += NumberText(*number);
        if (const PreferenceText* text = std::get_if<PreferenceText>(&value)) AppendEscaped(out, text->str());
        out += '\n';
    }
    // Taken before the end line is added, as that line cannot cover itself.
    const std::string checksum = ChecksumText(out);
    out += std::string(kEnd) + '\t' + std::to_string(values.size()) + '\t' + checksum + '\n';
    return out;
}

std::optional<PreferenceMap> Read(std::string_view text) {
    if (!text.starts_with(kHeader)) return std::nullopt;
    PreferenceMap values;
    std::size_t lineStart = kHeader.size();
    while (true) {
        const std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) return std::nullopt;
        const auto record = SplitRecord(text.substr(lineStart, lineEnd - lineStart));
        if (!record) return std::nullopt;
        if (record->type == kEnd) {
            // Anything after the end line makes the file invalid.
            const bool last = lineEnd + 1 == text.size();
            if (!last || !IsEndValid(*record, text.substr(0, lineStart), values.size())) return std::nullopt;
            return values;
        }
        auto key = Unescape(record->key);
        auto value = ParseValue(record->type, record->value);
        // A repeated key makes emplace report false, which refuses the file rather than choosing
        // one of the two values.
        if (!key || !value || !values.emplace(std::move(*key), std::move(*value)).second) return std::nullopt;
        lineStart = lineEnd + 1;
    }
}

}  // namespace engine::preference_file
