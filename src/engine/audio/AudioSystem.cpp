/*
 * Keeps one sound service current at a time and hands out clips by logical path. Construction
 * picks the mixer and puts the service in front of the one before it; destruction restores that
 * one, so nested services have to end in reverse order. Clips come from the chosen mixer and are
 * cached, failures included. Device events pass on to subscribers when a real device is open.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Assets.h"
#include "engine/audio/SdlMixer.h"
#include "engine/audio/VirtualMixer.h"

namespace engine {
namespace {

AudioSystem* g_audio = nullptr;

}  // namespace

AudioSystem::AudioSystem(bool headless) : previous_(g_audio) {
    if (!headless) {
        mixer_ = SdlMixer::Open();
        // Ticks start at 1 ms at the earliest; the device events of the start-up listing are older.
        if (mixer_) deviceOpenedAt_ = std::max<std::uint32_t>(SDL_GetTicks(), 1);
    }
    if (!mixer_) mixer_ = std::make_unique<VirtualMixer>();
    g_audio = this;
}

// The open time stays 0 here, so audible() is false and HandleEvent ignores device events.
AudioSystem::AudioSystem(std::unique_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)), previous_(g_audio) {
    g_audio = this;
}

AudioSystem::~AudioSystem() {
    g_audio = previous_;
    // Clips hold the mixer's sample data, so they go first.
    clips_.clear();
}

AudioSystem& AudioSystem::Current() {
    if (!g_audio) throw std::logic_error("no audio system is running");
    return *g_audio;
}

bool AudioSystem::HasCurrent() { return g_audio != nullptr; }

std::shared_ptr<AudioClip> AudioSystem::LoadClip(std::string_view path) {
    if (const auto found = clips_.find(path); found != clips_.end()) return found->second;
    const auto file = Assets::Shared().Resolve(path, {".wav"});
    // Without a slash, rfind gives npos and the added 1 wraps to 0, so the whole path becomes the
    // name.
    auto clip = file ? mixer_->Load(*file, std::string(path.substr(path.rfind('/') + 1))) : nullptr;
    // A null clip is stored too, which keeps a missing file from being searched for and logged
    // again.
    return clips_.emplace(std::string(path), std::move(clip)).first->second;
}

Subscription AudioSystem::SubscribeConfigurationChanged(std::function<void(bool deviceWasChanged)> handler) {
    return configurationChanged_.Subscribe(std::move(handler));
}

void AudioSystem::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_AUDIODEVICEADDED && event.type != SDL_AUDIODEVICEREMOVED) return;
    // With the device opened at tick 1200, an event stamped 1150 is dropped and one stamped 1300
    // is raised.
    if (!audible() || event.adevice.iscapture || event.adevice.timestamp <= deviceOpenedAt_) return;
    configurationChanged_.Raise(true);
}

}  // namespace engine
