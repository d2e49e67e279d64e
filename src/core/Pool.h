#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Poolable.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/Template.h"

namespace Features {

// The instances of one template: idle ones wait inactive under the pool's root, the last
// returned on top, and the pool grows whenever it runs dry.
class Pool {
public:
    // Makes the root (the template's name + "_Root") and count idle instances.
    void Init(std::shared_ptr<const engine::Template> original, int count);
    // A new instance named like the template, marked as this pool's.
    Poolable* Create();
    // Returns an instance to the idle stack; one already there is not stacked twice.
    void Push(Poolable* poolable);
    // An idle instance, or a new one, active under parent ("@Effects" when none is given).
    Poolable* Pop(engine::GameObject* parent);

    // Whether the instance was made by this pool.
    bool Owns(const Poolable& poolable) const { return poolable.pool_ == id_; }

    const std::shared_ptr<const engine::Template>& Original() const { return original_; }
    engine::GameObject* Root() const { return root_.Get(); }
    std::size_t IdleCount() const { return poolStack_.size(); }

private:
    std::shared_ptr<const engine::Template> original_;
    engine::Handle<engine::GameObject> root_;
    std::vector<engine::Handle<Poolable>> poolStack_;
    std::uint64_t id_ = 0;
};

}  // namespace Features
