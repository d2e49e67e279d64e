#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/TextHash.h"
#include "engine/template/PropertyReader.h"

namespace engine {

// The component types a template may name, each with how to add it and read its settings.
// The engine's own types are registered by RegisterEngineComponents; the game adds its screen
// classes and other components at start.
class ComponentRegistry {
public:
    using Adder = std::function<Component*(GameObject&)>;
    using Reader = std::function<void(Component&, PropertyReader&)>;
    struct Entry {
        Adder add;
        Reader read;
    };

    template <class T>
    void Register(std::string name, std::function<void(T&, PropertyReader&)> read = {});

    bool Has(std::string_view name) const { return types_.find(name) != types_.end(); }
    // The name T was registered under; std::logic_error when it never was.
    template <class T>
    const std::string& NameOf() const {
        return NameOf(std::type_index(typeid(T)));
    }
    const std::string& NameOf(std::type_index type) const;
    // The type of that name; null when unregistered.
    const Entry* Find(std::string_view type) const;
    // Reads the settings with the type's reader, then reports the keys nobody read.
    static void Read(const Entry& type, Component& component, PropertyReader& settings);
    void Read(std::string_view type, Component& component, PropertyReader& settings) const;

    // With the engine's components, their sprites from the shared atlases.
    static ComponentRegistry& Shared();

private:
    std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> types_;
    std::map<std::type_index, std::string> names_;
};

template <class T>
void ComponentRegistry::Register(std::string name, std::function<void(T&, PropertyReader&)> read) {
    Entry entry;
    entry.add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
    if (read) entry.read = [read](Component& c, PropertyReader& settings) { read(static_cast<T&>(c), settings); };
    names_.insert_or_assign(std::type_index(typeid(T)), name);
    types_.insert_or_assign(std::move(name), std::move(entry));
}

}  // namespace engine
