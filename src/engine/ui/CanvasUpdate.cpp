#include "engine/ui/CanvasUpdate.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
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

void PlaceRoots(GameObject& object, Vector2 screen) {
    for (Canvas* canvas : object.GetComponents<Canvas>()) {
        if (canvas->enabled() && canvas->isRootCanvas()) {
            canvas->PlaceRoot(screen);
            return;  // everything below belongs to this root
        }
    }
    ForEachChild(object, [&](GameObject& child) { PlaceRoots(child, screen); });
}

void FitFromLeaves(GameObject& object) {
    ForEachChild(object, FitFromLeaves);
    for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>()) {
        if (fitter->enabled()) fitter->Fit();
    }
}

void PlaceFromRoot(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) rect->Sync();
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->enabled()) group->SetLayout();
    }
    ForEachChild(object, PlaceFromRoot);
}

// Sets the flag for the pass and clears it again, whatever the pass does.
class RebuildScope {
public:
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
    if (scope.nested()) return;
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const std::vector<GameObject*> roots = world.Roots();
    for (GameObject* root : roots) {
        if (root->activeSelf()) PlaceRoots(*root, screen);
    }
    for (GameObject* root : roots) {
        if (root->activeSelf()) FitFromLeaves(*root);
    }
    for (GameObject* root : roots) {
        if (root->activeSelf()) PlaceFromRoot(*root);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    RebuildScope scope;
    rect.SyncChain();
    FitFromLeaves(rect.gameObject());
    PlaceFromRoot(rect.gameObject());
}

}  // namespace engine::ui
