#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

struct SDL_Surface;

namespace engine {

class Assets;

// One atlas image with its sprites by name, read from "Atlases/<Name>.json" and the PNG it names.
class Atlas {
public:
    Atlas(std::string name, SDL_Surface* image);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Null for a missing path or a broken file, with the reason logged.
    static std::unique_ptr<Atlas> Load(const Assets& assets, std::string_view name);

    const std::string& name() const { return name_; }
    SDL_Surface* image() const { return image_; }
    // Null when the atlas has no sprite of that name; each unknown name is logged once.
    const Sprite* GetSprite(std::string_view spriteName) const;
    bool Has(std::string_view spriteName) const { return sprites_.find(spriteName) != sprites_.end(); }
    std::size_t spriteCount() const { return sprites_.size(); }

    void Add(Sprite sprite);

private:
    std::string name_;
    SDL_Surface* image_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    mutable std::mutex reportedMutex_;
    mutable std::set<std::string, std::less<>> reported_;
};

// The atlases by name ("UI", "Characters"), each loaded once on first use.
class AtlasLibrary {
public:
    // Without assets the library reads through the game's shared asset folder.
    explicit AtlasLibrary(const Assets* assets = nullptr) : assets_(assets) {}

    // Null when the atlas cannot be loaded; that is logged once.
    const Atlas* Get(std::string_view name);
    const Sprite* GetSprite(std::string_view atlas, std::string_view spriteName);
    void Clear();

    static AtlasLibrary& Shared();

private:
    const Assets* assets_;
    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<Atlas>, std::less<>> atlases_;  // null once a load failed
};

}  // namespace engine
