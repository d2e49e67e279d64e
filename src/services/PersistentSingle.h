#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace Managers {

// The running component a process-wide facade keeps, or a new persistent object of that name
// carrying a new one.
template <class T>
T& PersistentSingle(engine::Handle<T>& running, const char* objectName) {
    if (T* found = running.Get()) return *found;
    engine::GameObject* object = engine::GameObject::Create(objectName);
    object->world().DontDestroyOnLoad(object);
    T* created = object->AddComponent<T>();
    running = created;
    return *created;
}

}  // namespace Managers
