#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/render/PngSize.h"
#include "engine/render/Sprite.h"

struct SDL_Surface;

namespace engine {

class Assets;

// One atlas image with its sprites by name, read from "Atlases/<Name>.json" and the PNG it names.
class Atlas {
public:
    Atlas(std::string name, SDL_Surface* image);
    // Decodes the image on its first use only: a headless run without a screenshot never does.
    Atlas(std::string name, std::string imagePath, ImageSize size);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Null for a missing path or a broken file, with the reason logged.
    static std::unique_ptr<Atlas> Load(const Assets& assets, std::string_view name);

    const std::string& name() const { return name_; }
    // Null when the image cannot be decoded, which is logged once.
    SDL_Surface* image() const;
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    // Null when the atlas has no sprite of that name; each unknown name is logged once.
    const Sprite* GetSprite(std::string_view spriteName) const;
    bool Has(std::string_view spriteName) const { return sprites_.find(spriteName) != sprites_.end(); }
    std::size_t spriteCount() const { return sprites_.size(); }

    void Add(Sprite sprite);

private:
    std::string name_;
    std::string imagePath_;  // empty when the image came decoded
    ImageSize size_;
    mutable std::once_flag decoded_;
    mutable SDL_Surface* image_;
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

// Decodes the images of the named atlases, each on a thread of its own, for a run that will draw
// them; a draw that needs one first decodes it (or waits for it) as without this. The end waits
// for the threads.
class AtlasDecodeAhead {
public:
    AtlasDecodeAhead(AtlasLibrary& library, std::vector<std::string> names);
    ~AtlasDecodeAhead();
    AtlasDecodeAhead(const AtlasDecodeAhead&) = delete;
    AtlasDecodeAhead& operator=(const AtlasDecodeAhead&) = delete;

private:
    std::vector<std::thread> workers_;
};

}  // namespace engine
