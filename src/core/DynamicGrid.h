#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/LayoutGroup.h"

namespace Features {

// Scales a grid layout's cell size and spacing, as set in its template for a grid of baseSize,
// to the size the grid has when it is created. Later size changes are not followed.
class DynamicGrid : public engine::Component {
public:
    engine::Vector2 screenRect;
    engine::Vector2 baseSize;
    engine::Vector2 baseCellSize;
    engine::Vector2 baseCellSpacing;
    engine::Handle<engine::ui::GridLayoutGroup> layoutGroup;

    void Awake() override;
    void SetArrange();

protected:
    explicit DynamicGrid(engine::Vector2 defaultBaseSize) : baseSize(defaultBaseSize) {}
};

// For grids laid out for a landscape area.
class DynamicGridLand : public DynamicGrid {
public:
    DynamicGridLand() : DynamicGrid({1180, 420}) {}
};

// For grids laid out for a portrait area.
class DynamicGridPotrait : public DynamicGrid {
public:
    DynamicGridPotrait() : DynamicGrid({620, 830}) {}
};

}  // namespace Features
