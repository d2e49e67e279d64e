/*
 * Registers the scroll views and grids by name with the component registry, each with a function
 * that reads its template settings.
 */
#include "core/ScrollViewComponents.h"

#include "core/CustomScrollRect.h"
#include "core/DynamicGrid.h"
#include "core/DynamicScrollRect.h"
#include "engine/template/ComponentRegistry.h"

namespace Features {
namespace {

template <class T>
void RegisterGrid(engine::ComponentRegistry& registry, const char* name) {
    registry.Register<T>(name, [](T& grid, engine::PropertyReader& settings) {
        // A template without "baseSize" leaves the grid's own default in place.
        if (auto size = settings.Vec2("baseSize")) grid.baseSize = *size;
    });
}

}  // namespace

void RegisterScrollViewComponents(engine::ComponentRegistry& registry) {
    // Both read what the engine's scroll view reads.
    const auto readAsScrollRect = [&registry](engine::ui::ScrollRect& view, engine::PropertyReader& settings) {
        // Passes the view to the reader registered as "ScrollRect", looked up when a template is
        // read. The registry is captured by reference, so it must outlive these readers.
        registry.Read("ScrollRect", view, settings);
    };
    registry.Register<DynamicScrollRect>("DynamicScrollRect", readAsScrollRect);
    registry.Register<CustomScrollRect>("CustomScrollRect", readAsScrollRect);
    RegisterGrid<DynamicGridLand>(registry, "DynamicGridLand");
    RegisterGrid<DynamicGridPotrait>(registry, "DynamicGridPotrait");
}

}  // namespace Features
