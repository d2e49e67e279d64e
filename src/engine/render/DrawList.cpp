/*
 * Turns the scene into passes of ordered items, then replays them into a painter. Build runs Visit
 * over the root objects, which gathers canvas batches, loose sprites and clip nodes without
 * sorting them; Assemble then picks and sorts them for each camera, and for a last pass without
 * one. Batches and loose sprites take their numbers from one shared counter, so equal sorting
 * orders fall back to scene order. Items hold raw pointers to components and indices into the clip
 * list, so a list is usable only while those components live.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDrawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Walks the scene once, depth first, collecting canvas batches and loose sprites.
class DrawListBuilder {
public:
    explicit DrawListBuilder(DrawList& list) : list_(list) {}

    void Visit(GameObject& object, int batch, int clip, float alpha, bool blocks, bool raycaster);
    void Assemble(World& world);

private:
    struct Batch {
        const ui::Canvas* root;
        int order;
        int sequence;
        int layer;
        std::vector<DrawItem> items;
    };
    struct LooseSprite {
        const SpriteRenderer* sprite;
        int order;
        int sequence;
        int layer;
        const WorldDrawable* drawable;
    };
    struct Sortable {
        int order;
        int sequence;
        // Points into batches_, which must not grow while sortables exist; Assemble runs after the
        // last Visit.
        const Batch* batch;
        const SpriteRenderer* sprite;
        const WorldDrawable* drawable;
    };

    void Append(DrawPass& pass, std::vector<Sortable>& sortables) const;

    DrawList& list_;
    std::vector<Batch> batches_;
    std::vector<LooseSprite> sprites_;
    int sequence_ = 0;
};

// The state arguments are passed by value, so what a canvas, group or mask changes applies to this
// object or its subtree, never to its siblings. A batch or clip of -1 means none.
void DrawListBuilder::Visit(GameObject& object, int batch, int clip, float alpha, bool blocks, bool raycaster) {
    if (!object.activeSelf() || !object.IsAlive()) return;
    const ui::Mask* mask = nullptr;
    // Canvas, groups and mask are read before anything is collected, so the graphics beside them
    // may come earlier in the component list.
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (!c->IsAlive() || !c->enabled()) continue;
        if (auto* canvas = dynamic_cast<ui::Canvas*>(c)) {
            if (canvas->sortsOnItsOwn()) {
                // The batch is kept as an index, since a nested canvas may make the vector
                // reallocate.
                batches_.push_back({&canvas->rootCanvas(), canvas->EffectiveSortingOrder(), sequence_++,
                                    canvas->rootCanvas().gameObject().layer, {}});
                batch = static_cast<int>(batches_.size()) - 1;
                clip = -1;  // a canvas that sorts on its own leaves the masks above it
            }
            // Replaced, not combined: a nested canvas without an enabled raycaster of its own
            // turns off raycasts below it, even when the outer canvas has one.
            auto* caster = object.GetComponent<ui::GraphicRaycaster>();
            raycaster = caster && caster->enabled();
        } else if (auto* group = dynamic_cast<ui::CanvasGroup*>(c)) {
            // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
            alpha *= group->alpha;
            blocks = blocks && group->blocksRaycasts;
        } else if (auto* m = dynamic_cast<ui::Mask*>(c)) {
            mask = m;
        }
    }
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (!c->IsAlive() || !c->enabled()) continue;
        if (auto* graphic = dynamic_cast<ui::Graphic*>(c)) {
            if (batch < 0) continue;  // graphics draw only under a canvas
            DrawItem item{nullptr, graphic, clip, alpha, !mask || mask->showMaskGraphic,
                          graphic->raycastTarget && raycaster && blocks};
            batches_[batch].items.push_back(item);
        } else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c)) {
            if (batch >= 0) {
                // Under a canvas a sprite takes its place in hierarchy order, and its own
                // sortingOrder is not used.
                batches_[batch].items.push_back({sprite, nullptr, clip, alpha, true, false});
            } else {
                sprites_.push_back({sprite, sprite->sortingOrder, sequence_++, object.layer, nullptr});
            }
        } else if (auto* drawable = dynamic_cast<const WorldDrawable*>(c)) {
            if (batch >= 0) {
                batches_[batch].items.push_back({nullptr, nullptr, clip, alpha, true, false, drawable});
            } else {
                sprites_.push_back({nullptr, drawable->SortingOrder(), sequence_++, object.layer, drawable});
            }
        }
    }
    // Added after the object's own items, so a mask clips its descendants and not itself. The
    // parent index is smaller than the new one, which lets ClipRect's walk end.
    if (mask && batch >= 0) {
        list_.clips_.push_back({clip, &ui::RectTransform::Of(object)});
        clip = static_cast<int>(list_.clips_.size()) - 1;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        Visit(*object.GetChild(i), batch, clip, alpha, blocks, raycaster);
    }
}

void DrawListBuilder::Append(DrawPass& pass, std::vector<Sortable>& sortables) const {
    std::stable_sort(sortables.begin(), sortables.end(), [](const Sortable& a, const Sortable& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const Sortable& s : sortables) {
        if (!s.batch) {
            // Loose sprites lie outside canvases, so they get no clip and full alpha.
            pass.items.push_back({s.sprite, nullptr, -1, 1, true, false, s.drawable});
        } else {
            // Copied rather than moved, as two cameras may show the same world-space batch.
            pass.items.insert(pass.items.end(), s.batch->items.begin(), s.batch->items.end());
        }
    }
}

void DrawListBuilder::Assemble(World& world) {
    for (const Camera* camera : Camera::AllCameras(world)) {
        DrawPass pass{camera, camera->clearFlags == CameraClear::SolidColor, camera->backgroundColor, {}};
        std::vector<Sortable> sortables;
        for (const LooseSprite& s : sprites_) {
            if (camera->Sees(s.layer)) sortables.push_back({s.order, s.sequence, nullptr, s.sprite, s.drawable});
        }
        for (const Batch& b : batches_) {
            const bool inWorld = b.root->renderMode == ui::RenderMode::WorldSpace && camera->Sees(b.layer);
            const bool onCamera = b.root->renderMode == ui::RenderMode::ScreenSpaceCamera && b.root->ScreenCamera() == camera;
            if (inWorld || onCamera) sortables.push_back({b.order, b.sequence, &b, nullptr, nullptr});
        }
        Append(pass, sortables);
        list_.passes_.push_back(std::move(pass));
    }
    DrawPass overlay;
    std::vector<Sortable> sortables;
    for (const Batch& b : batches_) {
        // A canvas in ScreenSpaceCamera mode also lands here when its ScreenCamera() is null.
        if (b.root->renderMode != ui::RenderMode::WorldSpace && !b.root->ScreenCamera()) {
            sortables.push_back({b.order, b.sequence, &b, nullptr, nullptr});
        }
    }
    Append(overlay, sortables);
    list_.passes_.push_back(std::move(overlay));
}

DrawList DrawList::Build(World& world) {
    DrawList list;
    DrawListBuilder builder(list);
    for (GameObject* root : world.Roots()) builder.Visit(*root, -1, -1, 1, true, false);
    builder.Assemble(world);
    return list;
}

std::optional<Rect> DrawList::ClipRect(const DrawPass& pass, int clip) const {
    std::optional<Rect> result;
    const ScreenMapping mapping{pass.camera};
    // For a mask with index 1 inside one with index 0, clip 1 gives box 1 cut by box 0, then
    // parent -1 ends the walk. A clip of -1 skips the loop and returns none.
    for (int i = clip; i >= 0; i = clips_[i].parent) {
        const ui::RectTransform& rect = *clips_[i].rect;
        const Rect box = mapping.BoundsOf(rect.transform(), rect.rect());
        result = result ? result->Intersect(box) : box;
    }
    return result;
}

void DrawList::DecodePages(Painter& painter) const {
    if (!Atlas::AnyUndecoded()) return;
    std::vector<AtlasPageRef> pages;
    // A full Draw runs while the painter lists pages, so the pages gathered follow the same items
    // as a real draw; listing ends before the vector is moved away.
    painter.ListPages(&pages);
    Draw(painter);
    painter.ListPages(nullptr);
    const AtlasDecodeAhead decode(std::move(pages));
}

void DrawList::Draw(Painter& painter) const {
    painter.Clear(Color::Black());
    for (const DrawPass& pass : passes_) {
        if (pass.clear) painter.Clear(pass.clearColor);
        DrawContext context{painter, ScreenMapping{pass.camera}, 1};
        // Clip boxes are cached per pass, as the same mask may land on different pixels through
        // another camera.
        std::vector<std::optional<Rect>> clipCache(clips_.size());
        std::vector<bool> clipKnown(clips_.size(), false);
        for (const DrawItem& item : pass.items) {
            // Hidden items remain in the pass because raycasts walk it too.
            if (!item.visible) continue;
            if (item.clip >= 0 && !clipKnown[item.clip]) {
                clipCache[item.clip] = ClipRect(pass, item.clip);
                clipKnown[item.clip] = true;
            }
            painter.SetClip(item.clip >= 0 ? clipCache[item.clip] : std::nullopt);
            context.alpha = item.alpha;
            if (item.graphic) {
                item.graphic->Draw(context);
            } else if (item.drawable) {
                item.drawable->Draw(context);
            } else {
                item.sprite->Draw(context);
            }
        }
    }
    painter.SetClip(std::nullopt);
}

}  // namespace engine
