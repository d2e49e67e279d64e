/*
 * Reads a hex string two digits at a time into channels from 0 to 1, and one bad digit refuses the
 * whole string.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// "RRGGBB" or "RRGGBBAA" in hex digits of either case; none for anything else.
inline std::optional<Color> ColorFromHex(std::string_view hex) {
    const auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Six digits leave alpha at this 1, so the colour is opaque.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t c = 0; c < hex.size() / 2; ++c) {
        const int high = digit(hex[c * 2]);
        const int low = digit(hex[c * 2 + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, about 0.502; "FF" gives exactly 1.
        channels[c] = static_cast<float>(high * 16 + low) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
