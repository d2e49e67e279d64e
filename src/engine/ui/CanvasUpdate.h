#pragma once

namespace engine {
class GameObject;
class World;
}

namespace engine::ui {

class RectTransform;

// The canvas update that runs before drawing (and before pointers are routed): root canvases
// are fitted to the screen, size fitters size their rects from the leaves up, layout groups
// place their children from the root down, and every rect's local position is brought up to
// date. Layout is immediate, so a rebuild is only "under way" inside this pass.
class CanvasUpdate {
public:
    static void Run(World& world);
    static bool IsRebuildingLayout();
};

class LayoutRebuilder {
public:
    // Fitters and groups of the rect's subtree, now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace engine::ui
