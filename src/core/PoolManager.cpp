/*
 * Maps template names to pools and routes each request and release to the right one. Pop creates a
 * pool on first use; Push finds it again by the object's name and checks that it really made the
 * instance. Init must run before the first pool is created, so that there is a root to put it
 * under.
 */
#include "core/PoolManager.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/template/TemplateLibrary.h"

namespace Managers::Base {

void PoolManager::Init() {
    if (root_) return;
    engine::GameObject* root = engine::GameObject::Create(kRootName);
    root->world().DontDestroyOnLoad(root);
    root_ = root;
    damage = engine::TemplateLibrary::Shared().Load(kDamagePath);
}

Features::Pool& PoolManager::CreatePool(std::shared_ptr<const engine::Template> original, int count) {
    auto pool = std::make_unique<Features::Pool>();
    // Copied first, because the next line moves the template pointer away.
    const std::string name = original->name;
    pool->Init(std::move(original), count);
    pool->Root()->SetParent(root_.Get(), false);
    auto& stored = pool_[name];
    // Replacing a pool destroys the old root and the idle instances under it. Instances still in
    // use carry the old pool's id, so their later release destroys them.
    if (stored) engine::GameObject::Destroy(stored->Root());
    stored = std::move(pool);
    return *stored;
}

Features::Poolable* PoolManager::Pop(std::shared_ptr<const engine::Template> original, int count,
                                     engine::GameObject* parent) {
    Features::Pool* pool = FindPool(original->name);
    // The count matters only here: with 3, three idle instances are made and one is taken at once,
    // leaving two. Later calls ignore it.
    if (!pool) return CreatePool(std::move(original), count).Pop(parent);
    if (pool->Original()->path == original->path) return pool->Pop(parent);

    // Two templates of one name: the other's pool must not hand out its instances for this one,
    // so this template's instance is made outside any pool and destroyed on release.
    engine::Log::Error("Pool ", original->name, " holds ", pool->Original()->path, ", not ", original->path);
    engine::GameObject* instance = engine::TemplateLibrary::Shared().Instantiate(original->path, parent);
    if (!instance) return nullptr;
    // The component keeps pool id 0, which no pool owns, so Push takes the destroy branch for it.
    auto* poolable = instance->GetOrAddComponent<Features::Poolable>();
    poolable->IsUsing = true;
    return poolable;
}

void PoolManager::Push(Features::Poolable* poolable) {
    if (!poolable) return;
    // Pooled instances bear their template's name; one renamed while in use misses its pool here
    // and is destroyed instead of reused.
    Features::Pool* pool = FindPool(poolable->gameObject().Name());
    if (pool && pool->Owns(*poolable)) {
        pool->Push(poolable);
    } else {
        engine::GameObject::Destroy(&poolable->gameObject());
    }
}

std::shared_ptr<const engine::Template> PoolManager::GetOriginal(std::string_view name) const {
    const Features::Pool* pool = FindPool(name);
    return pool ? pool->Original() : nullptr;
}

const Features::Pool* PoolManager::Find(std::string_view name) const { return FindPool(name); }

Features::Pool* PoolManager::FindPool(std::string_view name) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto it = pool_.find(name);
    return it == pool_.end() ? nullptr : it->second.get();
}

void PoolManager::Clear() {
    if (engine::GameObject* root = root_.Get()) {
        // A destroyed child leaves the list at once.
        while (root->childCount() > 0) engine::GameObject::Destroy(root->GetChild(root->childCount() - 1));
    }
    // The root and the damage template stay, so new pools can be made without another Init.
    // Instances in use elsewhere survive until released, then find no pool that owns them and are
    // destroyed.
    pool_.clear();
}

}  // namespace Managers::Base
