#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/template/Template.h"

namespace engine {
class GameObject;
}

namespace Managers::Base {

// Loads templates, sprites and materials by path and makes and releases every template
// instance; a poolable template's instances come from and go back to its pool.
class ResourceManager {
public:
    static constexpr const char* kUIAtlas = "UI";
    static constexpr const char* kCharacterAtlas = "Characters";
    // In front of every path Instantiate is given.
    static constexpr const char* kPrefabFolder = "Prefabs/";

    // engine::Template: the template at path (the pool's when a pool of that path's last part
    // holds it); engine::Sprite: the sprite named path from the atlas "UI" when isUI, else
    // "Characters"; engine::Material: the material at path. None when missing, and for the empty
    // sprite "none".
    template <class T>
    auto Load(std::string_view path, bool isUI = true);

    // An instance of "Prefabs/" + path under parent, named like the template; none when there is
    // no such template. count is the size of a pool made by this call.
    engine::GameObject* Instantiate(std::string_view path, int count = 1, engine::GameObject* parent = nullptr);
    // An instance of a template already loaded, with no parent.
    engine::GameObject* Instantiate(const std::shared_ptr<const engine::Template>& original);
    // As Instantiate, but nothing while the power-saving mode is on.
    engine::GameObject* InstantiateParticle(std::string_view path, int count = 1, engine::GameObject* parent = nullptr);
    // Releases an instance: a pooled one to its pool, any other destroyed. None, or an inactive
    // object (such as one already back in its pool), is left alone.
    void Destroy(engine::GameObject* go);

private:
    static std::shared_ptr<const engine::Template> LoadTemplate(std::string_view path);
    static const engine::Sprite* LoadSprite(std::string_view name, bool isUI);
    static engine::GameObject* FromTemplate(const std::shared_ptr<const engine::Template>& original, int count,
                                            engine::GameObject* parent);
};

template <class T>
auto ResourceManager::Load(std::string_view path, [[maybe_unused]] bool isUI) {
    if constexpr (std::is_same_v<T, engine::Template>) {
        return LoadTemplate(path);
    } else if constexpr (std::is_same_v<T, engine::Sprite>) {
        return LoadSprite(path, isUI);
    } else {
        static_assert(std::is_same_v<T, engine::Material>, "no asset of this type loads by path");
        return engine::Material::Load(path);
    }
}

}  // namespace Managers::Base
