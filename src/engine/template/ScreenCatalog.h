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
struct BindingDecl {
    std::string kind;
    std::vector<std::string> names;
    std::function<bool(const GameObject&)> carries;
};

// A screen class as templates see it: where its template lives, whether it is shown from a
// pool, and what it binds.
struct ScreenDecl {
    std::string className;
    std::string templatePath;  // "Prefabs/UI/Popup/UI_Shop"
    bool poolable = false;
    std::vector<BindingDecl> bindings;
};

// The binding of enumeration E to component type T (GameObject binds plain objects).
template <class T, class E>
BindingDecl Binding(std::string kind) {
    BindingDecl decl{std::move(kind), {}, {}};
    for (std::string_view name : ui::BindNames<E>()) decl.names.emplace_back(name);
    if constexpr (std::is_same_v<T, GameObject>) {
        decl.carries = [](const GameObject&) { return true; };
    } else {
        decl.carries = [](const GameObject& object) { return object.GetComponent<T>() != nullptr; };
    }
    return decl;
}

// Every screen class the game registers; the template validator walks them and the template
// library builds a stand-in template from one whose file is missing.
class ScreenCatalog {
public:
    void Register(ScreenDecl screen);
    const std::vector<ScreenDecl>& screens() const { return screens_; }
    const ScreenDecl* Find(std::string_view className) const;
    const ScreenDecl* FindByTemplate(std::string_view templatePath) const;

    static ScreenCatalog& Shared();

private:
    std::vector<ScreenDecl> screens_;
};

}  // namespace engine
