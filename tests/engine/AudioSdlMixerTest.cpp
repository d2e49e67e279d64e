/*
 * Runs the SDL mixer and the audible AudioSystem against SDL's dummy driver and checks voices,
 * channel growth and device events. The fixture sets the driver variable and writes a half-second
 * clip before a test opens a device. Tests skip themselves when no device opens. A voice names one
 * playback and not its channel, so an old voice must have no power over a later sound.
 */
#include "engine/audio/SdlMixer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <vector>

#include "engine/Assets.h"
#include "engine/TestFolder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"

namespace engine {
namespace {

// SDL's dummy driver stands in for a sound card, so the real channel code runs on any machine.
class SdlMixerTest : public ::testing::Test {
protected:
    SdlMixerTest() {
        // SDL reads this variable when its audio starts, so it must be set before a test opens the
        // mixer.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::vector<std::int16_t> samples(4000, 1000);  // half a second at 8 kHz
        std::string error;
        EXPECT_TRUE(WriteWav(folder_ / "SFX_Half.wav", samples, 8000, error)) << error;
    }
    // The environment belongs to the whole process, so the variable is removed before other tests
    // run.
    ~SdlMixerTest() override { unsetenv("SDL_AUDIODRIVER"); }

    test::TestFolder folder_;
};

TEST_F(SdlMixerTest, PlaysStopsAndKeepsVoicesApart) {
    const auto mixer = SdlMixer::Open();
    if (!mixer) GTEST_SKIP() << "SDL has no dummy audio driver here";
    const auto clip = mixer->Load(folder_ / "SFX_Half.wav", "SFX_Half");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3);

    const auto first = mixer->Play(*clip, {.loop = true});
    const auto second = mixer->Play(*clip, {.startTime = 0.25f});
    EXPECT_TRUE(mixer->IsPlaying(first));
    EXPECT_TRUE(mixer->IsPlaying(second));
    // Starting at 0.5 s in a 0.5 s clip leaves nothing to play, so no voice is given.
    EXPECT_EQ(mixer->Play(*clip, {.startTime = 0.5f}), AudioMixer::kNoVoice);

    mixer->Stop(first);
    EXPECT_FALSE(mixer->IsPlaying(first));
    const auto reused = mixer->Play(*clip, {});  // takes the freed channel
    EXPECT_TRUE(mixer->IsPlaying(reused));
    // The old voice must stay dead although its channel is busy again, and stopping it must not
    // cut off the new sound.
    EXPECT_FALSE(mixer->IsPlaying(first));
    mixer->Stop(first);
    EXPECT_TRUE(mixer->IsPlaying(reused));
}

TEST_F(SdlMixerTest, GrowsChannelsWhenAllAreBusy) {
    const auto mixer = SdlMixer::Open();
    if (!mixer) GTEST_SKIP() << "SDL has no dummy audio driver here";
    const auto clip = mixer->Load(folder_ / "SFX_Half.wav", "SFX_Half");
    ASSERT_TRUE(clip);
    std::vector<AudioMixer::Voice> voices;
    // Looping keeps each channel busy, so none comes free during the test; SDL_mixer's own default
    // is eight channels, well short of forty.
    for (int i = 0; i < 40; ++i) voices.push_back(mixer->Play(*clip, {.loop = true}));
    for (const auto voice : voices) EXPECT_TRUE(mixer->IsPlaying(voice));
}

TEST_F(SdlMixerTest, DeviceEventsAfterStartUpAreConfigurationChanges) {
    AudioSystem audio(false);
    if (!audio.audible()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    int changes = 0;
    // Adding the bool counts just the notices that carry true.
    const Subscription subscription = audio.SubscribeConfigurationChanged([&](bool changed) { changes += changed; });

    SDL_Event event{};
    event.type = SDL_AUDIODEVICEADDED;
    event.adevice.timestamp = 0;  // the listing made while the device opened
    audio.HandleEvent(event);
    // A capture device is a microphone, so this event must be ignored even with a late timestamp.
    event.adevice.iscapture = 1;
    event.adevice.timestamp = SDL_GetTicks() + 100;  // well after the device opened
    audio.HandleEvent(event);
    EXPECT_EQ(changes, 0);

    // The late timestamp is still set, so the added and the removed output device each count once,
    // giving 2.
    event.adevice.iscapture = 0;
    audio.HandleEvent(event);
    event.type = SDL_AUDIODEVICEREMOVED;
    audio.HandleEvent(event);
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace engine
