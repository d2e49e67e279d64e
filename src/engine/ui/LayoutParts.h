#pragma once

#include <typeinfo>

#include "engine/Component.h"

namespace engine::ui {

// The component as a T when it is a live layout part of that kind, else null. The exact type is
// tried first, by address (one program, one type_info each): a full cast walks the class tree and
// compares names, and the layout pass asks this many times for every rect, every frame.
template <class T>
T* AsLayoutPart(Component* c) {
    if (!c->IsAlive() || !c->TakesPartInLayout()) return nullptr;
    if (&typeid(*c) == &typeid(T)) return static_cast<T*>(c);
    return dynamic_cast<T*>(c);
}

// The object's first live layout part that is exactly a T, else its first that derives from T.
template <class T, class Object>
T* FindLayoutPart(const Object& object) {
    for (const auto& c : object.components()) {
        if (c->IsAlive() && &typeid(*c) == &typeid(T)) return static_cast<T*>(c.get());
    }
    for (const auto& c : object.components()) {
        if (T* found = AsLayoutPart<T>(c.get())) return found;
    }
    return nullptr;
}

}  // namespace engine::ui
