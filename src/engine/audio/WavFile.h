#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

// Writes 16-bit mono PCM as a WAV file; false with the reason in error when it cannot.
bool WriteWav(const std::filesystem::path& file, std::span<const std::int16_t> samples, int sampleRate,
              std::string& error);

}  // namespace engine
