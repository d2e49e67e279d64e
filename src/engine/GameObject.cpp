/*
 * Keeps the scene tree and drives component callbacks as objects are activated, moved and
 * destroyed. Parents own their children, the world owns the roots, and each change of place passes
 * that ownership along as a unique_ptr. Callbacks may alter the tree or the component lists at any
 * moment, so walks run over snapshots and check that each component is still alive. Destroyed
 * objects and components are marked dead and handed to the world instead of being freed here,
 * which keeps the raw pointers in those snapshots usable.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {
namespace {

// A list for one walk, taken from those earlier walks gave back, so that activating and
// destroying allocate nothing once warm. A callback may start a walk of its own meanwhile, so
// each walk holds its own list until it ends.
template <class T>
class ScratchList {
public:
    ScratchList() {
        if (Spare().empty()) return;
        items_ = std::move(Spare().back());
        Spare().pop_back();
    }
    ~ScratchList() {
        // Clearing keeps the capacity, which is what makes a spare list worth reusing.
        items_.clear();
        Spare().push_back(std::move(items_));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T*>& items() { return items_; }

private:
    // Never destroyed, so that objects torn down at exit can still walk. The worlds run on one
    // thread at a time, as World::Current does.
    static std::vector<std::vector<T*>>& Spare() {
        static auto* spare = new std::vector<std::vector<T*>>;
        return *spare;
    }

    std::vector<T*> items_;
};

// Components of an object as they are now; callbacks may add or remove some meanwhile.
std::vector<Component*>& Snapshot(const std::vector<std::unique_ptr<Component>>& components,
                                  ScratchList<Component>& into) {
    std::vector<Component*>& result = into.items();
    result.clear();
    for (const auto& c : components) result.push_back(c.get());
    return result;
}

// Lists the living objects under root, inactive ones included, with parents ahead of their
// children. The result lives in into, so collecting again with the same list overwrites it.
std::vector<GameObject*>& Subtree(GameObject& root, ScratchList<GameObject>& into) {
    std::vector<GameObject*>& result = into.items();
    result.clear();
    root.Visit([&](GameObject& o) {
        result.push_back(&o);
        return true;
    }, true);
    return result;
}

// An object's activity in the hierarchy for a walk over its components, worked out again only
// after a callback changed some object's activity.
class ActivityCache {
public:
    explicit ActivityCache(const GameObject& object) : object_(object) {}

    bool Get() {
        const std::uint64_t changes = object_.world().activityChanges();
        if (!known_ || changes != changes_) {
            active_ = object_.activeInHierarchy();
            changes_ = changes;
            known_ = true;
        }
        return active_;
    }

private:
    const GameObject& object_;
    std::uint64_t changes_ = 0;
    bool known_ = false;
    bool active_ = false;
};

}  // namespace

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

void GameObject::Destroy(Object* object) {
    if (object) World::Current().Destroy(object);
}

GameObject* GameObject::Find(std::string_view name) { return World::Current().Find(name); }

GameObject::GameObject(World& world, std::string name) : Object(std::move(name)), world_(world) {}

GameObject::~GameObject() = default;

// One inactive ancestor is enough to make the object inactive, whatever its own flag says.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return IsAlive();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    // Must come before the refresh, because ActivityCache relies on this count to notice the
    // change.
    world_.ActivityChanged();
    RefreshActivation();
}

void GameObject::Reserve(std::size_t children, std::size_t components) {
    children_.reserve(children);
    components_.reserve(components);
}

void GameObject::RefreshComponent(Component& c) {
    if (c.IsAlive()) RefreshComponent(c, activeInHierarchy());
}

// Brings one component in line with its object's activity. Awake runs once, the first time the
// object is active, even if the component is disabled; OnEnable and OnDisable run only when the
// live state really changes.
void GameObject::RefreshComponent(Component& c, bool active) {
    if (!c.IsAlive()) return;
    if (active && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have destroyed the component.
        if (!c.IsAlive()) return;
    }
    // enabled_ is read after Awake, so a component that disables itself there gets no OnEnable.
    const bool live = active && c.enabled_;
    if (live == c.live_) return;
    world_.SetLive(c, live);
    if (live) {
        c.OnEnable();
    } else {
        c.OnDisable();
    }
}

// Refreshes every component below this object after its activity may have changed. Components
// added by a callback are missing from the snapshot, but Attach refreshes them itself.
void GameObject::RefreshActivation() {
    ScratchList<GameObject> objects;
    ScratchList<Component> components;
    for (GameObject* o : Subtree(*this, objects)) {
        ActivityCache activity(*o);
        for (Component* c : Snapshot(o->components_, components)) {
            if (c->IsAlive()) o->RefreshComponent(*c, activity.Get());
        }
    }
}

// The owner is set and the component stored before the refresh, because Awake and OnEnable may run
// inside this call and look up their object or its other components. On an inactive object both
// wait until it is activated.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    if (c->TakesPartInLayout()) ++layoutParts_;
    world_.Register(c);
    RefreshComponent(*c);
    return c;
}

// Runs OnDisable, then OnDestroy, while the component still counts as alive, so lookups made in
// those callbacks can find it. A component that was never awoken gets no OnDestroy.
void GameObject::DestroyComponent(Component* c) {
    if (!c->IsAlive()) return;
    if (c->live_) {
        world_.SetLive(*c, false);
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->MarkDestroyed();
    if (c->TakesPartInLayout()) --layoutParts_;
    world_.Unregister(c);
    auto it = std::find_if(components_.begin(), components_.end(),
                           [c](const auto& owned) { return owned.get() == c; });
    // The component may no longer be in the list after the callbacks, and then there is nothing
    // left to hand over.
    if (it == components_.end()) return;
    std::unique_ptr<Component> dead = std::move(*it);
    components_.erase(it);
    // The world takes ownership because one of the component's own methods may still be on the
    // call stack.
    world_.Bury(std::move(dead));
}

// Works in passes over the whole subtree: all OnDisable calls come first, then all OnDestroy
// calls, and then everything is marked dead. A component can therefore still reach the rest of the
// subtree from its OnDestroy.
void GameObject::DestroySelf() {
    if (!IsAlive()) return;
    ScratchList<GameObject> objects;
    ScratchList<Component> components;
    const std::vector<GameObject*>& subtree = Subtree(*this, objects);
    for (GameObject* o : subtree) {
        for (Component* c : Snapshot(o->components_, components)) {
            if (c->IsAlive() && c->live_) {
                world_.SetLive(*c, false);
                c->OnDisable();
            }
        }
    }
    for (GameObject* o : subtree) {
        for (Component* c : Snapshot(o->components_, components)) {
            if (c->IsAlive() && c->awoken_) c->OnDestroy();
        }
    }
    // Collected again because the callbacks may have added, moved or destroyed objects since the
    // first walk.
    for (GameObject* o : Subtree(*this, objects)) {
        for (auto& c : o->components_) {
            if (!c->IsAlive()) continue;
            c->MarkDestroyed();
            world_.Unregister(c.get());
        }
        o->MarkDestroyed();
    }
    world_.ActivityChanged();
    // Detaching the top object is enough, since it owns its descendants and they go with it.
    world_.Bury(parent_ ? parent_->DetachChild(this) : world_.DetachRoot(this));
}

// Passes ownership to the caller, so dropping the result would free the child and everything below
// it. Gives null when the object is not a direct child.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& owned) { return owned.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> detached = std::move(*it);
    children_.erase(it);
    detached->parent_ = nullptr;
    return detached;
}

// Moves the object to the end of the new parent's children, or to the roots when parent is null. A
// destroyed object, an unchanged parent or a move below itself leaves the tree as it was.
void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || !IsAlive()) return;
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // Read before the move, because both values depend on the old ancestors.
    const Vector3 worldPosition = transform_.position();
    const Vector3 worldScale = transform_.lossyScale();
    std::unique_ptr<GameObject> self = parent_ ? parent_->DetachChild(this) : world_.DetachRoot(this);
    if (parent) {
        self->parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        world_.AdoptRoot(std::move(self));
    }
    world_.ActivityChanged();
    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        const Vector3 parentScale = parent ? parent->transform().lossyScale() : Vector3::One();
        // Local scale is world scale over parent scale: 2 under a parent of 4 becomes 0.5. On an
        // axis where the parent's scale is 0, the world value is kept to avoid dividing by zero.
        auto divide = [](float a, float b) { return b == 0.f ? a : a / b; };
        transform_.localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                 divide(worldScale.z, parentScale.z)};
    }
    // Comes last, so callbacks see the new parent and the final transform.
    RefreshActivation();
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) {
        const auto roots = world_.Roots();
        return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
    }
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;  // root order is creation order
    auto& siblings = parent_->children_;
    const int from = GetSiblingIndex();
    // The target is the position after the move: in A, B, C, D, moving A to 2 gives B, C, A, D.
    // Values out of range go to the nearest end.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < 0 || from == to) return;
    std::unique_ptr<GameObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

void GameObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

// Follows the path one name at a time, matching inactive children too. The first living match is
// taken without going back: if two children are named "a" and only the second has a "b", then
// "a/b" gives null. An empty path gives this object.
GameObject* GameObject::FindChild(std::string_view path) {
    GameObject* current = this;
    while (current && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->IsAlive() && child->Name() == part) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

GameObject* GameObject::FindInChildren(std::string_view name, bool includeInactive) {
    GameObject* result = nullptr;
    // Visit checks each object's own flag from here down, so inactive ancestors have to be ruled
    // out first.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    Visit([&](GameObject& o) {
        if (o.Name() == name) result = &o;
        return result == nullptr;
    }, includeInactive);
    return result;
}

}  // namespace engine
