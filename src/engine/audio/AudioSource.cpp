/*
 * Plays one clip on at most one mixer voice and remembers which mixer gave it. Later calls on the
 * voice go through VoiceMixer, which answers null without a voice or when the current audio system
 * has a different mixer, so the number is not used with the wrong one. Play stops the old voice
 * before it asks for a new one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (AudioMixer* mixer = VoiceMixer()) mixer->SetVolume(voice_, AudibleVolume());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (AudioMixer* mixer = VoiceMixer()) mixer->SetVolume(voice_, AudibleVolume());
}

float AudioSource::time() const {
    if (AudioMixer* mixer = VoiceMixer(); mixer && mixer->IsPlaying(voice_)) return mixer->Position(voice_);
    // With no voice sounding, this is where the next Play will begin.
    return startTime_;
}

void AudioSource::SetTime(float seconds) {
    startTime_ = std::max(seconds, 0.f);
    // A playing source seeks by starting a new voice at the time just stored.
    if (isPlaying()) Play();
}

void AudioSource::Play() {
    Stop();
    if (!clip_ || !isActiveAndEnabled() || !AudioSystem::HasCurrent()) return;
    mixer_ = &AudioSystem::Current().mixer();
    voice_ = mixer_->Play(*clip_, {loop_, startTime_, AudibleVolume()});
    // Used up by one start: the next Play begins at 0 unless SetTime is called again. The early
    // return above leaves it for a later Play.
    startTime_ = 0;
}

void AudioSource::Stop() {
    if (AudioMixer* mixer = VoiceMixer()) mixer->Stop(voice_);
    mixer_ = nullptr;
    voice_ = AudioMixer::kNoVoice;
}

bool AudioSource::isPlaying() const {
    AudioMixer* mixer = VoiceMixer();
    return mixer && mixer->IsPlaying(voice_);
}

AudioMixer* AudioSource::VoiceMixer() const {
    if (voice_ == AudioMixer::kNoVoice || !AudioSystem::HasCurrent()) return nullptr;
    AudioMixer* current = &AudioSystem::Current().mixer();
    return current == mixer_ ? current : nullptr;
}

}  // namespace engine
