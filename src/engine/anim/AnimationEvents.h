#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/template/Template.h"

namespace engine {

class Component;
class GameObject;

// Which method a clip event's function name calls on each component class. A class registers
// its handlers once (at start, before any clip plays):
//     AnimationEvents::Register("OnAttackHit", &Player::OnAttackHit);
// A handler takes nothing, an int, a float or a const std::string&: the event's parameter of
// that kind.
class AnimationEvents {
public:
    template <class T, class... Arg>
    static void Register(std::string function, void (T::*method)(Arg...));

    // Calls the function on every live component of the object whose class registered it (one
    // call per component) and answers how many were called. An event nobody handles is logged
    // once per function name.
    static int Send(GameObject& object, const ClipEvent& event);

private:
    using Handler = std::function<bool(Component&, const ClipEvent&)>;
    static void Add(std::string function, const std::type_info& type, Handler handler);

    template <class Arg>
    static decltype(auto) Parameter(const ClipEvent& event) {
        using Plain = std::remove_cvref_t<Arg>;
        if constexpr (std::is_same_v<Plain, int>) {
            return event.intParameter;
        } else if constexpr (std::is_same_v<Plain, float>) {
            return event.floatParameter;
        } else {
            static_assert(std::is_same_v<Plain, std::string>, "a handler takes nothing, an int, a float or a string");
            return (event.stringParameter);
        }
    }
};

template <class T, class... Arg>
void AnimationEvents::Register(std::string function, void (T::*method)(Arg...)) {
    static_assert(sizeof...(Arg) <= 1, "a handler takes at most one parameter");
    Add(std::move(function), typeid(T), [method](Component& component, const ClipEvent& event) {
        auto* target = dynamic_cast<T*>(&component);
        if (!target) return false;
        (target->*method)(Parameter<Arg>(event)...);
        return true;
    });
}

}  // namespace engine
