#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

// Shared liveness flag: outlives the object so handles can tell it is gone.
struct LifeToken {
    bool alive = true;
};

// Base of everything that lives in the scene: game objects and components.
class Object {
public:
    explicit Object(std::string name = {}) : name_(std::move(name)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // False from the moment the object is destroyed, even before it is freed.
    bool IsAlive() const { return alive_; }
    // Made on first request: most objects are never held by a handle.
    std::shared_ptr<const LifeToken> Life() const {
        if (!life_) life_ = std::make_shared<LifeToken>(LifeToken{alive_});
        return life_;
    }

protected:
    void MarkDestroyed() {
        alive_ = false;
        if (life_) life_->alive = false;
    }

private:
    std::string name_;
    bool alive_ = true;
    mutable std::shared_ptr<LifeToken> life_;
};

// A non-owning reference that reads as null once its object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), life_(object ? object->Life() : nullptr) {}
    template <class U>
    Handle(const Handle<U>& other) : object_(other.Get()), life_(object_ ? object_->Life() : nullptr) {}

    T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const LifeToken> life_;
};

}  // namespace engine
