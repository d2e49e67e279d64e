#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

// Writes 16-bit mono PCM as a WAV file; false with the reason in error when it cannot.
bool WriteWav(const std::filesystem::path& file, std::span<const std::int16_t> samples, int sampleRate,
              std::string& error);

// The play length in seconds of a plain PCM WAV file (8 to 32 bits, mono or stereo, all its data
// there), read from its header alone; none for any other file, which a full decoder must judge.
std::optional<double> PcmWavSeconds(const std::filesystem::path& file);

}  // namespace engine
