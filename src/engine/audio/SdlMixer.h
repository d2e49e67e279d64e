#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

struct Mix_Chunk;

namespace engine {

// Plays clips aloud on SDL_mixer channels, one voice a channel; more channels are allocated
// when all are busy. No SDL_mixer callback is used, so the audio thread never reaches game code.
// A start time is honoured for clips played once; a looping clip always starts at its beginning.
class SdlMixer final : public AudioMixer {
public:
    // Opens the default output device; null (logged) when there is none.
    static std::unique_ptr<SdlMixer> Open();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name) override;
    Voice Play(const AudioClip& clip, const PlayRequest& request) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    float Position(Voice voice) const override;

private:
    struct Channel {
        std::uint32_t serial = 0;
        VoiceTiming timing;
        std::unique_ptr<Mix_Chunk> view;  // the tail of a clip started past its beginning
    };

    SdlMixer(int frequency, int frameBytes);
    int FreeChannel();
    // The channel still playing the voice, or -1.
    int ChannelOf(Voice voice) const;

    int frequency_;
    int frameBytes_;
    std::vector<Channel> channels_;
    std::uint32_t nextSerial_ = 1;
};

}  // namespace engine
