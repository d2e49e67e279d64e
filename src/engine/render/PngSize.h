#pragma once

#include <filesystem>
#include <optional>

namespace engine {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// A PNG file's pixel size from its header, without decoding it; nothing for a missing file,
// another format or a header out of bounds.
std::optional<ImageSize> ReadPngSize(const std::filesystem::path& file);

}  // namespace engine
