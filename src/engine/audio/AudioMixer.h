#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

struct PlayRequest {
    bool loop = false;
    float startTime = 0;  // seconds into the clip
    float volume = 1;     // 0 to 1
};

// Where a voice is in its clip, reckoned on a clock in seconds.
struct VoiceTiming {
    double startedAt = 0;
    float startTime = 0;
    float length = 0;
    bool loop = false;

    bool Finished(double now) const;
    float Position(double now) const;
};

// Plays clips on voices. Everything is called on the main thread; an implementation that mixes
// on another thread keeps that thread away from game code.
class AudioMixer {
public:
    using Voice = std::uint64_t;  // 0 is no voice
    static constexpr Voice kNoVoice = 0;

    virtual ~AudioMixer() = default;

    // Decodes a WAV file; none (logged) when it cannot be read.
    virtual std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name) = 0;
    // kNoVoice when the clip cannot be played.
    virtual Voice Play(const AudioClip& clip, const PlayRequest& request) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    // Seconds into the clip; 0 once the voice has ended.
    virtual float Position(Voice voice) const = 0;
};

}  // namespace engine
