#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/TextHash.h"
#include "engine/render/PngSize.h"
#include "engine/render/Sprite.h"

struct SDL_Surface;

namespace engine {

class Assets;

// An atlas: its sprites by name, read from "Atlases/<Name>.json", on the page images it names.
// Pages keep each image within the texture size of most GPUs, and let their decodes run side by
// side.
class Atlas {
public:
    // A page from a PNG file is decoded on its first use only: a headless run without a screenshot
    // never does. One already decoded (another format) has no path, and the atlas owns its image.
    struct PageSource {
        std::string path;
        ImageSize size;
        SDL_Surface* decoded = nullptr;
    };
    Atlas(std::string name, std::vector<PageSource> pages);
    // One page, already decoded.
    Atlas(std::string name, SDL_Surface* image);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Null for a missing path or a broken file, with the reason logged.
    static std::unique_ptr<Atlas> Load(const Assets& assets, std::string_view name);

    const std::string& name() const { return name_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Null for no such page or one that cannot be decoded, which is logged once.
    SDL_Surface* image(int page) const;
    // From the file's header, before the page is decoded; empty for no such page.
    ImageSize pageSize(int page) const;
    // Whether some page of any atlas still waits for its first use.
    static bool AnyUndecoded();
    // Null when the atlas has no sprite of that name; each unknown name is logged once.
    const Sprite* GetSprite(std::string_view spriteName) const;
    // Null when the atlas has no sprite of that name, nothing logged.
    const Sprite* Find(std::string_view spriteName) const;
    std::size_t spriteCount() const { return sprites_.size(); }

    void Add(Sprite sprite);

private:
    struct Page {
        std::string path;  // empty when the image came decoded
        ImageSize size;
        std::once_flag decoded;
        std::atomic<bool> tried{false};
        SDL_Surface* image = nullptr;
    };

    Page* PageAt(int page) const;

    std::string name_;
    std::vector<std::unique_ptr<Page>> pages_;
    // Node-based, so the sprites handed out stay where they are.
    std::unordered_map<std::string, Sprite, TextHash, std::equal_to<>> sprites_;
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

// Decodes the pages of the named atlases, or the pages given, on a few threads; a draw that needs
// a page first decodes it (or waits for it) as without this. The end waits for the threads.
class AtlasDecodeAhead {
public:
    AtlasDecodeAhead(AtlasLibrary& library, std::vector<std::string> names);
    explicit AtlasDecodeAhead(std::vector<AtlasPageRef> pages);
    ~AtlasDecodeAhead();
    AtlasDecodeAhead(const AtlasDecodeAhead&) = delete;
    AtlasDecodeAhead& operator=(const AtlasDecodeAhead&) = delete;

private:
    AtlasDecodeAhead(AtlasLibrary* library, std::vector<std::string> names, std::vector<AtlasPageRef> pages);
    // The next page nobody decodes yet, loading the next atlas when the known pages are taken;
    // none when all are.
    std::optional<AtlasPageRef> Take();

    AtlasLibrary* library_;
    std::mutex mutex_;
    std::vector<std::string> names_;
    std::size_t nextName_ = 0;
    std::vector<AtlasPageRef> pages_;
    std::size_t nextPage_ = 0;
    std::vector<std::thread> workers_;
};

}  // namespace engine
