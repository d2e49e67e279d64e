#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Pool.h"
#include "engine/Object.h"
#include "engine/template/Template.h"

namespace Managers::Base {

// The pools of the pooled templates, by template name, under the persistent "@Pool_Root".
class PoolManager {
public:
    static constexpr const char* kRootName = "@Pool_Root";
    static constexpr const char* kDamagePath = "Prefabs/Fonts/DamageText";

    // Once: makes "@Pool_Root" and loads the damage-number template.
    void Init();
    Features::Pool& CreatePool(std::shared_ptr<const engine::Template> original, int count);
    // An instance of the template from its pool, made with count idle instances on first use.
    Features::Poolable* Pop(std::shared_ptr<const engine::Template> original, int count, engine::GameObject* parent);
    // Back to the pool that made it; an instance with no pool of its own is destroyed.
    void Push(Features::Poolable* poolable);
    std::shared_ptr<const engine::Template> GetOriginal(std::string_view name) const;
    const Features::Pool* Find(std::string_view name) const;
    // Destroys every pool with its idle instances.
    void Clear();

    engine::GameObject* Root() const { return root_.Get(); }

    // The floating damage-number template the units spawn their numbers from.
    std::shared_ptr<const engine::Template> damage;

private:
    Features::Pool* FindPool(std::string_view name) const;

    std::map<std::string, std::unique_ptr<Features::Pool>, std::less<>> pool_;
    engine::Handle<engine::GameObject> root_;
};

}  // namespace Managers::Base
