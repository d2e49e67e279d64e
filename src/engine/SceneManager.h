#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class World;

// Scenes are built by code: a builder registered under the scene's name creates its objects.
class SceneRegistry {
public:
    using Builder = std::function<void()>;

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    // Remembers the request; the frame loop applies it at the end of the frame.
    bool Request(std::string_view name);
    bool HasPending() const { return !pending_.empty(); }
    // Destroys every object that does not survive scene loads, then builds the scene.
    void ApplyPending(World& world);
    const std::string& ActiveSceneName() const { return active_; }

private:
    std::map<std::string, Builder, std::less<>> builders_;
    std::string pending_;
    std::string active_;
};

// Static front for game code, acting on the running engine.
class SceneManager {
public:
    // Loads at the end of the current frame, or at once outside a frame.
    static bool LoadScene(std::string_view name);
    static const std::string& ActiveSceneName();
};

}  // namespace engine
