/*
 * Plays clips on SDL_mixer channels through function pointers bound at run time. Open loads the
 * library, opens the device and builds the mixer around the format the device really has; Load and
 * Play turn bytes into seconds and back with that format. Play hands out a voice that packs a
 * serial number with a channel index, and the later calls find their channel again through
 * ChannelOf, which rejects voices whose sound has ended or whose channel was reused.
 */
#include "engine/audio/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/LoadedLibrary.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Open allocates this many channels in the library and the constructor sizes channels_ to match;
// the two counts must stay equal.
constexpr int kInitialChannels = 16;
constexpr int kChunkSize = 2048;

// SDL_mixer, and the codec and sound-server libraries behind it, load only when a run opens an
// output device: headless runs never load them.
struct MixerLibrary {
    // decltype does not evaluate its operand, so these types follow the library's declarations
    // without linking to it.
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
};

// Null when the library or one of its functions is missing; the reason is logged the first time.
const MixerLibrary* LoadMixerLibrary() {
    static MixerLibrary mix;
    // A static initialiser runs once, so later calls get the first attempt's result. The chain of
    // && stops at the first function that cannot be bound.
    static const bool loaded = [] {
        void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
        const bool bound =
            library && BindFunction(library, "Mix_OpenAudio", mix.OpenAudio) &&
            BindFunction(library, "Mix_CloseAudio", mix.CloseAudio) && BindFunction(library, "Mix_QuerySpec", mix.QuerySpec) &&
            BindFunction(library, "Mix_AllocateChannels", mix.AllocateChannels) &&
            BindFunction(library, "Mix_LoadWAV", mix.LoadWAV) && BindFunction(library, "Mix_FreeChunk", mix.FreeChunk) &&
            BindFunction(library, "Mix_PlayChannel", mix.PlayChannel) &&
            BindFunction(library, "Mix_HaltChannel", mix.HaltChannel) && BindFunction(library, "Mix_Volume", mix.Volume) &&
            BindFunction(library, "Mix_Playing", mix.Playing);
        if (!bound) Log::Warning("No audio: cannot load SDL_mixer: ", SDL_GetError(), "; sounds play silently");
        return bound;
    }();
    return loaded ? &mix : nullptr;
}

// Set by the first mixer that opens; every SdlMixer and its clips play through it.
const MixerLibrary* g_mix = nullptr;

