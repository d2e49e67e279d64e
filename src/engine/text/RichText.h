#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::text {

// One character of a text with the colour and size it is drawn in (size 0: the text's own).
struct StyledChar {
    char32_t code = 0;
    Color color;
    int size = 0;
};

// Decodes UTF-8 (a broken sequence becomes U+FFFD) into characters of the base colour. With
// markup on, <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> colour what they enclose (tags
// nest; the tag's alpha is multiplied by the base alpha), <size=N> ... </size> set the font size
// of what they enclose, <br> breaks the line, and none of them is shown; anything else that
// looks like a tag is shown as written. With markup off every character is shown as written,
// which is how text from players (names, chat) must be drawn.
std::vector<StyledChar> ParseRichText(std::string_view utf8, Color base, bool markup);

}  // namespace engine::text
