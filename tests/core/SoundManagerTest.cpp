/*
 * Runs a SoundManager inside a small engine and checks what its audio players do: which clip they
 * hold, whether they sound and how loud. The fixture writes short sound files to a test folder and
 * feeds the two volume settings through hub slots, so a test changes a field and raises the
 * matching event. Tests move time on by running frames, and many checks rest on the music's fade,
 * one fade length out and then one in. Start leaves the manager just begun, while Started leaves
 * the title music at full volume.
 */
#include "core/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/HubSlots.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/TestFolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"

namespace Managers::Base {
namespace {

using engine::GameObject;

constexpr float kClip = 0.5f;  // every effect's length

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        // The slots read the fixture's fields at the moment they are asked, so a changed setting
        // is seen at the manager's next read, not before.
        CoreTest::HubSlots& settings = hub_;
        settings.bgmSound = [this] { return bgmSetting_; };
        settings.sfxSound = [this] { return sfxSetting_; };
        settings.subscribeBgmSound = [this](std::function<void()> changed) { return bgmChanged_.Subscribe(changed); };
        settings.subscribeSfxSound = [this](std::function<void()> changed) { return sfxChanged_.Subscribe(changed); };
        for (const char* name : {"BGM_Title", "BGM_Field"}) WriteClip(name, 3);
        for (const char* name : {"SFX_Attack", "SFX_SummonItem", "SFX_UI_Button"}) WriteClip(name, kClip);
        engine::Assets::SetRoot(folder_.path());
    }
    ~SoundManagerTest() override {
        // The root is set through a static call and would outlive this test. It is cleared here
        // because folder_, a member, is destroyed only after this body.
        engine::Assets::SetRoot({});
    }

    // Makes seconds * 8000 samples, so 0.5 s gives 4000 and 3 s gives 24000. A failed ASSERT_TRUE
    // leaves only this helper, not the test that uses it, and needs the void return type.
    void WriteClip(const std::string& name, float seconds) {
        constexpr int kRate = 8000;
        const std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate), 500);
        std::filesystem::create_directories(folder_ / "Sounds");
        std::string error;
        ASSERT_TRUE(engine::WriteWav(folder_ / "Sounds" / (name + ".wav"), samples, kRate, error)) << error;
    }

    // "@Sound" as the login scene holds it, started by the engine.
    SoundManager& Start() {
        // The engine owns the component; sound_ only points at it. The one frame lets the engine
        // start it, which picks the title track but does not sound it yet.
        sound_ = GameObject::Create("@Sound")->AddComponent<SoundManager>();
        engine_.RunFrame();
        return *sound_;
    }

    // Counts 60 frames to the second, rounds up and adds one, so the moment asked for has surely
    // passed: 0.5 s becomes 31 frames.
    void Advance(float seconds) { engine_.RunFrames(static_cast<int>(std::ceil(seconds * 60)) + 1); }

    // Started, with the title music faded in.
    SoundManager& Started() {
        Start();
        // Two fade lengths are needed even for the first track, as the fade-out time runs before
        // the clip starts.
        Advance(2 * SoundManager::kFadeSeconds);
        return *sound_;
    }

    // Counts sounding players only. Idle ones stay in effectPlayers(), so its size can be larger
    // than this.
    int PlayingEffects() const {
        int playing = 0;
        for (const engine::AudioSource* player : sound_->effectPlayers()) playing += player->isPlaying() ? 1 : 0;
        return playing;
    }

    // Gives an empty name when the player has no clip, so a comparison fails instead of reading
    // through null.
    std::string MusicClip() const {
        const auto& clip = sound_->bgPlayer()->clip();
        return clip ? clip->name() : "";
    }

    // Declared first and so destroyed last, after engine_, which keeps the slots in place while
    // the engine shuts down.
    CoreTest::HubSlots hub_;
    engine::test::TestFolder folder_;
    engine::Engine engine_;
    engine::AudioSystem audio_{true};
    float bgmSetting_ = 1;
    float sfxSetting_ = 1;
    engine::Event<> bgmChanged_;
    engine::Event<> sfxChanged_;
    SoundManager* sound_ = nullptr;
};

