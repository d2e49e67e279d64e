/*
 * Measures plain PCM WAV files by walking their chunks, and writes 16-bit mono ones. Both
 * directions go through a pair of little-endian helpers. The reader gives no result as soon as
 * something falls outside the simple layout, leaving the caller to try a full decoder.
 */
#include "engine/audio/WavFile.h"

#include <array>
#include <fstream>
#include <string_view>

#include "engine/FileIO.h"

namespace engine {
namespace {

// WAV fields are little-endian whatever the machine.
void Put(std::string& out, std::uint32_t value, int bytes) {
    // Lowest byte first: 0x1234 in two bytes goes out as 34 12.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t Get(const char* in, int bytes) {
    std::uint32_t value = 0;
    // The cast to unsigned char stops a byte such as 0xFF from being sign-extended over the higher
    // bits.
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    return value;
}

struct PcmFormat {
    std::uint32_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t blockAlign = 0;
    std::uint32_t bits = 0;

    // Also guards the divisions in PcmWavSeconds: a plain format has a rate and a block size above
    // zero. For 16-bit stereo the block must be 2 * 16 / 8 = 4 bytes.
    bool Plain() const {
        const bool bitsKnown = bits == 8 || bits == 16 || bits == 24 || bits == 32;
        return bitsKnown && (channels == 1 || channels == 2) && rate > 0 && blockAlign == channels * bits / 8;
    }
};

}  // namespace

std::optional<double> PcmWavSeconds(const std::filesystem::path& file) {
    constexpr std::uint16_t kPcm = 1;
    // Opened at the end so that tellg gives the file size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const auto size = static_cast<std::uint64_t>(in.tellg());
    std::array<char, 16> head{};
    if (!in.seekg(0) || !in.read(head.data(), 12) || std::string_view(head.data(), 4) != "RIFF" ||
        std::string_view(head.data() + 8, 4) != "WAVE") {
        return std::nullopt;
    }
    // Everything read lies inside the RIFF chunk, and that inside the file.
    const std::uint64_t end = 8 + std::uint64_t{Get(head.data() + 4, 4)};
    if (end > size) return std::nullopt;
    std::optional<PcmFormat> format;
    for (std::uint64_t at = 12; at + 8 <= end;) {
        if (!in.seekg(static_cast<std::streamoff>(at)) || !in.read(head.data(), 8)) return std::nullopt;
        const std::string_view id(head.data(), 4);
        // Copied out now because id and length share a buffer that the format read below
        // overwrites.
        const std::uint64_t length = Get(head.data() + 4, 4);
        if (id == "fmt ") {
            if (length < 16 || !in.read(head.data(), 16) || Get(head.data(), 2) != kPcm) return std::nullopt;
            // Offset 8, the byte rate, is skipped; the length follows from the rate and the block
            // size.
            format = PcmFormat{Get(head.data() + 2, 2), Get(head.data() + 4, 4), Get(head.data() + 12, 2),
                               Get(head.data() + 14, 2)};
        } else if (id == "data") {
            // The format must come before the data, and the data must lie wholly inside the RIFF
            // chunk.
            if (!format || !format->Plain() || at + 8 + length > end) return std::nullopt;
            // The integer division drops an incomplete last frame: 176402 bytes at 4 a frame are
            // 44100 frames, or 1 second at 44100 Hz.
            return static_cast<double>(length / format->blockAlign) / format->rate;
        }
        // A 5-byte chunk at 12 takes 8 + 5 + 1 bytes, so the next one starts at 26.
        at += 8 + length + (length & 1);  // chunks keep even offsets
    }
    return std::nullopt;
}

bool WriteWav(const std::filesystem::path& file, std::span<const std::int16_t> samples, int sampleRate,
              std::string& error) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    const auto rate = static_cast<std::uint32_t>(sampleRate);

    std::string out = "RIFF";
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data header,
    // then the samples. 100 samples give 236.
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
