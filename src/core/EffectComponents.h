#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Features {

// Lets templates carry RepeatingAlpha, RepeatingScale and ParticleStopActionHandler (with its
// "stopAction" by member name).
void RegisterEffectComponents(engine::ComponentRegistry& registry);

}  // namespace Features