TEST_F(SoundManagerTest, StartsTheTitleMusicWithAFadeAndStaysAcrossScenes) {
    engine_.scenes().Register("Field", [] {});
    SoundManager& sound = Start();
    EXPECT_EQ(sound.currentBgm(), BGMType::Title);
    EXPECT_FALSE(sound.bgPlayer()->isPlaying());

    Advance(SoundManager::kFadeSeconds);
    EXPECT_TRUE(sound.bgPlayer()->isPlaying());
    EXPECT_EQ(MusicClip(), "BGM_Title");
    EXPECT_TRUE(sound.bgPlayer()->loop());
    // The fade-in has only just begun here, so the volume is still near zero though the clip
    // plays.
    EXPECT_LT(sound.bgPlayer()->volume(), 0.1f);

    Advance(SoundManager::kFadeSeconds);
    EXPECT_FLOAT_EQ(sound.bgPlayer()->volume(), SoundManager::kBgVolumeScale);

    ASSERT_TRUE(engine_.LoadScene("Field"));
    EXPECT_TRUE(sound.IsAlive());
}

TEST_F(SoundManagerTest, PlaysAtMostThreeCopiesOfAnEffectExceptSummons) {
    // The number of calls made in a row against the number of copies that then sound together.
    struct Case {
        SFXType effect;
        int asked;
        int played;
    };
    SoundManager& sound = Started();
    // Each round starts with all players idle. Attack makes three, SummonItem takes those and adds
    // a fourth, and UI_Button takes one of the four, which gives the final size of 4.
    for (const Case c : {Case{SFXType::Attack, 4, 3}, Case{SFXType::SummonItem, 4, 4}, Case{SFXType::UI_Button, 1, 1}}) {
        for (int i = 0; i < c.asked; ++i) sound.PlaySFX(c.effect);
        EXPECT_EQ(PlayingEffects(), c.played) << Utils::EnumToString(c.effect);
        Advance(kClip);
        EXPECT_EQ(PlayingEffects(), 0) << Utils::EnumToString(c.effect);
    }
    EXPECT_EQ(sound.effectPlayers().size(), 4u);  // players are kept and re-used
}

TEST_F(SoundManagerTest, AnEffectPlaysAgainOnceItsCopiesHaveEnded) {
    SoundManager& sound = Started();
    for (int i = 0; i < 3; ++i) sound.PlaySFX(SFXType::Attack);
    // About 16 frames into a 30-frame clip, all three copies still sound, so the fourth call adds
    // nothing.
    Advance(kClip / 2);
    sound.PlaySFX(SFXType::Attack);
    EXPECT_EQ(PlayingEffects(), 3);

    // By now some 35 frames have passed since the first three began, so they have ended and one of
    // their players is free for the new copy.
    Advance(kClip / 2 + 0.05f);
    sound.PlaySFX(SFXType::Attack);
    EXPECT_EQ(PlayingEffects(), 1);
    EXPECT_EQ(sound.effectPlayers().size(), 3u);
}

TEST_F(SoundManagerTest, VolumesFollowTheSettingsScaled) {
    SoundManager& sound = Started();
    sound.PlaySFX(SFXType::Attack);
    sound.PlaySFX(SFXType::UI_Button);

    // Changing the field alone does nothing to running players; the event makes the manager read
    // the setting again. Music and effects have separate events.
    bgmSetting_ = 0.5f;
    bgmChanged_.Raise();
    sfxSetting_ = 0.2f;
    sfxChanged_.Raise();

    EXPECT_FLOAT_EQ(sound.bgVolume(), 0.5f * SoundManager::kBgVolumeScale);
    EXPECT_FLOAT_EQ(sound.bgPlayer()->volume(), 0.5f * SoundManager::kBgVolumeScale);
    EXPECT_FLOAT_EQ(sound.sfxVolume(), 0.2f * SoundManager::kSfxVolumeScale);
    // Stops the test if there are no players, as the loop below would then check nothing.
    ASSERT_EQ(sound.effectPlayers().size(), 2u);
    for (const engine::AudioSource* player : sound.effectPlayers()) {
        EXPECT_FLOAT_EQ(player->volume(), 0.2f * SoundManager::kSfxVolumeScale);
    }
}

TEST_F(SoundManagerTest, NoEffectPlaysAndNoPlayerIsMadeWithTheEffectVolumeAtZero) {
    // Set before the manager starts, so its first read already gives zero and no event is needed.
    sfxSetting_ = 0;
    SoundManager& sound = Started();
    sound.PlaySFX(SFXType::Attack);
    sound.PlaySFX(SFXType::SummonItem);
    EXPECT_TRUE(sound.effectPlayers().empty());
}

