/*
 * Turns paths into templates, sprites and live instances, and takes the instances back. Both
 * Instantiate forms end in FromTemplate, which draws from the pool or the template library
 * according to the template's poolable flag. Destroy makes the matching choice on release, but
 * from the Poolable component on the object.
 */
#include "core/ResourceManager.h"

#include <string>

#include "core/Define.h"
#include "core/Manager.h"
#include "core/ManagerHooks.h"
#include "core/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/render/Atlas.h"
#include "engine/template/TemplateLibrary.h"

namespace Managers::Base {

std::shared_ptr<const engine::Template> ResourceManager::LoadTemplate(std::string_view path) {
    // Takes what follows the last slash: "Prefabs/A/B" gives "B". Without a slash rfind returns
    // npos, and adding 1 wraps to 0, so the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // Pools go by name, so a pool of another template of this name does not answer for this path.
    if (const Features::Pool* pool = Manager::Pool()->Find(name); pool && pool->Original()->path == path) {
        return pool->Original();
    }
    return engine::TemplateLibrary::Shared().Load(path);
}

const engine::Sprite* ResourceManager::LoadSprite(std::string_view name, bool isUI) {
    // The empty sprite is no picture: what shows it blanks, and no atlas is asked for it.
    if (name == Define::EmptySprite) return nullptr;
    return engine::AtlasLibrary::Shared().GetSprite(isUI ? kUIAtlas : kCharacterAtlas, name);
}

engine::GameObject* ResourceManager::Instantiate(std::string_view path, int count, engine::GameObject* parent) {
    // The folder prefix is added here, so callers pass paths without it.
    const auto original = Load<engine::Template>(kPrefabFolder + std::string(path), true);
    return original ? FromTemplate(original, count, parent) : nullptr;
}

engine::GameObject* ResourceManager::Instantiate(const std::shared_ptr<const engine::Template>& original) {
    return original ? FromTemplate(original, 1, nullptr) : nullptr;
}

engine::GameObject* ResourceManager::FromTemplate(const std::shared_ptr<const engine::Template>& original, int count,
                                                  engine::GameObject* parent) {
    // count matters only on this branch; the library makes a single instance whatever its value.
    if (original->poolable) {
        Features::Poolable* poolable = Manager::Pool()->Pop(original, count, parent);
        return poolable ? &poolable->gameObject() : nullptr;
    }
    return engine::TemplateLibrary::Shared().Instantiate(original->path, parent);
}

engine::GameObject* ResourceManager::InstantiateParticle(std::string_view path, int count, engine::GameObject* parent) {
    if (PowerSaveMode().Call(&IPowerSaveMode::IsPowerSave)) return nullptr;
    return Instantiate(path, count, parent);
}

void ResourceManager::Destroy(engine::GameObject* go) {
    // Null has to be ruled out first, since the other two tests call into the object. The active
    // test keeps a second release of a hidden row from pushing it again.
    if (!go || !go->IsAlive() || !go->activeSelf()) return;
    if (auto* poolable = go->GetComponent<Features::Poolable>()) {
        Manager::Pool()->Push(poolable);
    } else {
        engine::GameObject::Destroy(go);
    }
}

}  // namespace Managers::Base
