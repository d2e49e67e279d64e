#pragma once

namespace engine {
class ComponentRegistry;
class ScreenCatalog;
}  // namespace engine

namespace UIs {

// Registers the component types the game's templates name and the declaration of every screen
// class, for the templates made from them and the checks over them. Calling it again changes
// nothing.
void RegisterScreens(engine::ComponentRegistry& components, engine::ScreenCatalog& screens);

}  // namespace UIs
