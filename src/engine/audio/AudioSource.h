#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

// Plays one clip at a time through the current audio system. An object that needs several
// sounds at once carries one source per child object. Disabling or destroying the source
// stops its sound.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }

    float volume() const { return volume_; }
    // Clamped to 0..1; applies to the sound playing.
    void SetVolume(float volume);

    bool mute() const { return mute_; }
    // Silences the source without stopping it.
    void SetMute(bool mute);

    // Seconds into the clip while playing; otherwise where the next Play starts.
    float time() const;
    // While playing, restarts the clip there.
    void SetTime(float seconds);

    // Starts the clip from time(), which then returns to 0 for the next Play. A disabled source,
    // or one on an inactive object, plays nothing.
    void Play();
    void Stop();
    bool isPlaying() const;

    void OnDisable() override { Stop(); }

private:
    // The mixer of the voice, while it is still the current one.
    AudioMixer* VoiceMixer() const;
    float AudibleVolume() const { return mute_ ? 0.f : volume_; }

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    float startTime_ = 0;
    AudioMixer* mixer_ = nullptr;
    AudioMixer::Voice voice_ = AudioMixer::kNoVoice;
};

}  // namespace engine
