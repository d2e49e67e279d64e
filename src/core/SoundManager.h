#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/SoundTypes.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/Event.h"

namespace engine {
class AudioSource;
}

namespace Managers::Base {

// Music and sound effects, on the object "@Sound" of the login scene, which it keeps across
// scene changes. Volumes follow the user settings (the Managers::SoundSettings seam) scaled by fixed
// factors; the music cross-fades on a change of track; at most three copies of one effect play
// at once; everything is silent while the game is in the background.
class SoundManager : public engine::Component {
public:
    static constexpr float kBgVolumeScale = 0.66f;
    static constexpr float kSfxVolumeScale = 0.35f;
    static constexpr int kMaxCopies = 3;
    static constexpr float kFadeSeconds = 0.7f;

    void Start() override { Init(); }
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Loads every clip, follows the settings and the audio device, starts the title music.
    void Init();
    // Fades to the track unless it is the current one (isForce fades out and in again anyway).
    void PlayBGM(BGMType sound, bool isForce = false);
    void PlaySFX(SFXType sound);
    void SetBGMSound();
    void SetSFXSound();
    void MuteSound(bool isMute);
    static void Play(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, bool isLoop, float time);

    BGMType currentBgm() const { return curBgm_; }
    float bgVolume() const { return bgVolume_; }
    float sfxVolume() const { return sfxVolume_; }
    engine::AudioSource* bgPlayer() const { return bgPlayer_; }
    const std::vector<engine::AudioSource*>& effectPlayers() const { return effectPlayers_; }

private:
    engine::Routine CountDown(SFXType sound, float seconds);
    engine::AudioSource* FreeEffectPlayer();
    // Fades the music player's volume to the end value; done runs when it gets there.
    engine::TweenId FadeMusic(float end, std::function<void()> done = {});

    std::vector<std::shared_ptr<engine::AudioClip>> bgSounds_;
    std::vector<std::shared_ptr<engine::AudioClip>> effectSounds_;
    engine::AudioSource* bgPlayer_ = nullptr;
    std::vector<engine::AudioSource*> effectPlayers_;
    std::map<SFXType, int> sfxCount_;
    BGMType curBgm_ = BGMType::None;
    bool needSFX_ = true;
    float bgVolume_ = kBgVolumeScale;
    float sfxVolume_ = kSfxVolumeScale;
    bool isInit_ = false;
    engine::TweenId tween1_;
    engine::TweenId tween2_;
    engine::Subscription deviceChanged_;
    engine::Subscription bgmSoundChanged_;
    engine::Subscription sfxSoundChanged_;
};

}  // namespace Managers::Base
