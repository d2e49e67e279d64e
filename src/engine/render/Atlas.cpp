/*
 * Loads atlas descriptions from JSON, checks each sprite against its page, and decodes page images
 * on demand. Atlas::Load reads only the size of a PNG page, and Atlas::image decodes it once,
 * whichever thread asks first. AtlasLibrary keeps one atlas per name, failed loads included.
 * AtlasDecodeAhead runs worker threads that call the same Atlas::image, so a draw and a worker
 * never decode the same page twice. A shared counter tracks the pages still waiting for their
 * first use.
 */
#include "engine/render/Atlas.h"

#include <SDL.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdint>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/render/ImageFiles.h"

namespace engine {
namespace {

// Threads that decode pages ahead.
constexpr unsigned kMaxThreads = 4;

// Pages of the atlases alive that no use has tried to decode yet.
std::atomic<int> g_undecoded{0};

// A missing member or one that is not an int reads as 0. A sprite without "page" thus lands on
// page 0, while one without "w" or "h" is refused by the size check in ReadSprites.
int IntMember(const rapidjson::Value& v, const char* key) {
    auto it = v.FindMember(key);
    return it != v.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : 0;
}

// Stops at the first bad sprite with the reason in error; Load then gives up the whole atlas. The
// atlas must already have its pages, as each sprite is checked against them.
bool ReadSprites(const rapidjson::Value& list, Atlas& atlas, std::string& error) {
    if (!list.IsArray()) {
        error = "'sprites' is not a list";
        return false;
    }
    for (const auto& entry : list.GetArray()) {
        const auto name = entry.IsObject() ? entry.FindMember("name") : rapidjson::Value::ConstMemberIterator();
        if (!entry.IsObject() || name == entry.MemberEnd() || !name->value.IsString()) {
            error = "a sprite has no name";
            return false;
        }
        Sprite sprite;
        // Sprites point back to their atlas, so it must stay at one address; Load builds it on the
        // heap before reading them.
        sprite.atlas = &atlas;
        sprite.name = name->value.GetString();
        sprite.page = IntMember(entry, "page");
        sprite.x = IntMember(entry, "x");
        sprite.y = IntMember(entry, "y");
        sprite.width = IntMember(entry, "w");
        sprite.height = IntMember(entry, "h");
        auto border = entry.FindMember("border");
        // The four numbers are left, bottom, right and top. A border of any other shape is
        // ignored, and the sprite keeps its default one.
        if (border != entry.MemberEnd() && border->value.IsArray() && border->value.Size() == 4 &&
            std::all_of(border->value.Begin(), border->value.End(), [](const auto& b) { return b.IsNumber(); })) {
            const auto& b = border->value;
            sprite.borderLeft = b[0].GetFloat();
            sprite.borderBottom = b[1].GetFloat();
            sprite.borderRight = b[2].GetFloat();
            sprite.borderTop = b[3].GetFloat();
        }
        if (sprite.page < 0 || sprite.page >= atlas.pageCount()) {
            error = "sprite '" + sprite.name + "' is on no page";
            return false;
        }
        // In 64 bits, so that no corner beyond the int range wraps back inside the page.
        const ImageSize page = atlas.pageSize(sprite.page);
        if (sprite.x < 0 || sprite.y < 0 || sprite.width <= 0 || sprite.height <= 0 ||
            std::int64_t{sprite.x} + sprite.width > page.width || std::int64_t{sprite.y} + sprite.height > page.height) {
            error = "sprite '" + sprite.name + "' lies outside its page";
            return false;
        }
        atlas.Add(std::move(sprite));
    }
    return true;
}

// The pages the list names, all texts; false, with the reason logged, at one that is missing or
// cannot be read.
bool ReadPages(const Assets& assets, const rapidjson::Value& list, const std::filesystem::path& folder,
               std::string_view atlas, std::vector<Atlas::PageSource>& pages) {
    for (const auto& entry : list.GetArray()) {
        // A page's name comes from the file, so it goes through the asset folder's path check.
        const std::string pageName(entry.GetString(), entry.GetStringLength());
        const auto pageFile = assets.Resolve((folder / pageName).generic_string());
        if (!pageFile) {
            Log::Error("Atlas ", atlas, ": no image '", pageName, "' in the asset folder");
            return false;
        }
        std::string path = pageFile->string();
        // A PNG whose header can be read is kept as path and size, to be decoded later. Anything
        // else is decoded now, as its size is not known otherwise, and goes in without a path.
        if (const auto size = ReadPngSize(path)) {
            pages.push_back({std::move(path), *size});
        } else if (std::string error; SDL_Surface* rgba = ReadImageRgba(path, error)) {
            pages.push_back({{}, {rgba->w, rgba->h}, rgba});
        } else {
            Log::Error("Atlas ", atlas, ": cannot read ", path, ": ", error);
            return false;
        }
    }
    return true;
}

}  // namespace

Atlas::Atlas(std::string name, std::vector<PageSource> pages) : name_(std::move(name)) {
    for (PageSource& source : pages) {
        Page& page = *pages_.emplace_back(std::make_unique<Page>());
        page.path = std::move(source.path);
        page.size = source.size;
        page.image = source.decoded;
        // Only pages with a path count as waiting. Atlas::image or the destructor takes each one
        // off again, exactly once.
        if (!page.path.empty()) ++g_undecoded;
    }
}

Atlas::Atlas(std::string name, SDL_Surface* image)
    : Atlas(std::move(name), {PageSource{{}, {image ? image->w : 0, image ? image->h : 0}, image}}) {}

Atlas::~Atlas() {
    for (const auto& page : pages_) {
        // A page that was tried has already left the counter, even if its decode failed.
        if (!page->path.empty() && !page->tried) --g_undecoded;
        SDL_FreeSurface(page->image);
    }
}

bool Atlas::AnyUndecoded() { return g_undecoded > 0; }

// Null for an index out of range; pageSize and image both rely on this check.
Atlas::Page* Atlas::PageAt(int page) const {
    return page >= 0 && page < pageCount() ? pages_[static_cast<std::size_t>(page)].get() : nullptr;
}

ImageSize Atlas::pageSize(int page) const {
    const Page* found = PageAt(page);
    return found ? found->size : ImageSize{};
}

SDL_Surface* Atlas::image(int page) const {
    Page* found = PageAt(page);
    if (!found) return nullptr;
    // A page without a path got its image in the constructor and never changes, so it needs no
    // once_flag.
    if (found->path.empty()) return found->image;
    // Other threads asking for the same page wait here until the first has finished, then see its
    // result. A failure is final too: the image stays null and the file is not read again.
    std::call_once(found->decoded, [this, found] {
        std::string error;
        found->image = ReadImageRgba(found->path, error);
        if (!found->image) {
            Log::Error("Atlas ", name_, ": cannot read ", found->path, ": ", error);
        } else if (found->image->w != found->size.width || found->image->h != found->size.height) {
            Log::Error("Atlas ", name_, ": ", found->path, " is not the size its header gives");
            SDL_FreeSurface(found->image);
            found->image = nullptr;
        }
        found->tried = true;
        --g_undecoded;
    });
    return found->image;
}

void Atlas::Add(Sprite sprite) {
    // The key is copied out first, because the sprite, name included, is moved in the next call. A
    // repeated name replaces the earlier sprite.
    std::string key = sprite.name;
    sprites_.insert_or_assign(std::move(key), std::move(sprite));
}

const Sprite* Atlas::Find(std::string_view spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : &it->second;
}

const Sprite* Atlas::GetSprite(std::string_view spriteName) const {
    if (const Sprite* sprite = Find(spriteName)) return sprite;
    // Guards only the set of reported names, so lookups that succeed take no lock. The sprite map
    // itself has none: all Add calls belong before the atlas is shared between threads.
    std::lock_guard lock(reportedMutex_);
    if (reported_.emplace(spriteName).second) Log::Warning("Atlas ", name_, " has no sprite '", spriteName, "'");
    return nullptr;
}

std::unique_ptr<Atlas> Atlas::Load(const Assets& assets, std::string_view name) {
    const std::string logical = "Atlases/" + std::string(name);
    const auto text = assets.ReadText(logical, {".json"});
    const auto file = assets.Resolve(logical, {".json"});
    if (!text || !file) return nullptr;
    rapidjson::Document doc;
    doc.Parse(text->data(), text->size());
    auto pages = doc.IsObject() ? doc.FindMember("pages") : rapidjson::Value::MemberIterator();
    // The order matters: MemberEnd may only be asked of an object, and the value may only be read
    // once the member is known to exist.
    const bool paged = !doc.HasParseError() && doc.IsObject() && pages != doc.MemberEnd() && pages->value.IsArray() &&
                       !pages->value.Empty() &&
                       std::all_of(pages->value.Begin(), pages->value.End(), [](const auto& p) { return p.IsString(); });
    if (!paged) {
        Log::Error("Atlas ", name, ": ", file->string(), " is not an atlas description");
        return nullptr;
    }
    std::vector<Atlas::PageSource> sources;
    const bool read = ReadPages(assets, pages->value, std::filesystem::path(logical).parent_path(), name, sources);
    // Made even when a page is missing, so that the pages already decoded are freed with it.
    auto atlas = std::make_unique<Atlas>(std::string(name), std::move(sources));
    if (!read) return nullptr;
    std::string error;
    auto sprites = doc.FindMember("sprites");
    if (sprites == doc.MemberEnd() || !ReadSprites(sprites->value, *atlas, error)) {
        Log::Error("Atlas ", name, ": ", error.empty() ? "no sprite list" : error);
        return nullptr;
    }
    return atlas;
}

const Atlas* AtlasLibrary::Get(std::string_view name) {
    // Held through the load, so two threads asking for one name load it once, while requests for
    // other atlases wait as well.
    std::lock_guard lock(mutex_);
    auto it = atlases_.find(name);
    if (it == atlases_.end()) {
        const Assets& assets = assets_ ? *assets_ : Assets::Shared();
        // A failed load is stored as null, so it is not tried again until Clear.
        it = atlases_.emplace(std::string(name), Atlas::Load(assets, name)).first;
    }
    return it->second.get();
}

const Sprite* AtlasLibrary::GetSprite(std::string_view atlas, std::string_view spriteName) {
    const Atlas* found = Get(atlas);
    return found ? found->GetSprite(spriteName) : nullptr;
}

// Destroys the atlases, so pointers from Get and GetSprite end here. No AtlasDecodeAhead may still
// be working on them.
void AtlasLibrary::Clear() {
    std::lock_guard lock(mutex_);
    atlases_.clear();
}

AtlasLibrary& AtlasLibrary::Shared() {
    static AtlasLibrary shared;
    return shared;
}

AtlasDecodeAhead::AtlasDecodeAhead(AtlasLibrary& library, std::vector<std::string> names)
    : AtlasDecodeAhead(&library, std::move(names), {}) {}

AtlasDecodeAhead::AtlasDecodeAhead(std::vector<AtlasPageRef> pages) : AtlasDecodeAhead(nullptr, {}, std::move(pages)) {}

AtlasDecodeAhead::AtlasDecodeAhead(AtlasLibrary* library, std::vector<std::string> names, std::vector<AtlasPageRef> pages)
    : library_(library), names_(std::move(names)), pages_(std::move(pages)) {
    // Side by side: a run's first drawn frame waits for the slowest page, not for their sum. A few
    // threads finish the game's pages well within a run; more take the cores the run itself and
    // other programs need, and on a busy machine slow the run down more than they gain.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, kMaxThreads + 1) - 1;
    // Pages given are known: no more threads than there are pages.
    if (names_.empty()) threads = std::min(threads, static_cast<unsigned>(pages_.size()));
    // The count leaves one core free and lies between 1 and 4: an unknown core count (0) gives 1,
    // four cores give 3, sixteen give 4. The threads start in the constructor's body, when all
    // members they use are set up.
    for (unsigned i = 0; i < threads; ++i) {
        workers_.emplace_back([this] {
            while (const auto next = Take()) next->atlas->image(next->page);
            // SDL keeps a thread's error text until it is told the thread is done.
            SDL_TLSCleanup();
        });
    }
}

// Hands out pages in order. With names A (two pages) and B, the first call loads A and returns its
// page 0, the second returns page 1, and the third loads B.
std::optional<AtlasPageRef> AtlasDecodeAhead::Take() {
    std::lock_guard lock(mutex_);
    while (nextPage_ == pages_.size()) {
        if (nextName_ == names_.size()) return std::nullopt;
        // An atlas that fails to load or has no pages adds nothing, and the loop goes on to the
        // next name. The library is null only when there are no names, so it is never used then.
        if (const Atlas* atlas = library_->Get(names_[nextName_++])) {
            for (int page = 0; page < atlas->pageCount(); ++page) pages_.push_back({atlas, page});
        }
    }
    // Returned by value, since a later call may grow the list and move its elements.
    return pages_[nextPage_++];
}

AtlasDecodeAhead::~AtlasDecodeAhead() {
    // Workers are not cancelled: they finish all remaining pages first, so the atlases must live
    // at least until this returns.
    for (std::thread& worker : workers_) worker.join();
}

}  // namespace engine
