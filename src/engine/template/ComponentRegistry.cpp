/*
 * Maps type names to the functions that add a component and read its settings, and C++ types back
 * to their names. Both forms of Read end in Finish, so keys nobody asked for are reported even
 * when a type has no reader.
 */
#include "engine/template/ComponentRegistry.h"

#include <stdexcept>

#include "engine/render/Atlas.h"
#include "engine/template/EngineComponents.h"

namespace engine {

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view type) const {
    auto it = types_.find(type);
    return it == types_.end() ? nullptr : &it->second;
}

void ComponentRegistry::Read(std::string_view type, Component& component, PropertyReader& settings) const {
    if (const Entry* entry = Find(type)) {
        Read(*entry, component, settings);
    } else {
        // No reader runs for an unregistered type, so the keys still unread become faults.
        settings.Finish();
    }
}

void ComponentRegistry::Read(const Entry& type, Component& component, PropertyReader& settings) {
    if (type.read) type.read(component, settings);
    settings.Finish();
}

const std::string& ComponentRegistry::NameOf(std::type_index type) const {
    auto it = names_.find(type);
    if (it == names_.end()) throw std::logic_error(std::string("no template can add a ") + type.name());
    return it->second;
}

ComponentRegistry& ComponentRegistry::Shared() {
    // Filled on the first call only; later calls return the same registry, including what was
    // registered since.
    static ComponentRegistry shared = [] {
        ComponentRegistry registry;
        RegisterEngineComponents(registry, AtlasLibrary::Shared());
        return registry;
    }();
    return shared;
}

}  // namespace engine
