/*
 * Tests clips, sources and the virtual mixer without a sound card, and the WAV header reader
 * against SDL's decoder. The AudioTest fixture makes a temporary asset root, an engine and a
 * headless AudioSystem; engine_.Step then moves playback forward, so lengths and positions can be
 * checked without waiting. Two further tests drive VirtualMixer with a hand-made clock, and
 * StopRecorder wraps that mixer to show which voices a source stops. The WAV part assembles files
 * byte by byte and compares the two lengths.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestFolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/VirtualMixer.h"
#include "engine/audio/WavFile.h"

namespace engine {
namespace {

// Samples per second of the written clips; half a second is 4000 samples.
constexpr int kRate = 8000;

class AudioTest : public ::testing::Test {
protected:
    // The root is set in the body, after audio_ has been built, so clips may be loaded from a test
    // but not from a member initializer.
    AudioTest() {
        WriteClip("SFX_Half", 0.5);
        Assets::SetRoot(folder_.path());
    }
    // The asset root is static and would otherwise still point at this test's folder in the next
    // one.
    ~AudioTest() override { Assets::SetRoot({}); }

    // ASSERT_TRUE returns from the function it is in, which must be void; a failure here leaves
    // this helper but not the test that called it.
    void WriteClip(const std::string& name, double seconds) {
        const std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate), 1000);
        std::filesystem::create_directories(folder_ / "Sounds");
        std::string error;
        ASSERT_TRUE(WriteWav(folder_ / "Sounds" / (name + ".wav"), samples, kRate, error)) << error;
    }

    // A source on its own child object, as the game keeps several.
    AudioSource* MakeSource(const char* name) {
        return GameObject::Create(name, root_)->AddComponent<AudioSource>();
    }

    // Each call adds a new child object with its own source, so two calls give two sounds that can
    // overlap.
    AudioSource* PlayHalfSecond(bool loop = false) {
        AudioSource* source = MakeSource("player");
        source->SetClip(audio_.LoadClip("Sounds/SFX_Half"));
        source->SetLoop(loop);
        source->Play();
        return source;
    }

    test::TestFolder folder_;
    // Comes before root_, because GameObject::Create needs a current world to put the object in.
    Engine engine_;
    AudioSystem audio_{true};
    GameObject* root_ = GameObject::Create("@Sound");
};

TEST_F(AudioTest, LoadsAClipByLogicalPathWithItsLength) {
    const auto clip = audio_.LoadClip("Sounds/SFX_Half");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "SFX_Half");
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4);
    // The second load must return the same clip object, not an equal copy.
    EXPECT_EQ(audio_.LoadClip("Sounds/SFX_Half"), clip);
}

TEST_F(AudioTest, MissingClipIsLoggedOnceAndPlaysNothing) {
    LogCapture log;
    EXPECT_EQ(audio_.LoadClip("Sounds/SFX_Missing"), nullptr);
    // The failed lookup is remembered: the second call gives null again without a second warning.
    EXPECT_EQ(audio_.LoadClip("Sounds/SFX_Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Sounds/SFX_Missing"), 1);

    AudioSource* source = MakeSource("player");
    source->SetClip(audio_.LoadClip("Sounds/SFX_Missing"));
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, UnreadableClipIsLoggedOnce) {
    folder_.Write("Sounds/SFX_Broken.wav", "not a wave");
    LogCapture log;
    EXPECT_EQ(audio_.LoadClip("Sounds/SFX_Broken"), nullptr);
    EXPECT_EQ(audio_.LoadClip("Sounds/SFX_Broken"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "SFX_Broken"), 1);
}

TEST_F(AudioTest, VirtualMixerPlaysForTheClipLength) {
    AudioSource* source = PlayHalfSecond();
    EXPECT_TRUE(source->isPlaying());
    engine_.Step(0.3f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-3);
    // The total is now 0.55 s, past the 0.5 s clip, so the source has ended and its time is back
    // at zero.
    engine_.Step(0.25f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
}

TEST_F(AudioTest, LoopingClipPlaysUntilStopped) {
    AudioSource* source = PlayHalfSecond(true);
    engine_.Step(1.2f);
    EXPECT_TRUE(source->isPlaying());
    // 1.2 s is two full passes of 0.5 s and 0.2 s into the third.
    EXPECT_NEAR(source->time(), 0.2f, 1e-3);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, SoundRunsInRealTimeWhateverTheTimeScale) {
    // Scaled time would fail at each value: at 0 the clip would not end, at 0.5 it would be just
    // 0.3 s in after both steps, and at 3 it would be over after the first step.
    for (const float scale : {0.f, 0.5f, 3.f}) {
        Time::SetTimeScale(scale);
        AudioSource* source = PlayHalfSecond();
        engine_.Step(0.4f);
        EXPECT_TRUE(source->isPlaying()) << "scale " << scale;
        engine_.Step(0.2f);
        EXPECT_FALSE(source->isPlaying()) << "scale " << scale;
    }
}

TEST_F(AudioTest, SourcesOnChildObjectsPlayIndependently) {
    AudioSource* first = PlayHalfSecond();
    engine_.Step(0.3f);
    AudioSource* second = PlayHalfSecond();
    engine_.Step(0.3f);
    // The first source has had 0.6 s and is done; the second has had 0.3 s of its 0.5 s. A
    // finished source stays on its object, so both are still found below.
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(root_->GetComponentsInChildren<AudioSource>().size(), 2u);
}

TEST_F(AudioTest, StartTimeShortensThePlayAndResetsAfterwards) {
    AudioSource* source = MakeSource("player");
    source->SetClip(audio_.LoadClip("Sounds/SFX_Half"));
    // Set before Play, the time is a starting point: 0.4 s leaves 0.1 s, which the 0.15 s step
    // outlasts. It serves one play, so the next starts from zero and is still running after the
    // same step.
    source->SetTime(0.4f);
    EXPECT_EQ(source->time(), 0.4f);
    source->Play();
    EXPECT_NEAR(source->time(), 0.4f, 1e-4);
    engine_.Step(0.15f);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    engine_.Step(0.15f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, PlayingAgainRestartsTheClip) {
    AudioSource* source = PlayHalfSecond();
    engine_.Step(0.4f);
    source->Play();
    // Without a restart the clip would be 0.8 s in and over; restarted, it is at 0.4 s.
    engine_.Step(0.4f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, NewClipStopsTheOnePlaying) {
    AudioSource* source = PlayHalfSecond();
    // Even a null clip counts as a change and stops the voice.
    source->SetClip(nullptr);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, VolumeIsClampedAndMuteKeepsPlaying) {
    AudioSource* source = PlayHalfSecond();
    source->SetVolume(1.5f);
    EXPECT_EQ(source->volume(), 1.f);
    source->SetVolume(-1.f);
    EXPECT_EQ(source->volume(), 0.f);
    source->SetMute(true);
    // Volume 0 and mute affect loudness alone, and the voice keeps running.
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, InactiveOrDisabledSourceIsSilent) {
    AudioSource* source = PlayHalfSecond();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Play on an inactive object has no effect. The object is then activated and played again, so
    // that the second half tests the disabled component by itself.
    source->Play();
    EXPECT_FALSE(source->isPlaying());

    source->gameObject().SetActive(true);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, HeadlessNeverOpensADeviceAndIgnoresDeviceEvents) {
    EXPECT_FALSE(audio_.audible());
    // SDL_WasInit reports on the whole process, so audio left running by another test would also
    // show up here.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    int changes = 0;
    const Subscription subscription = audio_.SubscribeConfigurationChanged([&](bool) { ++changes; });
    SDL_Event event{};
    event.type = SDL_AUDIODEVICEADDED;
    // A timestamp one second ahead rules out that the event is ignored as part of start-up; being
    // headless must be the reason.
    event.adevice.timestamp = SDL_GetTicks() + 1000;
    audio_.HandleEvent(event);
    EXPECT_EQ(changes, 0);
}

// Passes everything to a virtual mixer and remembers which voices were stopped.
class StopRecorder final : public AudioMixer {
public:
    std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name) override {
        return inner_.Load(file, std::move(name));
    }
    // Keeps the latest voice, which is kNoVoice if the inner mixer refuses the request.
    Voice Play(const AudioClip& clip, const PlayRequest& request) override { return played = inner_.Play(clip, request); }
    void Stop(Voice voice) override {
        // Recorded before forwarding, so a stop counts even if the inner voice had already ended.
        stopped.push_back(voice);
        inner_.Stop(voice);
    }
    void SetVolume(Voice voice, float volume) override { inner_.SetVolume(voice, volume); }
    bool IsPlaying(Voice voice) const override { return inner_.IsPlaying(voice); }
    float Position(Voice voice) const override { return inner_.Position(voice); }

    Voice played = kNoVoice;
    std::vector<Voice> stopped;

private:
    VirtualMixer inner_;
};

TEST(AudioSourceTest, DestroyingTheObjectStopsItsVoice) {
    Engine engine;
    auto recorder = std::make_unique<StopRecorder>();
    // The reference is taken before the pointer moves into the AudioSystem, and is valid as long
    // as that system keeps the mixer.
    StopRecorder& mixer = *recorder;
    AudioSystem audio(std::move(recorder));
    AudioSource* source = GameObject::Create("player")->AddComponent<AudioSource>();
    source->SetClip(std::make_shared<AudioClip>("BGM_Loop", 2.f));
    // A looping clip does not end by itself, so a silent voice at the end can be put down to the
    // stop.
    source->SetLoop(true);
    source->Play();
    ASSERT_NE(mixer.played, AudioMixer::kNoVoice);

    // No frame runs between this call and the checks, so the stop has to happen within Destroy.
    // The source pointer must not be used afterwards.
    GameObject::Destroy(&source->gameObject());
    EXPECT_EQ(mixer.stopped, std::vector<AudioMixer::Voice>{mixer.played});
    EXPECT_FALSE(mixer.IsPlaying(mixer.played));
}

TEST(VirtualMixerTest, FollowsItsClock) {
    // The clock starts at 10, so a mixer that took the clock value itself as the position would
    // fail. The lambda reads the variable by reference, and adding to it moves time.
    double now = 10;
    VirtualMixer mixer([&] { return now; });
    const AudioClip clip("SFX_Tick", 0.25f);
    const auto once = mixer.Play(clip, {});
    const auto looped = mixer.Play(clip, {.loop = true});
    const auto late = mixer.Play(clip, {.startTime = 0.3f});
    EXPECT_EQ(late, AudioMixer::kNoVoice);

    now += 0.2;
    EXPECT_TRUE(mixer.IsPlaying(once));
    // Now 0.3 s in: the 0.25 s clip played once is over, and the looped one is 0.05 s into its
    // second pass.
    now += 0.1;
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_TRUE(mixer.IsPlaying(looped));
    EXPECT_NEAR(mixer.Position(looped), 0.05f, 1e-4);
    mixer.Stop(looped);
    EXPECT_FALSE(mixer.IsPlaying(looped));
}

// A WAV file field by field, for headers the writer never makes.
struct WavShape {
    // The defaults describe plain PCM, mono and 16-bit: 1600 bytes at 8000 frames of 2 bytes a
    // second last 0.1 s. A case names just the fields it changes.
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    std::uint16_t blockAlign = 2;
    std::uint32_t dataBytes = 1600;
    // Kept apart from dataBytes, the size the header claims, so that a file can promise more data
    // than it holds.
    std::uint32_t dataBytesWritten = 1600;
    bool listChunkFirst = false;  // an odd-sized chunk before the format
    int riffSizeChange = 0;

    std::string Bytes() const {
        // Writes the low byte first, as RIFF requires: 1600 is 0x0640 and comes out as 40 06 00
        // 00.
        const auto put = [](std::string& out, std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        std::string body = "WAVE";
        if (listChunkFirst) {
            body += "LIST";
            // The size says 3, but RIFF chunks start on even offsets, so a zero byte follows that
            // the size leaves out. A reader that skips just 3 bytes misses the format chunk.
            put(body, 3, 4);
            body += "abc";
            body.push_back('\0');
        }
        body += "fmt ";
        put(body, 16, 4);
        put(body, tag, 2);
        put(body, channels, 2);
        put(body, rate, 4);
        put(body, rate * blockAlign, 4);
        put(body, blockAlign, 2);
        put(body, bits, 2);
        body += "data";
        put(body, dataBytes, 4);
        body += std::string(dataBytesWritten, '\x10');
        std::string out = "RIFF";
        // The RIFF size counts what follows the size field, which is all of body, "WAVE" included.
        // The sum is done in int so that a negative change works.
        put(out, static_cast<std::uint32_t>(static_cast<int>(body.size()) + riffSizeChange), 4);
        return out + body;
    }
};

// The header alone gives the length the full decoder gives, or leaves the file to the decoder.
TEST(WavHeaderTest, PlainPcmLengthMatchesTheDecoderAndAnythingElseIsLeftToIt) {
    struct Case {
        const char* name;
        WavShape shape;
        // True when the header must give a length, false when it must give none.
        bool fromHeader;
    };
    // The part frame case has 1601 bytes: 800 whole frames and one byte over. The 24-bit case has
    // 3003 bytes, or 1001 frames of 3 bytes.
    const std::vector<Case> cases = {
        {"mono 16-bit", {}, true},
        {"stereo 8-bit",
         {.channels = 2, .bits = 8, .blockAlign = 2, .dataBytes = 3000, .dataBytesWritten = 3000},
         true},
        {"mono 24-bit",
         {.rate = 44100, .bits = 24, .blockAlign = 3, .dataBytes = 3003, .dataBytesWritten = 3003},
         true},
        {"stereo 32-bit",
         {.channels = 2, .bits = 32, .blockAlign = 8, .dataBytes = 800, .dataBytesWritten = 800},
         true},
        {"a part frame at the end", {.dataBytes = 1601, .dataBytesWritten = 1601}, true},
        {"a chunk before the format", {.listChunkFirst = true}, true},
        {"data cut short", {.dataBytesWritten = 1000}, false},
        {"float samples", {.tag = 3, .bits = 32, .blockAlign = 4}, false},
        {"block size not the frame size", {.blockAlign = 4}, false},
        {"no channels", {.channels = 0, .blockAlign = 0}, false},
        {"no rate", {.rate = 0}, false},
        {"RIFF ends before the data", {.riffSizeChange = -100}, false},
        {"RIFF longer than the file", {.riffSizeChange = 100}, false},
    };
    test::TestFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("clip.wav", c.shape.Bytes());
        const std::optional<double> header = PcmWavSeconds(folder / "clip.wav");
        ASSERT_EQ(header.has_value(), c.fromHeader);
        // With no length from the header there is nothing to compare.
        if (!header) continue;
        SDL_AudioSpec format;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        ASSERT_TRUE(SDL_LoadWAV((folder / "clip.wav").string().c_str(), &format, &buffer, &bytes)) << SDL_GetError();
        SDL_FreeWAV(buffer);
        // Uses the decoded format, not the file's: SDL widens 24-bit samples to 32, so 1001 frames
        // come back as 4004 bytes, and dividing by 4 bytes a frame gives the same time.
        const double perSecond =
            static_cast<double>(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
        EXPECT_EQ(static_cast<float>(*header), static_cast<float>(bytes / perSecond));
    }
    folder.Write("clip.wav", "not a wave");
    EXPECT_FALSE(PcmWavSeconds(folder / "clip.wav"));
    EXPECT_FALSE(PcmWavSeconds(folder / "missing.wav"));
}

TEST(VirtualMixerTest, EmptyClipNeverPlays) {
    VirtualMixer mixer([] { return 0.0; });
    // Looping does not help a clip of zero length, which has no position to wrap to.
    EXPECT_EQ(mixer.Play(AudioClip("SFX_Empty", 0), {.loop = true}), AudioMixer::kNoVoice);
}

}  // namespace
}  // namespace engine
