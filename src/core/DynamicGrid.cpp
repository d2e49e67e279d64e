/*
 * Captures the template's cell size and spacing once in Awake and writes scaled copies to the
 * layout, so repeating SetArrange does not compound the scaling.
 */
#include "core/DynamicGrid.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Features {
namespace {

engine::Vector2 Scale(engine::Vector2 value, engine::Vector2 by, engine::Vector2 base) {
    // Axes scale separately: a width of 590 against a base of 1180 halves value.x.
    return {by.x / base.x * value.x, by.y / base.y * value.y};
}

}  // namespace

void DynamicGrid::Awake() {
    screenRect = engine::ui::RectTransform::Of(gameObject()).size();
    layoutGroup = GetComponent<engine::ui::GridLayoutGroup>();
    if (!layoutGroup) return;
    baseCellSize = layoutGroup->cellSize;
    baseCellSpacing = layoutGroup->spacing;
    SetArrange();
}

void DynamicGrid::SetArrange() {
    engine::ui::GridLayoutGroup* grid = layoutGroup.Get();
    if (!grid) return;
    grid->cellSize = Scale(baseCellSize, screenRect, baseSize);
    grid->spacing = Scale(baseCellSpacing, screenRect, baseSize);
}

}  // namespace Features
