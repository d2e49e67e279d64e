#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

// The eight bytes every PNG file starts with.
inline constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The header's last five bytes for 8 bits a channel, RGBA, deflate, standard filters and no
// interlacing: the kind the game writes.
inline constexpr std::uint8_t kPngRgba8[5] = {8, 6, 0, 0, 0};

// A PNG's numbers are four bytes, most significant first.
inline std::uint32_t PngNumber(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

struct ImageSize {
    int width = 0;
    int height = 0;
};

// A PNG file's pixel size from its header, without decoding it; nothing for a missing file,
// another format or a header out of bounds.
std::optional<ImageSize> ReadPngSize(const std::filesystem::path& file);

}  // namespace engine
