#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
struct DrawContext;
struct Material;
struct ScreenMapping;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// Something a canvas draws inside its object's rect: an image, a text. Only graphics under a
// canvas are drawn or touched.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    const Material* material = nullptr;  // null draws normally

    RectTransform& rectTransform() const;
    // The nearest enabled canvas at or above the object.
    Canvas* canvas() const;

    virtual void Draw(DrawContext& context) const = 0;
    // Whether a screen point, mapped into the object's space, hits the graphic.
    virtual bool Hits(Vector2 screenPoint, const ScreenMapping& mapping) const;

    void Awake() override;
};

}  // namespace engine::ui
