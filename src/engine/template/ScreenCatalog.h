#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/BindEnum.h"

namespace engine {

// Whether an object carries kind T; every object is a GameObject.
template <class T>
std::function<bool(const GameObject&)> Carries() {
    if constexpr (std::is_same_v<T, GameObject>) {
        return [](const GameObject&) { return true; };
    } else {
        return [](const GameObject& object) { return object.GetComponent<T>() != nullptr; };
    }
}

// The kind name of T: "GameObject", or the name the shared registry knows T by.
template <class T>
std::string KindName() {
    if constexpr (std::is_same_v<T, GameObject>) {
        return "GameObject";
    } else {
        return ComponentRegistry::Shared().NameOf<T>();
    }
}

// One binding enumeration of a screen: the kind it binds (a registered component type name,
// "GameObject", or another screen's class name), its member names, and how to tell whether an
// object carries that kind.
struct BindingDecl {
    std::string kind;
    std::vector<std::string> names;
    std::function<bool(const GameObject&)> carries;
};

// A child that a plain component (one that binds nothing) reads by a path of names, as
// GameObject::FindChild follows it, inactive objects included: from the screen's own object,
// or from its parent for the panels beside it.
struct ChildDecl {
    enum class From { Screen, Parent };

    std::string path;
    std::string kind;
    std::function<bool(const GameObject&)> carries;
    From from = From::Screen;
};

// A screen class as templates see it: where its template lives, whether it is shown from a
// pool, what it binds, where its object sits in the template (empty: the root; a panel's screen
// binds below its object) and, for a plain component, which children it reads.
struct ScreenDecl {
    std::string className{};
    std::string templatePath{};  // "Prefabs/UI/Popup/UI_Shop"
    bool poolable = false;
    std::vector<BindingDecl> bindings{};
    std::string objectPath{};
    std::vector<ChildDecl> children{};
};

// The binding of enumeration E to kind T (GameObject binds plain objects).
template <class T, class E>
BindingDecl Binding(std::string kind) {
    BindingDecl decl{std::move(kind), {}, Carries<T>()};
    for (std::string_view name : ui::BindNames<E>()) decl.names.emplace_back(name);
    return decl;
}

template <class T, class E>
BindingDecl Binding() {
    return Binding<T, E>(KindName<T>());
}

// A child of kind T read at path.
template <class T>
ChildDecl Child(std::string path, ChildDecl::From from = ChildDecl::From::Screen) {
    return {std::move(path), KindName<T>(), Carries<T>(), from};
}

// Every screen class the game registers; the template validator walks them and the template
// library builds a stand-in template from one whose file is missing.
class ScreenCatalog {
public:
    // A second declaration of the same class and template replaces the first.
    void Register(ScreenDecl screen);
    const std::vector<ScreenDecl>& screens() const { return screens_; }
    const ScreenDecl* Find(std::string_view className) const;
    const ScreenDecl* FindByTemplate(std::string_view templatePath) const;

    static ScreenCatalog& Shared();

private:
    std::vector<ScreenDecl> screens_;
};

}  // namespace engine
