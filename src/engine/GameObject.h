#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class World;

// A named node of the scene tree. It owns its children and its components.
class GameObject : public Object {
public:
    // Creates an object in the current world, under parent when one is given.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Destroys at once for every lookup; the memory goes at the end of the frame.
    static void Destroy(Object* object);
    // Finds an active object by name anywhere in the current world.
    static GameObject* Find(std::string_view name);

    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    int layer = 0;

    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const { return children_.at(index).get(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A direct child by name, or a path of names separated by '/'.
    GameObject* FindChild(std::string_view path);
    // Depth-first over active descendants, this object first.
    GameObject* FindInChildren(std::string_view name, bool includeInactive = false);

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetOrAddComponent();
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth-first in hierarchy order, this object first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Room for as many children and components as a builder knows are coming.
    void Reserve(std::size_t children, std::size_t components);
    // Whether any component of this object takes part in the canvas layout.
    bool HasLayoutParts() const { return layoutParts_ > 0; }

    // Visits this object and its descendants depth-first; the visitor returns false to stop.
    template <class F>
    bool Visit(F&& visit, bool includeInactive);

private:
    friend class World;
    friend class Component;

    Component* Attach(std::unique_ptr<Component> component);
    void DestroyComponent(Component* component);
    void DestroySelf();
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void RefreshActivation();
    void RefreshComponent(Component& component);
    void RefreshComponent(Component& component, bool active);

    World& world_;
    Transform transform_{*this};
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t layoutParts_ = 0;
    bool activeSelf_ = true;
    bool survivesSceneLoad_ = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* found = dynamic_cast<T*>(c.get()); found && c->IsAlive()) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetOrAddComponent() {
    if (T* found = GetComponent<T>()) return found;
    return AddComponent<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : components_) {
        if (auto* found = dynamic_cast<T*>(c.get()); found && c->IsAlive()) result.push_back(found);
    }
    return result;
}

template <class F>
bool GameObject::Visit(F&& visit, bool includeInactive) {
    if (!IsAlive() || (!includeInactive && !activeSelf_)) return true;
    if (!visit(*this)) return false;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->Visit(visit, includeInactive)) return false;
    }
    return true;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) {
    std::vector<T*> result;
    if (!includeInactive && !activeInHierarchy()) return result;
    Visit([&](GameObject& o) {
        for (T* c : o.GetComponents<T>()) result.push_back(c);
        return true;
    }, includeInactive);
    return result;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
    T* result = nullptr;
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    Visit([&](GameObject& o) {
        result = o.GetComponent<T>();
        return result == nullptr;
    }, includeInactive);
    return result;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
