/*
 * Owns the root objects and calls the live components in registration order. Components sit in
 * behaviours_ with a matching byte in liveFlags_ at the same index, and each component remembers
 * that index in slot_. Removal only blanks an entry, so a pass under way keeps its place.
 * Destroyed objects and components are parked by Bury and freed in FlushDestroyed, which also
 * packs the lists and so has to run between passes, not inside one.
 */
#include "engine/World.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/GameObject.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

// Worlds nest like a stack: each remembers the one it replaced, so they must be destroyed in
// reverse order of creation.
World::World() : previous_(g_current) { g_current = this; }

World::~World() {
    // Runs while this world is still current, so that code called during the teardown can reach it
    // through Current.
    Clear();
    g_current = previous_;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("no world is running");
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    // A null or dead parent is no error; the object becomes a root instead.
    if (parent && parent->IsAlive()) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return raw;
}

GameObject* World::Find(std::string_view name) {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (GameObject* found = roots_[i]->FindInChildren(name)) return found;
    }
    return nullptr;
}

void World::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->DestroySelf();
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        c->owner_->DestroyComponent(c);
    }
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    root->survivesSceneLoad_ = true;
}

// Returns a copy of the list, which lets ClearScene and Clear destroy roots while they loop.
std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> result;
    result.reserve(roots_.size());
    for (const auto& r : roots_) result.push_back(r.get());
    return result;
}

std::size_t World::ObjectCount() const {
    std::size_t count = 0;
    for (const auto& r : roots_) {
        r->Visit([&](GameObject&) {
            ++count;
            return true;
        }, true);
    }
    return count;
}

void World::Register(Component* component) {
    component->slot_ = behaviours_.size();
    behaviours_.push_back(component);
    liveFlags_.push_back(component->live_);
}

// The entry must point back at the component, as the slot number alone proves nothing: after
// Unregister it remains set while the entry is null.
bool World::Registered(const Component& component) const {
    return component.slot_ < behaviours_.size() && behaviours_[component.slot_] == &component;
}

void World::Unregister(Component* component) {
    if (!Registered(*component)) return;
    behaviours_[component->slot_] = nullptr;
    // The passes do not test for null; the cleared flag is what keeps them off a blank entry.
    liveFlags_[component->slot_] = false;
    ++removedBehaviours_;
}

void World::SetLive(Component& component, bool live) {
    component.live_ = live;
    // An unregistered component still keeps its own flag, which Register copies when it is added.
    if (Registered(component)) liveFlags_[component.slot_] = live;
}

template <class F>
void World::ForEachLive(F&& call) {
    // Components added during the pass wait for the next frame.
    const std::size_t count = behaviours_.size();
    // With flags 0 0 1 0 1 the search jumps from 0 to 2, calls it, then goes on from 3 to 4. The
    // data pointer is fetched anew each time because a call may register components and reallocate
    // the flags.
    for (std::size_t i = 0; i < count; ++i) {
        // Live entries are few and far between: skip to the next at the speed of memchr.
        const void* next = std::memchr(liveFlags_.data() + i, 1, count - i);
        if (!next) break;
        i = static_cast<std::size_t>(static_cast<const char*>(next) - liveFlags_.data());
        call(*behaviours_[i]);
    }
}

void World::RunStarts() {
    ForEachLive([](Component& c) {
        if (c.started_) return;
        // Set before the call, so Start runs once even if it leads back here, and not again after
        // the component is turned off and on.
        c.started_ = true;
        c.Start();
    });
}

void World::RunUpdates() {
    ForEachLive([](Component& c) {
        // A component that became live after RunStarts waits for the next one, so Update never
        // comes before Start.
        if (c.started_) c.Update();
    });
}

void World::RunLateUpdates() {
    ForEachLive([](Component& c) {
        if (c.started_) c.LateUpdate();
    });
}

void World::RunFixedUpdates() {
    ForEachLive([](Component& c) {
        if (c.started_) c.FixedUpdate();
    });
}

void World::BroadcastPause(bool paused) {
    // Unlike the updates, this also reaches live components that have not started yet.
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

void World::AdoptRoot(std::unique_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

std::unique_ptr<GameObject> World::DetachRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [object](const auto& owned) { return owned.get() == object; });
    // Not a root: the caller gets null, which Bury accepts and ignores.
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> detached = std::move(*it);
    roots_.erase(it);
    return detached;
}

void World::Bury(std::unique_ptr<GameObject> object) {
    if (object) deadObjects_.push_back(std::move(object));
}

void World::Bury(std::unique_ptr<Component> component) {
    if (component) deadComponents_.push_back(std::move(component));
}

void World::ClearScene() {
    for (GameObject* root : Roots()) {
        if (!root->survivesSceneLoad_) Destroy(root);
    }
}

void World::FlushDestroyed() {
    // Freeing can run destructors that destroy more; loop until nothing is left.
    while (!deadObjects_.empty() || !deadComponents_.empty()) {
        // Moved into locals that are freed at the end of each round, components before objects.
        // Destructors that bury more then add to the emptied member lists, not to the ones being
        // freed.
        auto objects = std::move(deadObjects_);
        auto components = std::move(deadComponents_);
        deadObjects_.clear();
        deadComponents_.clear();
    }
    // The passes skip removed entries at memchr speed, so the list is packed only once they
    // are a good part of it, not after every frame that removed one.
    if (removedBehaviours_ == 0 || removedBehaviours_ * 4 < behaviours_.size()) return;
    std::erase(behaviours_, nullptr);
    liveFlags_.resize(behaviours_.size());
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        // Packing keeps the call order but shifts the indexes, so each slot and flag is written
        // again to match.
        behaviours_[i]->slot_ = i;
        liveFlags_[i] = behaviours_[i]->live_;
    }
    removedBehaviours_ = 0;
}

void World::Clear() {
    for (GameObject* root : Roots()) Destroy(root);
    FlushDestroyed();
}

}  // namespace engine

