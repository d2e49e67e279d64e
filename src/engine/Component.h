#pragma once

#include <cstddef>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Behaviour attached to a game object. The world calls the hooks below in a fixed order:
// Awake as soon as the object is active (at once when it already is), then OnEnable;
// Start before the first Update; Update, LateUpdate and FixedUpdate while active and enabled.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // True for the kinds the canvas layout pass works on, so that it can pass over all others.
    virtual bool TakesPartInLayout() const { return false; }

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    std::size_t slot_ = 0;  // index in the world's pass list
};

}  // namespace engine
