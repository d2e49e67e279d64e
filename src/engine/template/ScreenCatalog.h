#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/BindEnum.h"

namespace engine {

// One binding enumeration of a screen: the kind it binds (a registered component type name,
// "GameObject", or another screen's class name), its member names, and how to tell whether an
// object carries that kind.
struct BindingSpec {
    std::string kind;
    std::vector<std::string> names;
    std::function<bool(const GameObject&)> carries;
};

// A screen class as templates see it: where its template lives, whether it is shown from a
// pool, and what it binds.
struct ScreenSpec {
    std::string className;
    std::string templatePath;  // "Prefabs/UI/Popup/UI_Shop"
    bool poolable = false;
    std::vector<BindingSpec> bindings;
};

// The binding of enumeration E to component type T (GameObject binds plain objects).
template <class T, class E>
BindingSpec Binding(std::string kind) {
    BindingSpec spec{std::move(kind), {}, {}};
    for (std::string_view name : ui::BindNames<E>()) spec.names.emplace_back(name);
    if constexpr (std::is_same_v<T, GameObject>) {
        spec.carries = [](const GameObject&) { return true; };
    } else {
        spec.carries = [](const GameObject& object) { return object.GetComponent<T>() != nullptr; };
    }
    return spec;
}

// Every screen class the game registers; the template validator walks them and the template
// library builds a stand-in template from one whose file is missing.
class ScreenCatalog {
public:
    void Register(ScreenSpec screen);
    const std::vector<ScreenSpec>& screens() const { return screens_; }
    const ScreenSpec* Find(std::string_view className) const;
    const ScreenSpec* FindByTemplate(std::string_view templatePath) const;

    static ScreenCatalog& Shared();

private:
    std::vector<ScreenSpec> screens_;
};

}  // namespace engine
