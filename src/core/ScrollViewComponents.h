#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Features {

// Lets templates carry DynamicScrollRect and CustomScrollRect (with the ScrollRect settings)
// and DynamicGridLand and DynamicGridPotrait (with an optional "baseSize").
void RegisterScrollViewComponents(engine::ComponentRegistry& registry);

}  // namespace Features