TEST_F(SoundManagerTest, NothingPlaysForNoneOrAMissingClip) {
    SoundManager& sound = Started();
    sound.PlaySFX(SFXType::None);
    sound.PlaySFX(SFXType::UI_Tab);  // no file
    EXPECT_TRUE(sound.effectPlayers().empty());
}

TEST_F(SoundManagerTest, TheSameTrackIsNotRestartedUnlessForced) {
    SoundManager& sound = Started();
    const float full = SoundManager::kBgVolumeScale;

    // Half a fade later a restarted track would be at about half volume, so full volume shows that
    // the call was ignored.
    sound.PlayBGM(BGMType::Title, false);
    Advance(SoundManager::kFadeSeconds / 2);
    EXPECT_FLOAT_EQ(sound.bgPlayer()->volume(), full);

    sound.PlayBGM(BGMType::Title, true);
    Advance(SoundManager::kFadeSeconds / 2);
    // The extra frame in Advance puts the fade slightly past its middle, hence a range around one
    // half and not an exact value.
    EXPECT_LT(sound.bgPlayer()->volume(), full * 0.6f);
    EXPECT_GT(sound.bgPlayer()->volume(), full * 0.4f);
}

TEST_F(SoundManagerTest, ANewTrackFadesOutTheOldOneThenFadesItselfIn) {
    SoundManager& sound = Started();
    sound.PlayBGM(BGMType::Field);
    // The current track changes at once, while the player keeps the old clip until the fade-out
    // ends.
    EXPECT_EQ(sound.currentBgm(), BGMType::Field);

    Advance(SoundManager::kFadeSeconds / 2);
    EXPECT_EQ(MusicClip(), "BGM_Title");
    Advance(SoundManager::kFadeSeconds / 2);
    EXPECT_EQ(MusicClip(), "BGM_Field");
    Advance(SoundManager::kFadeSeconds);
    EXPECT_FLOAT_EQ(sound.bgPlayer()->volume(), SoundManager::kBgVolumeScale);
}

TEST_F(SoundManagerTest, IsSilentInTheBackgroundAndRestoresTheSettingsOnReturn) {
    SoundManager& sound = Started();
    sound.PlaySFX(SFXType::Attack);

    engine_.SetPaused(true);
    // The mute needs no frame: both volumes are zero as soon as the engine is paused.
    EXPECT_FLOAT_EQ(sound.bgPlayer()->volume(), 0);
    EXPECT_FLOAT_EQ(sound.effectPlayers().front()->volume(), 0);
    sound.PlaySFX(SFXType::SummonItem);
    // The summon was dropped and not kept for later, so the attack's player is still the only one.
    EXPECT_EQ(sound.effectPlayers().size(), 1u);

    // No event is raised, so the new volume shows that the return itself reads the settings again.
    bgmSetting_ = 0.5f;
    engine_.SetPaused(false);
    const float restored = 0.5f * SoundManager::kBgVolumeScale;
    EXPECT_FLOAT_EQ(sound.bgVolume(), restored);
    EXPECT_FLOAT_EQ(sound.effectPlayers().front()->volume(), SoundManager::kSfxVolumeScale);

    Advance(SoundManager::kFadeSeconds / 2);
    EXPECT_LT(sound.bgPlayer()->volume(), restored);  // the current track fades out and in again
    // With the half fade above this makes two fade lengths, enough for both the way out and the
    // way in.
    Advance(SoundManager::kFadeSeconds * 1.5f);
    EXPECT_FLOAT_EQ(sound.bgPlayer()->volume(), restored);
    EXPECT_EQ(MusicClip(), "BGM_Title");
    sound.PlaySFX(SFXType::SummonItem);
    EXPECT_EQ(PlayingEffects(), 1);
}

TEST_F(SoundManagerTest, IgnoresTheBackgroundBeforeItsStart) {
    sound_ = GameObject::Create("@Sound")->AddComponent<SoundManager>();
    // No frame has run yet, so the component exists but has not started. Pausing and resuming now
    // must not disturb the normal start in the first frame.
    engine_.SetPaused(true);
    engine_.SetPaused(false);
    engine_.RunFrame();
    EXPECT_EQ(sound_->currentBgm(), BGMType::Title);
    EXPECT_FLOAT_EQ(sound_->bgVolume(), SoundManager::kBgVolumeScale);
}

}  // namespace
}  // namespace Managers::Base