// Owns the samples of one clip. Its type also marks the clip as one this mixer can play, which
// Play tests with a dynamic_cast.
class ChunkData final : public AudioClipData {
public:
    explicit ChunkData(Mix_Chunk* chunk) : chunk_(chunk) {}
    ~ChunkData() override { g_mix->FreeChunk(chunk_); }
    ChunkData(const ChunkData&) = delete;
    ChunkData& operator=(const ChunkData&) = delete;

    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

// The serial sits above the low 16 bits and the channel inside them, so serial 5 on channel 3
// gives 5 * 65536 + 3 = 327683. Channel indexes must stay below 65536.
AudioMixer::Voice MakeVoice(std::uint32_t serial, int channel) {
    return (static_cast<AudioMixer::Voice>(serial) << 16) | static_cast<AudioMixer::Voice>(channel);
}

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and 1.7 is clamped to 128.
int ToMixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open() {
    g_mix = LoadMixerLibrary();
    if (!g_mix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio: ", SDL_GetError(), "; sounds play silently");
        return nullptr;
    }
    if (g_mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        // Mix_GetError is a macro for SDL_GetError, so it needs no bound pointer.
        Log::Warning("No audio device: ", Mix_GetError(), "; sounds play silently");
        // Balances the SDL_InitSubSystem above, since no mixer will exist whose destructor could
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may run at another rate or channel count than requested. For 16-bit stereo the
    // frame size passed on is 2 * (16 / 8) = 4 bytes.
    g_mix->QuerySpec(&frequency, &format, &channels);
    g_mix->AllocateChannels(kInitialChannels);
    return std::unique_ptr<SdlMixer>(new SdlMixer(frequency, channels * (SDL_AUDIO_BITSIZE(format) / 8)));
}

SdlMixer::SdlMixer(int frequency, int frameBytes)
    : frequency_(frequency), frameBytes_(frameBytes), channels_(kInitialChannels) {}

SdlMixer::~SdlMixer() {
    // Halting every channel comes first, because a playing channel may still read a view that the
    // next line frees.
    g_mix->HaltChannel(-1);
    channels_.clear();
    g_mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlMixer::Load(const std::filesystem::path& file, std::string name) {
    Mix_Chunk* chunk = g_mix->LoadWAV(file.string().c_str());
    if (!chunk) {
        Log::Warning("Cannot read sound ", file.string(), ": ", Mix_GetError());
        return nullptr;
    }
    // The library has converted the samples to the device format, so alen counts device bytes:
    // 352800 bytes at 4 bytes a frame and 44100 Hz last 2 seconds.
    const float length = static_cast<float>(static_cast<double>(chunk->alen) / frameBytes_ / frequency_);
    return std::make_shared<AudioClip>(std::move(name), length, std::make_unique<ChunkData>(chunk));
}

AudioMixer::Voice SdlMixer::Play(const AudioClip& clip, const PlayRequest& request) {
    const auto* data = dynamic_cast<const ChunkData*>(clip.data());
    const double now = Time::unscaledTime();
    // A looping clip is timed from 0 because it is also played from its beginning; otherwise
    // Position would disagree with what is heard.
    const VoiceTiming timing{now, request.loop ? 0.f : request.startTime, clip.length(), request.loop};
    if (!data || timing.Finished(now)) return kNoVoice;

    const int index = FreeChannel();
    // Taken after FreeChannel, which may resize the vector and would leave an earlier reference
    // dangling.
    Channel& channel = channels_[index];
    channel.view.reset();
    Mix_Chunk* chunk = data->chunk();
    // The cast to whole frames comes before the multiplication, so playback starts on a frame
    // boundary: 0.5 s at 44100 Hz is 22050 frames, or 88200 bytes at 4 bytes a frame. The cap at
    // alen keeps the remaining length from wrapping below zero.
    const Uint32 offset = std::min(static_cast<Uint32>(timing.startTime * static_cast<float>(frequency_)) * frameBytes_, chunk->alen);
    if (offset > 0) {
        // The view borrows the clip's samples (allocated is 0), so the clip must outlive the
        // sound. The channel keeps the view because the library holds on to the pointer while
        // playing.
        channel.view = std::make_unique<Mix_Chunk>(Mix_Chunk{0, chunk->abuf + offset, chunk->alen - offset, chunk->volume});
        chunk = channel.view.get();
    }
    // Set before playing, since the channel still has the level of its previous sound.
    g_mix->Volume(index, ToMixVolume(request.volume));
    if (g_mix->PlayChannel(index, chunk, request.loop ? -1 : 0) < 0) {
        Log::Warning("Cannot play ", clip.name(), ": ", Mix_GetError());
        return kNoVoice;
    }
    // The new serial retires any voice handed out earlier for this channel.
    channel.serial = nextSerial_++;
    channel.timing = timing;
    return MakeVoice(channel.serial, index);
}

void SdlMixer::Stop(Voice voice) {
    const int index = ChannelOf(voice);
    if (index >= 0) g_mix->HaltChannel(index);
}

void SdlMixer::SetVolume(Voice voice, float volume) {
    const int index = ChannelOf(voice);
    if (index >= 0) g_mix->Volume(index, ToMixVolume(volume));
}

bool SdlMixer::IsPlaying(Voice voice) const { return ChannelOf(voice) >= 0; }

float SdlMixer::Position(Voice voice) const {
    const int index = ChannelOf(voice);
    // Worked out from the start time Play recorded, not read from the device.
    return index >= 0 ? channels_[index].timing.Position(Time::unscaledTime()) : 0;
}

int SdlMixer::FreeChannel() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (!g_mix->Playing(static_cast<int>(i))) return static_cast<int>(i);
    }
    const int index = static_cast<int>(channels_.size());
    // With all 16 channels busy, this grows to 32 and returns index 16. Views live on the heap, so
    // the chunk pointers the library is playing stay valid when the vector moves.
    channels_.resize(channels_.size() * 2);
    g_mix->AllocateChannels(static_cast<int>(channels_.size()));
    return index;
}

int SdlMixer::ChannelOf(Voice voice) const {
    const auto index = static_cast<std::size_t>(voice & 0xFFFF);
    if (voice == kNoVoice || index >= channels_.size()) return -1;
    // Once channel 3 has gone on to serial 9, the old voice 327683 no longer matches, and a late
    // Stop cannot cut off the newer sound.
    if (MakeVoice(channels_[index].serial, static_cast<int>(index)) != voice) return -1;
    return g_mix->Playing(static_cast<int>(index)) ? static_cast<int>(index) : -1;
}

}  // namespace engine
