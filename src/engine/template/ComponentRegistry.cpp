#include "engine/template/ComponentRegistry.h"

#include <stdexcept>

#include "engine/render/Atlas.h"
#include "engine/template/EngineComponents.h"

namespace engine {

Component* ComponentRegistry::Add(std::string_view type, GameObject& object) const {
    auto it = types_.find(type);
    return it == types_.end() ? nullptr : it->second.add(object);
}

void ComponentRegistry::Read(std::string_view type, Component& component, PropertyReader& settings) const {
    auto it = types_.find(type);
    if (it != types_.end() && it->second.read) it->second.read(component, settings);
    settings.Finish();
}

const std::string& ComponentRegistry::NameOf(std::type_index type) const {
    auto it = names_.find(type);
    if (it == names_.end()) throw std::logic_error(std::string("no template can add a ") + type.name());
    return it->second;
}

ComponentRegistry& ComponentRegistry::Shared() {
    static ComponentRegistry shared = [] {
        ComponentRegistry registry;
        RegisterEngineComponents(registry, AtlasLibrary::Shared());
        return registry;
    }();
    return shared;
}

}  // namespace engine
