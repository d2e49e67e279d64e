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

int IntMember(const rapidjson::Value& v, const char* key) {
    auto it = v.FindMember(key);
    return it != v.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : 0;
}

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
        sprite.atlas = &atlas;
        sprite.name = name->value.GetString();
        sprite.x = IntMember(entry, "x");
        sprite.y = IntMember(entry, "y");
        sprite.width = IntMember(entry, "w");
        sprite.height = IntMember(entry, "h");
        auto border = entry.FindMember("border");
        if (border != entry.MemberEnd() && border->value.IsArray() && border->value.Size() == 4 &&
            std::all_of(border->value.Begin(), border->value.End(), [](const auto& b) { return b.IsNumber(); })) {
            const auto& b = border->value;
            sprite.borderLeft = b[0].GetFloat();
            sprite.borderBottom = b[1].GetFloat();
            sprite.borderRight = b[2].GetFloat();
            sprite.borderTop = b[3].GetFloat();
        }
        // In 64 bits, so that no corner beyond the int range wraps back inside the image.
        if (sprite.x < 0 || sprite.y < 0 || sprite.width <= 0 || sprite.height <= 0 ||
            std::int64_t{sprite.x} + sprite.width > atlas.width() ||
            std::int64_t{sprite.y} + sprite.height > atlas.height()) {
            error = "sprite '" + sprite.name + "' lies outside the image";
            return false;
        }
        atlas.Add(std::move(sprite));
    }
    return true;
}

}  // namespace

Atlas::Atlas(std::string name, SDL_Surface* image)
    : name_(std::move(name)), size_{image ? image->w : 0, image ? image->h : 0}, image_(image) {}

Atlas::Atlas(std::string name, std::string imagePath, ImageSize size)
    : name_(std::move(name)), imagePath_(std::move(imagePath)), size_(size), image_(nullptr) {}

SDL_Surface* Atlas::image() const {
    if (imagePath_.empty()) return image_;
    std::call_once(decoded_, [this] {
        std::string error;
        image_ = ReadImageRgba(imagePath_, error);
        if (!image_) {
            Log::Error("Atlas ", name_, ": cannot read ", imagePath_, ": ", error);
        } else if (image_->w != size_.width || image_->h != size_.height) {
            Log::Error("Atlas ", name_, ": ", imagePath_, " is not the size its header gives");
            SDL_FreeSurface(image_);
            image_ = nullptr;
        }
    });
    return image_;
}

Atlas::~Atlas() { SDL_FreeSurface(image_); }

void Atlas::Add(Sprite sprite) {
    std::string key = sprite.name;
    sprites_.insert_or_assign(std::move(key), std::move(sprite));
}

const Sprite* Atlas::GetSprite(std::string_view spriteName) const {
    auto it = sprites_.find(spriteName);
    if (it != sprites_.end()) return &it->second;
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
    auto image = doc.IsObject() ? doc.FindMember("image") : rapidjson::Value::MemberIterator();
    if (doc.HasParseError() || !doc.IsObject() || image == doc.MemberEnd() || !image->value.IsString()) {
        Log::Error("Atlas ", name, ": ", file->string(), " is not an atlas description");
        return nullptr;
    }
    // The image's name comes from the file, so it goes through the asset folder's path check.
    const std::string imageName(image->value.GetString(), image->value.GetStringLength());
    const auto imageFile = assets.Resolve((std::filesystem::path(logical).parent_path() / imageName).generic_string());
    if (!imageFile) {
        Log::Error("Atlas ", name, ": no image '", imageName, "' in the asset folder");
        return nullptr;
    }
    const std::string imagePath = imageFile->string();
    std::unique_ptr<Atlas> atlas;
    if (const auto size = ReadPngSize(imagePath)) {
        atlas = std::make_unique<Atlas>(std::string(name), imagePath, *size);
    } else if (std::string error; SDL_Surface* rgba = ReadImageRgba(imagePath, error)) {
        atlas = std::make_unique<Atlas>(std::string(name), rgba);
    } else {
        Log::Error("Atlas ", name, ": cannot read ", imagePath, ": ", error);
        return nullptr;
    }
    std::string error;
    auto sprites = doc.FindMember("sprites");
    if (sprites == doc.MemberEnd() || !ReadSprites(sprites->value, *atlas, error)) {
        Log::Error("Atlas ", name, ": ", error.empty() ? "no sprite list" : error);
        return nullptr;
    }
    return atlas;
}

const Atlas* AtlasLibrary::Get(std::string_view name) {
    std::lock_guard lock(mutex_);
    auto it = atlases_.find(name);
    if (it == atlases_.end()) {
        const Assets& assets = assets_ ? *assets_ : Assets::Shared();
        it = atlases_.emplace(std::string(name), Atlas::Load(assets, name)).first;
    }
    return it->second.get();
}

const Sprite* AtlasLibrary::GetSprite(std::string_view atlas, std::string_view spriteName) {
    const Atlas* found = Get(atlas);
    return found ? found->GetSprite(spriteName) : nullptr;
}

void AtlasLibrary::Clear() {
    std::lock_guard lock(mutex_);
    atlases_.clear();
}

AtlasLibrary& AtlasLibrary::Shared() {
    static AtlasLibrary shared;
    return shared;
}

AtlasDecodeAhead::AtlasDecodeAhead(AtlasLibrary& library, std::vector<std::string> names) {
    // Side by side: a run's first drawn frame waits for the slowest image, not for their sum.
    for (std::string& name : names) {
        workers_.emplace_back([&library, name = std::move(name)] {
            if (const Atlas* atlas = library.Get(name)) atlas->image();
            // SDL keeps a thread's error text until it is told the thread is done.
            SDL_TLSCleanup();
        });
    }
}

AtlasDecodeAhead::~AtlasDecodeAhead() {
    for (std::thread& worker : workers_) worker.join();
}

}  // namespace engine
