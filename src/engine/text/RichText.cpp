#include "engine/text/RichText.h"

#include <optional>

namespace engine::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

// The code point starting at text[i]; i moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return kReplacement;
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    return code;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "RRGGBB" or "RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t c = 0; c < hex.size() / 2; ++c) {
        const int high = HexDigit(hex[c * 2]);
        const int low = HexDigit(hex[c * 2 + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[c] = static_cast<float>(high * 16 + low) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view utf8, Color base, bool markup) {
    std::vector<StyledChar> result;
    result.reserve(utf8.size());
    std::vector<Color> colors{base};
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (markup && utf8[i] == '<') {
            const std::string_view rest = utf8.substr(i);
            if (rest.starts_with(kOpen)) {
                const std::size_t end = rest.find('>');
                if (end != std::string_view::npos) {
                    if (auto color = ParseHexColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
                        color->a *= base.a;
                        colors.push_back(*color);
                        i += end + 1;
                        continue;
                    }
                }
            } else if (rest.starts_with(kClose) && colors.size() > 1) {
                colors.pop_back();
                i += kClose.size();
                continue;
            }
        }
        result.push_back({NextCodePoint(utf8, i), colors.back()});
    }
    return result;
}

}  // namespace engine::text
