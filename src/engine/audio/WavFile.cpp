#include "engine/audio/WavFile.h"

#include "engine/FileIO.h"

namespace engine {
namespace {

// WAV fields are little-endian whatever the machine.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, std::span<const std::int16_t> samples, int sampleRate,
              std::string& error) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    const auto rate = static_cast<std::uint32_t>(sampleRate);

    std::string out = "RIFF";
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);  // size of the format block
    Put(out, 1, 2);   // PCM
    Put(out, kChannels, 2);
    Put(out, rate, 4);
    Put(out, rate * kChannels * kBytesPerSample, 4);
    Put(out, kChannels * kBytesPerSample, 2);
    Put(out, 8 * kBytesPerSample, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (const std::int16_t sample : samples) Put(out, static_cast<std::uint16_t>(sample), 2);
    return files::WriteSynced(file, out, error, files::Readers::Everyone);
}

}  // namespace engine
