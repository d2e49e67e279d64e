#pragma once

#include <filesystem>
#include <vector>

namespace engine::text {

// The font files texts are drawn with, in fallback order: Latin first (DejaVu Sans), then
// Hangul (Nanum Gothic), Chinese and Japanese (Droid Sans Fallback), Thai (Loma), each the first
// of its candidates that is installed. Fixed Debian paths keep the choice the same on every
// machine that ran the set-up script.
std::vector<std::filesystem::path> DefaultFontFiles();

}  // namespace engine::text
