/*
 * Stands in for a real mixer by keeping a table of voice timings and comparing them with a clock.
 * Load finds out how long a file lasts and keeps no samples; Play records a timing under a new
 * voice number, and the queries work from that record.
 */
#include "engine/audio/VirtualMixer.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/WavFile.h"

namespace engine {

// An empty clock function converts to false and is replaced by the engine's unscaled time.
VirtualMixer::VirtualMixer(Clock clock) : clock_(clock ? std::move(clock) : [] { return Time::unscaledTime(); }) {}

std::shared_ptr<AudioClip> VirtualMixer::Load(const std::filesystem::path& file, std::string name) {
    // Only the length is kept, so a plain file's header is enough; the decoder judges the rest,
    // which needs no audio device either.
    if (const std::optional<double> seconds = PcmWavSeconds(file)) {
        return std::make_shared<AudioClip>(std::move(name), static_cast<float>(*seconds));
    }
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &format, &buffer, &bytes)) {
        Log::Warning("Cannot read sound ", file.string(), ": ", SDL_GetError());
        return nullptr;
    }
    // The byte count is all that is needed, so the samples go at once.
    SDL_FreeWAV(buffer);
    // At 22050 Hz, mono, 16 bits this is 44100 bytes per second, so 88200 bytes last 2 seconds.
    const double bytesPerSecond = static_cast<double>(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
    return std::make_shared<AudioClip>(std::move(name), static_cast<float>(bytes / bytesPerSecond));
}

AudioMixer::Voice VirtualMixer::Play(const AudioClip& clip, const PlayRequest& request) {
    const double now = clock_();
    // Finished voices are swept out here, which keeps the table from growing with every sound
    // played.
    std::erase_if(voices_, [now](const auto& entry) { return entry.second.Finished(now); });
    const VoiceTiming timing{now, request.startTime, clip.length(), request.loop};
    if (timing.Finished(now)) return kNoVoice;
    // Numbers count up and are not handed out again, so an old voice cannot refer to a newer
    // sound.
    const Voice voice = nextVoice_++;
    voices_.emplace(voice, timing);
    return voice;
}

bool VirtualMixer::IsPlaying(Voice voice) const {
    const VoiceTiming* timing = Find(voice);
    // A finished voice stays in the table until the next Play, so being found is not enough.
    return timing && !timing->Finished(clock_());
}

float VirtualMixer::Position(Voice voice) const {
    const VoiceTiming* timing = Find(voice);
    return timing ? timing->Position(clock_()) : 0;
}

const VoiceTiming* VirtualMixer::Find(Voice voice) const {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

}  // namespace engine
