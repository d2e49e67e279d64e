/*
 * Keeps the instances of one template on a stack of handles, making new ones when no idle one is
 * usable. Push hides an instance and stacks it; Pop takes the latest usable one, places it and
 * shows it. The idle mark on each instance mirrors its place on the stack.
 */
#include "core/Pool.h"

#include <utility>

#include "core/Manager.h"
#include "engine/Transform.h"
#include "engine/template/TemplateLibrary.h"

namespace Features {
namespace {

// Counting starts at 1, so an instance's default of 0 matches no initialised pool, and a pool that
// replaces another of the same name does not own the old one's instances.
std::uint64_t NextPoolId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

void Pool::Init(std::shared_ptr<const engine::Template> original, int count) {
    original_ = std::move(original);
    // Must precede the loop, because Create stamps this id on each instance.
    id_ = NextPoolId();
    root_ = engine::GameObject::Create(original_->name + "_Root");
    for (int i = 0; i < count; ++i) {
        if (Poolable* made = Create()) Push(made);
    }
}

Poolable* Pool::Create() {
    engine::GameObject* instance = engine::TemplateLibrary::Shared().Instantiate(original_->path);
    if (!instance) return nullptr;
    instance->SetName(original_->name);
    Poolable* poolable = instance->GetOrAddComponent<Poolable>();
    poolable->pool_ = id_;
    return poolable;
}

void Pool::Push(Poolable* poolable) {
    if (!poolable) return;
    engine::GameObject& object = poolable->gameObject();
    object.SetParent(root_.Get(), false);
    object.SetActive(false);
    poolable->IsUsing = false;
    // A repeated release still hides and reparents the object but adds no second entry, which
    // would let two Pops return the same instance.
    if (poolable->idle_) return;
    poolable->idle_ = true;
    poolStack_.emplace_back(poolable);
}

Poolable* Pool::Pop(engine::GameObject* parent) {
    Poolable* poolable = nullptr;
    // Skips entries whose instance is gone or already active, so several may be dropped before one
    // fits or the stack is empty.
    while (!poolable && !poolStack_.empty()) {
        poolable = poolStack_.back().Get();
        poolStack_.pop_back();
        if (!poolable) continue;
        poolable->idle_ = false;
        // Shown again by its owner while still stacked: it is in use, so it leaves the stack
        // and comes back with its next release.
        if (poolable->gameObject().activeSelf()) poolable = nullptr;
    }
    if (!poolable) poolable = Create();
    if (!poolable) return nullptr;
    if (!parent) {
        engine::Transform* effects = Managers::Manager::EffectParent();
        parent = effects ? &effects->gameObject() : nullptr;
    }
    // Parent and use mark are set before activation, so code that runs on activation sees them in
    // place.
    poolable->gameObject().SetParent(parent, false);
    poolable->IsUsing = true;
    poolable->gameObject().SetActive(true);
    return poolable;
}

}  // namespace Features
