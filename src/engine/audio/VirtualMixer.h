#pragma once

#include <functional>
#include <unordered_map>

#include "engine/audio/AudioMixer.h"

namespace engine {

// Plays nothing aloud: a voice counts as playing until its clip's length has passed on the
// clock (a looping one until stopped). The clock defaults to the engine's unscaled time,
// because sound runs in real time whatever the time scale. For headless runs and machines
// without an audio device.
class VirtualMixer final : public AudioMixer {
public:
    using Clock = std::function<double()>;

    explicit VirtualMixer(Clock clock = {});

    std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name) override;
    Voice Play(const AudioClip& clip, const PlayRequest& request) override;
    void Stop(Voice voice) override { voices_.erase(voice); }
    void SetVolume(Voice, float) override {}
    bool IsPlaying(Voice voice) const override;
    float Position(Voice voice) const override;

private:
    const VoiceTiming* Find(Voice voice) const;

    Clock clock_;
    std::unordered_map<Voice, VoiceTiming> voices_;
    Voice nextVoice_ = 1;
};

}  // namespace engine
