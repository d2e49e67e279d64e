#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;

// Owns the scene tree and runs the component passes of a frame. Components are called
// in the order they were added, which keeps every pass deterministic.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the static helpers (GameObject::Create, Find, Destroy) act on.
    static World& Current();
    static bool HasCurrent();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Find(std::string_view name);
    void Destroy(Object* object);
    // Keeps the object's root alive when a scene is loaded.
    void DontDestroyOnLoad(GameObject* object);

    std::vector<GameObject*> Roots() const;
    // The roots by index, for per-frame walks that must not allocate.
    std::size_t RootCount() const { return roots_.size(); }
    GameObject* Root(std::size_t index) const { return roots_[index].get(); }
    std::size_t ObjectCount() const;
    // Counts the changes that can turn an object's activity in the hierarchy: shown or hidden,
    // moved, destroyed. A walk reuses what it worked out while the count stands still.
    std::uint64_t activityChanges() const { return activityChanges_; }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunFixedUpdates();
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    // Destroys every root that does not survive scene loads.
    void ClearScene();
    // Frees what was destroyed during the frame.
    void FlushDestroyed();
    // Destroys everything, persistent objects included.
    void Clear();

private:
    friend class GameObject;

    void Register(Component* component);
    void Unregister(Component* component);
    bool Registered(const Component& component) const;
    // Sets the component's live flag and the pass list's copy of it.
    void SetLive(Component& component, bool live);
    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> DetachRoot(GameObject* object);
    void Bury(std::unique_ptr<GameObject> object);
    void Bury(std::unique_ptr<Component> component);
    void ActivityChanged() { ++activityChanges_; }
    template <class F>
    void ForEachLive(F&& call);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> behaviours_;  // null where a component was removed
    // Beside each entry, whether it is live: the passes read these few bytes rather than every
    // component, most of which wait inactive in pools.
    std::vector<char> liveFlags_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::size_t removedBehaviours_ = 0;
    std::uint64_t activityChanges_ = 0;
    World* previous_ = nullptr;
};

}  // namespace engine
