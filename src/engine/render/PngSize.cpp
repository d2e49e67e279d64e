/*
 * Reads just the start of a file and takes the pixel size from fixed offsets once the signature
 * and chunk type match.
 */
#include "engine/render/PngSize.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

namespace engine {
namespace {

// The signature, then the first chunk, which must be the header: length, type, width, height.
constexpr std::size_t kHeaderBytes = 24;

}  // namespace

std::optional<ImageSize> ReadPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<std::uint8_t, kHeaderBytes> header{};
    // A file shorter than 24 bytes fails the read and gives nothing.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (std::memcmp(header.data(), kPngSignature, sizeof kPngSignature) != 0 ||
        std::memcmp(header.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    // Eight signature bytes, four of length and four of type put the width at 16.
    const std::uint32_t width = PngNumber(header.data() + 16);
    const std::uint32_t height = PngNumber(header.data() + 20);
    // A stored 0x80000000 would turn negative as an int, so it is refused.
    constexpr auto kLimit = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (width == 0 || height == 0 || width > kLimit || height > kLimit) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace engine
