#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::text {

// One character of a text with the colour it is drawn in.
struct StyledChar {
    char32_t code = 0;
    Color color;
};

// Decodes UTF-8 (a broken sequence becomes U+FFFD) into characters of the base colour. With
// markup on, <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> colour what they enclose (tags
// nest; the tag's alpha is multiplied by the base alpha) and are not shown; anything else that
// looks like a tag is shown as written. With markup off every character is shown as written,
// which is how text from players (names, chat) must be drawn.
std::vector<StyledChar> ParseRichText(std::string_view utf8, Color base, bool markup);

}  // namespace engine::text
