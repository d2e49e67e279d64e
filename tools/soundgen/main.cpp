// Writes a placeholder WAV clip for every sound name in a list: usage soundgen LIST OUTPUT_DIR.
// Each name gets its own pitch (a semitone above the name before it). "BGM_" names become a
// four-second arpeggio that loops without a click; other names a short falling blip of 0.1 to 0.5 s.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FileIO.h"
#include "engine/audio/WavFile.h"

namespace {

constexpr int kSampleRate = 22050;
constexpr double kLowestPitch = 220.0;
constexpr double kAmplitude = 0.3;

double Pitch(int index, int semitones = 0) { return kLowestPitch * std::pow(2.0, (index + semitones) / 12.0); }

// Rises over the first `attack` seconds and falls over the last `release`, so a clip starts
// and ends in silence.
double Envelope(double t, double duration, double attack, double release) {
    return std::min({1.0, t / attack, (duration - t) / release});
}

void AppendTone(std::vector<std::int16_t>& samples, double startPitch, double endPitch, double duration,
                double attack, double release) {
    const int count = static_cast<int>(duration * kSampleRate);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double pitch = startPitch + (endPitch - startPitch) * (t / duration);
        phase += 2 * std::numbers::pi * pitch / kSampleRate;
        const double value = kAmplitude * Envelope(t, duration, attack, release) * std::sin(phase);
        samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767)));
    }
}

std::vector<std::int16_t> Music(int index) {
    static constexpr int kArpeggio[] = {0, 4, 7, 12, 7, 4, 0, -5};
    std::vector<std::int16_t> samples;
    for (const int step : kArpeggio) {
        const double pitch = Pitch(index, step);
        AppendTone(samples, pitch, pitch, 0.5, 0.01, 0.06);
    }
    return samples;
}

std::vector<std::int16_t> Effect(int index) {
    const double duration = 0.1 + 0.1 * (index % 5);
    std::vector<std::int16_t> samples;
    AppendTone(samples, Pitch(index), 0.7 * Pitch(index), duration, 0.005, duration * 0.8);
    return samples;
}

bool IsFileName(const std::string& name) {
    for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return !name.empty();
}

// The names of the list in order; empty with the errors printed when a line is bad.
std::vector<std::string> ReadNames(const std::filesystem::path& list, bool& ok) {
    ok = false;
    const auto text = engine::files::ReadText(list);
    if (!text) {
        std::cerr << list.string() << ": cannot be read\n";
        return {};
    }
    std::vector<std::string> names;
    std::set<std::string> seen;
    std::istringstream lines(*text);
    std::string line;
    bool bad = false;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        if (!IsFileName(line) || !seen.insert(line).second) {
            std::cerr << list.string() << ":" << number << ": '" << line
                      << "' is not a new name of letters, digits and underscores\n";
            bad = true;
            continue;
        }
        names.push_back(line);
    }
    ok = !bad;
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: soundgen LIST OUTPUT_DIR\n";
        return 2;
    }
    bool ok = false;
    const std::vector<std::string> names = ReadNames(argv[1], ok);
    if (!ok) return 1;

    const std::filesystem::path output = argv[2];
    std::error_code code;
    std::filesystem::create_directories(output, code);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int index = static_cast<int>(i);
        const auto samples = names[i].starts_with("BGM_") ? Music(index) : Effect(index);
        std::string error;
        if (!engine::WriteWav(output / (names[i] + ".wav"), samples, kSampleRate, error)) {
            std::cerr << "soundgen: " << names[i] << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}
