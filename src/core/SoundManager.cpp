/*
 * Plays one music track at a time on a dedicated source, and effects on a pool of sources that
 * grows on demand. Init has to run first, because the volume setters and PlayBGM use the music
 * source it creates. Settings changes, device changes and application pauses lead to the volume
 * setters or MuteSound, which push volumes to the sources. The stored volumes are kept apart from
 * what the sources play at, so muting loses nothing. A track change runs as two chained tweens.
 */
#include "core/SoundManager.h"

#include <string>
#include <utility>

#include "core/ManagerHooks.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace Managers::Base {
namespace {

// None stands last in each list, so its value doubles as the number of real sounds; a member added
// after it would get no clip.
constexpr int kTrackCount = static_cast<int>(BGMType::None);
constexpr int kEffectCount = static_cast<int>(SFXType::None);

// Without an audio system the list is still filled, with nulls, so that an index keeps matching
// its enum value.
template <class E>
std::vector<std::shared_ptr<engine::AudioClip>> LoadClips(const char* prefix, int count) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    const bool canLoad = engine::AudioSystem::HasCurrent();
    for (int value = 0; value < count; ++value) {
        const std::string name = Utils::EnumToString(static_cast<E>(value));
        clips.push_back(canLoad ? engine::AudioSystem::Current().LoadClip(prefix + name) : nullptr);
    }
    return clips;
}

template <class E>
std::shared_ptr<engine::AudioClip> ClipOf(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, E sound) {
    // None equals the list's size and so falls out of range, giving null.
    const auto index = static_cast<std::size_t>(sound);
    return index < clips.size() ? clips[index] : nullptr;
}

bool IsNeverLimited(SFXType sound) { return sound == SFXType::SummonItem || sound == SFXType::SummonItem_Special; }

}  // namespace

void SoundManager::Init() {
    gameObject().world().DontDestroyOnLoad(&gameObject());
    bgPlayer_ = gameObject().AddComponent<engine::AudioSource>();
    bgSounds_ = LoadClips<BGMType>("Sounds/BGM_", kTrackCount);
    effectSounds_ = LoadClips<SFXType>("Sounds/SFX_", kEffectCount);
    if (engine::AudioSystem::HasCurrent()) {
        deviceChanged_ = engine::AudioSystem::Current().SubscribeConfigurationChanged([this](bool) { MuteSound(false); });
    }
    Utils::Seam<ISoundSettings>& settings = SoundSettings();
    bgmSoundChanged_ = settings.Call(&ISoundSettings::SubscribeBgmSound, [this] { SetBGMSound(); });
    sfxSoundChanged_ = settings.Call(&ISoundSettings::SubscribeSfxSound, [this] { SetSFXSound(); });
    // The volumes must be known before the title music starts, because its fade-in ends at
    // bgVolume_.
    SetBGMSound();
    SetSFXSound();
    PlayBGM(BGMType::Title, false);
    // Set last: a pause arriving earlier would reach a music source that does not exist yet.
    isInit_ = true;
}

void SoundManager::PlayBGM(BGMType sound, bool isForce) {
    if (sound == curBgm_ && !isForce) return;
    curBgm_ = sound;
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    // A fade left running would keep moving the volume and could still start its own, older track.
    tweens.Kill(tween1_);
    tweens.Kill(tween2_);
    // The old track fades out for 0.7 seconds, then the new clip starts silent and takes another
    // 0.7 to rise.
    tween1_ = FadeMusic(0, [this, clip = ClipOf(bgSounds_, sound)] {
        Play(*bgPlayer_, clip, true, 0);
        tween2_ = FadeMusic(bgVolume_);
    });
}

engine::TweenId SoundManager::FadeMusic(float end, std::function<void()> done) {
    engine::AudioSource* player = bgPlayer_;
    return engine::Engine::Current()
        .tweens()
        .To([player] { return player->volume(); }, [player](float volume) { player->SetVolume(volume); }, end,
            kFadeSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete(std::move(done));
}

void SoundManager::PlaySFX(SFXType sound) {
    if (sound == SFXType::None || !needSFX_) return;
    std::shared_ptr<engine::AudioClip> clip = ClipOf(effectSounds_, sound);
    // A missing clip plays nothing, so it takes no copy's place either.
    if (!clip) return;
    if (!IsNeverLimited(sound)) {
        // A first use creates the count at zero. The place is given back after the clip's length,
        // so a fourth request within that time is dropped.
        int& copies = sfxCount_[sound];
        if (copies >= kMaxCopies) return;
        ++copies;
        engine::Engine::Current().scheduler().Start(CountDown(sound, clip->length()), {}, Life());
    }
    Play(*FreeEffectPlayer(), std::move(clip), false, 0);
}

engine::Routine SoundManager::CountDown(SFXType sound, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    --sfxCount_[sound];
}

engine::AudioSource* SoundManager::FreeEffectPlayer() {
    for (engine::AudioSource* player : effectPlayers_) {
        if (!player->isPlaying()) return player;
    }
    engine::GameObject* object = engine::GameObject::Create("SFX", &gameObject());
    auto* player = object->AddComponent<engine::AudioSource>();
    player->SetVolume(sfxVolume_);
    effectPlayers_.push_back(player);
    return player;
}

void SoundManager::SetBGMSound() {
    bgVolume_ = SoundSettings().Call(&ISoundSettings::BgmSound) * kBgVolumeScale;
    bgPlayer_->SetVolume(bgVolume_);
}

void SoundManager::SetSFXSound() {
    sfxVolume_ = SoundSettings().Call(&ISoundSettings::SfxSound) * kSfxVolumeScale;
    // At volume zero, PlaySFX returns early and takes neither a source nor a copy's place.
    needSFX_ = sfxVolume_ > 0;
    for (engine::AudioSource* player : effectPlayers_) player->SetVolume(sfxVolume_);
}

void SoundManager::MuteSound(bool isMute) {
    if (!isMute) {
        SetBGMSound();
        SetSFXSound();
        PlayBGM(curBgm_, true);
        return;
    }
    // Only the sources are silenced; bgVolume_ and sfxVolume_ keep their values.
    bgPlayer_->SetVolume(0);
    for (engine::AudioSource* player : effectPlayers_) player->SetVolume(0);
    needSFX_ = false;
}

void SoundManager::Play(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, bool isLoop, float time) {
    source.Stop();
    source.SetClip(std::move(clip));
    source.SetLoop(isLoop);
    source.SetTime(time);
    source.Play();
}

void SoundManager::OnApplicationPause(bool paused) {
    if (isInit_) MuteSound(paused);
}

void SoundManager::OnDestroy() {
    // The tweens hold this object and its music source, so they must not outlive it.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().tweens().KillTarget(this);
}

}  // namespace Managers::Base
