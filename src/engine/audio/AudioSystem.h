#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/Event.h"

union SDL_Event;

namespace engine {

// The game's sound service: the mixer and the clips loaded by logical path. Headless runs use
// the virtual mixer and never open a device; windowed runs open the default output and fall
// back to the virtual mixer when none opens. Constructing one makes it current until it is
// destroyed; it must outlive the sources that play through it.
class AudioSystem {
public:
    explicit AudioSystem(bool headless);
    // Plays through the given mixer, for tests.
    explicit AudioSystem(std::unique_ptr<AudioMixer> mixer);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Current();
    static bool HasCurrent();

    AudioMixer& mixer() { return *mixer_; }
    // True when sound reaches a device.
    bool audible() const { return deviceOpenedAt_ != 0; }

    // "Sounds/SFX_Attack" and the like, read from the asset folder as WAV. Null when missing or
    // unreadable, which is logged once per path; later loads of the path answer from memory.
    std::shared_ptr<AudioClip> LoadClip(std::string_view path);

    // Output devices came or went; the flag says whether the device in use may have changed.
    [[nodiscard]] Subscription SubscribeConfigurationChanged(std::function<void(bool deviceWasChanged)> handler);
    // For the app's event loop: turns device events after start-up into configuration changes.
    void HandleEvent(const SDL_Event& event);

private:
    std::unique_ptr<AudioMixer> mixer_;
    std::uint32_t deviceOpenedAt_ = 0;  // SDL ticks; 0 without a device
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    Event<bool> configurationChanged_;
    AudioSystem* previous_ = nullptr;
};

}  // namespace engine
