/*
 * Walks the UTF-8 bytes once and gives each character the style in force where it stands. With
 * markup on, a '<' is first offered to the tag reader, which either applies the tag and returns
 * its length or returns 0, and then the '<' is decoded like other text. Open styles sit on two
 * separate stacks, one for colours and one for sizes, so the two kinds of tag need not close in
 * order.
 */
#include "engine/text/RichText.h"

#include <optional>

#include "engine/HexColor.h"

namespace engine::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kOpenColor = "<color=#";
constexpr std::string_view kCloseColor = "</color>";
constexpr std::string_view kOpenSize = "<size=";
constexpr std::string_view kCloseSize = "</size>";
constexpr std::string_view kBreak = "<br>";
constexpr int kMaxSize = 1000;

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
        // The offending byte is not consumed: in E4 41 the first byte gives U+FFFD and 41 is then
        // read as 'A'.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return kReplacement;
        // Each further byte adds six bits: E4 B8 AD gives hex 4, then 138, then 4E2D.
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    return code;
}

// "N>" with 1 <= N <= kMaxSize.
std::optional<int> ParseSize(std::string_view digits) {
    // Four digits are enough for kMaxSize and keep the sum far from overflowing an int.
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int size = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        size = size * 10 + (c - '0');
    }
    if (size < 1 || size > kMaxSize) return std::nullopt;
    return size;
}

// The tags a text may carry and the styles they leave open.
class TagReader {
public:
    // The bottom entries are never popped, so color() and size() have something to return; size 0
    // stands for the text's own size.
    explicit TagReader(Color base) : base_(base), colors_{base}, sizes_{0} {}

    Color color() const { return colors_.back(); }
    int size() const { return sizes_.back(); }

    // The length of the tag `rest` starts with, applied; 0 when it is none of ours.
    std::size_t Read(std::string_view rest, std::vector<StyledChar>& out) {
        if (rest.starts_with(kOpenColor)) return OpenColor(rest);
        if (rest.starts_with(kOpenSize)) return OpenSize(rest);
        if (rest.starts_with(kCloseColor)) return Close(colors_, kCloseColor.size());
        if (rest.starts_with(kCloseSize)) return Close(sizes_, kCloseSize.size());
        if (rest.starts_with(kBreak)) {
            out.push_back({U'\n', color(), size()});
            return kBreak.size();
        }
        return 0;
    }

private:
    // Returns 0 before touching the stack when the tag is unfinished or its colour does not parse.
    std::size_t OpenColor(std::string_view rest) {
        const std::size_t end = rest.find('>');
        if (end == std::string_view::npos) return 0;
        auto color = ColorFromHex(rest.substr(kOpenColor.size(), end - kOpenColor.size()));
        if (!color) return 0;
        // Multiplied by the base alpha, not the enclosing tag's: base 0.5 and tag 0.5 give 0.25 at
        // any depth.
        color->a *= base_.a;
        colors_.push_back(*color);
        return end + 1;
    }

    std::size_t OpenSize(std::string_view rest) {
        const std::size_t end = rest.find('>');
        if (end == std::string_view::npos) return 0;
        const auto size = ParseSize(rest.substr(kOpenSize.size(), end - kOpenSize.size()));
        if (!size) return 0;
        sizes_.push_back(*size);
        return end + 1;
    }

    // A close tag with nothing open is shown as written.
    template <typename T>
    static std::size_t Close(std::vector<T>& open, std::size_t length) {
        if (open.size() < 2) return 0;
        open.pop_back();
        return length;
    }

    Color base_;
    std::vector<Color> colors_;
    std::vector<int> sizes_;
};

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view utf8, Color base, bool markup) {
    std::vector<StyledChar> result;
    // A character takes at least one byte and a break tag four, so the result never outgrows this.
    result.reserve(utf8.size());
    TagReader tags(base);
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (markup && utf8[i] == '<') {
            if (const std::size_t length = tags.Read(utf8.substr(i), result)) {
                i += length;
                continue;
            }
        }
        result.push_back({NextCodePoint(utf8, i), tags.color(), tags.size()});
    }
    return result;
}

}  // namespace engine::text
