/*
 * Connects a graphic to its canvas and to pointer hits, both worked out afresh from the hierarchy
 * and the transform on every call.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
    for (GameObject* o = &gameObject(); o; o = o->parent()) {
        for (Canvas* c : o->GetComponents<Canvas>()) {
            // A disabled canvas does not end the search, which goes on to the ancestors.
            if (c->enabled()) return c;
        }
    }
    return nullptr;
}

bool Graphic::Hits(Vector2 screenPoint, const ScreenMapping& mapping) const {
    // Testing in local space lets an axis-aligned rect serve for rotated or scaled objects too.
    const Vector3 local = transform().InverseTransformPoint(mapping.ToWorld(screenPoint));
    return rectTransform().rect().Contains({local.x, local.y});
}

}  // namespace engine::ui
