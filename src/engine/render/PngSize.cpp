#include "engine/render/PngSize.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

namespace engine {
namespace {

// The signature, then the first chunk, which must be the header: length, type, width, height.
constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kHeaderBytes = 24;

std::uint32_t BigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

}  // namespace

std::optional<ImageSize> ReadPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, kHeaderBytes> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (std::memcmp(header.data(), kSignature.data(), kSignature.size()) != 0 ||
        std::memcmp(header.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian32(header.data() + 16);
    const std::uint32_t height = BigEndian32(header.data() + 20);
    constexpr auto kLimit = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (width == 0 || height == 0 || width > kLimit || height > kLimit) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace engine
