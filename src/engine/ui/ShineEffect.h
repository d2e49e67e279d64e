#pragma once

#include "engine/ui/Graphic.h"

namespace engine::ui {

// A bright band that sweeps across its object's rect from left to right, over and over while the
// component is enabled, drawn above the graphics added before it: the shine of a control worth
// pressing. It runs on unscaled time and takes no touches.
class ShineEffect : public Graphic {
public:
    float duration = 0.8f;  // seconds of one sweep
    float pause = 1.2f;     // seconds of rest after each sweep
    float width = 0.3f;     // the band's width as a fraction of the rect's

    ShineEffect();

    // The band's centre across the rect, 0 at the left edge and 1 at the right, while it sweeps;
    // negative while it rests.
    float location() const;

    void OnEnable() override;
    void Update() override;
    void Draw(DrawContext& context) const override;
    bool Hits(Vector2 screenPoint, const ScreenMapping& mapping) const override;

private:
    float elapsed_ = 0;
};

}  // namespace engine::ui
