/*
 * Lays out the UI in three walks over the active objects: root canvases are placed, fitters run
 * from the leaves up, then rects and layout groups are handled from the root down. One flag,
 * shared by the full pass and the rebuild of a single subtree, tells callers that layout is under
 * way. A full pass asked for while it is set does nothing, but a subtree rebuild still runs.
 */
#include "engine/ui/CanvasUpdate.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutParts.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

bool g_rebuilding = false;

template <class F>
void ForEachChild(GameObject& object, F&& visit) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child->IsAlive() && child->activeSelf()) visit(*child);
    }
}

// The object's live components of kind T, in order, with no list built: the pass runs every
// frame over every object. Components added meanwhile wait for the next pass.
template <class T, class F>
void ForEachOwn(const GameObject& object, F&& visit) {
    if (!object.HasLayoutParts()) return;
    const auto& components = object.components();
    const std::size_t count = components.size();
    // The second test guards against a visit that removes components from this live list.
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        if (T* found = AsLayoutPart<T>(components[i].get())) {
            // A visitor returns false to end the walk over this object's components.
            if (!visit(*found)) return;
        }
    }
}

void PlaceRoots(GameObject& object, Vector2 screen) {
    bool placed = false;
    ForEachOwn<Canvas>(object, [&](Canvas& canvas) {
        if (!canvas.enabled() || !canvas.isRootCanvas()) return true;
        canvas.PlaceRoot(screen);
        placed = true;
        return false;
    });
    if (placed) return;  // everything below belongs to this root
    ForEachChild(object, [&](GameObject& child) { PlaceRoots(child, screen); });
}

// Children go first, so a parent's fitter runs after the fitters below it.
void FitFromLeaves(GameObject& object) {
    ForEachChild(object, FitFromLeaves);
    ForEachOwn<ContentSizeFitter>(object, [](ContentSizeFitter& fitter) {
        if (fitter.enabled()) fitter.Fit();
        return true;
    });
}

// An object's rect is synced before its groups lay out, and children come last, so they sync after
// the groups above them have run.
void PlaceFromRoot(GameObject& object) {
    ForEachOwn<RectTransform>(object, [](RectTransform& rect) {
        rect.Sync();
        return false;  // the first one only
    });
    ForEachOwn<LayoutGroup>(object, [](LayoutGroup& group) {
        if (group.enabled()) group.SetLayout();
        return true;
    });
    ForEachChild(object, PlaceFromRoot);
}

template <class F>
void ForEachActiveRoot(World& world, F&& visit) {
    for (std::size_t i = 0; i < world.RootCount(); ++i) {
        GameObject* root = world.Root(i);
        if (root->activeSelf()) visit(*root);
    }
}

// Sets the flag for the pass and clears it again, whatever the pass does.
class RebuildScope {
public:
    // Keeps the earlier value, so an inner scope that ends does not clear the flag for the pass
    // around it.
    RebuildScope() : outer_(g_rebuilding) { g_rebuilding = true; }
    ~RebuildScope() { g_rebuilding = outer_; }
    RebuildScope(const RebuildScope&) = delete;
    RebuildScope& operator=(const RebuildScope&) = delete;
    bool nested() const { return outer_; }

private:
    bool outer_;
};

}  // namespace

bool CanvasUpdate::IsRebuildingLayout() { return g_rebuilding; }

void CanvasUpdate::Run(World& world) {
    RebuildScope scope;
    // Stops the recursion when a component forces a canvas update during its own layout.
    if (scope.nested()) return;
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    ForEachActiveRoot(world, [&](GameObject& root) { PlaceRoots(root, screen); });
    ForEachActiveRoot(world, FitFromLeaves);
    ForEachActiveRoot(world, PlaceFromRoot);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    RebuildScope scope;
    rect.SyncChain();
    // Only this subtree is walked; root canvases are not placed again.
    FitFromLeaves(rect.gameObject());
    PlaceFromRoot(rect.gameObject());
}

}  // namespace engine::ui
