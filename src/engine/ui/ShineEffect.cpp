/*
 * Runs a looping clock of one sweep plus one rest, and during the sweep draws a full-height strip
 * clipped to the rect. Update advances the clock, location turns it into a progress or -1, and
 * Draw places the strip from that.
 */
#include "engine/ui/ShineEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

ShineEffect::ShineEffect() {
    color = {1, 1, 1, 0.45f};
    raycastTarget = false;
}

float ShineEffect::location() const { return elapsed_ < duration ? elapsed_ / duration : -1; }

void ShineEffect::OnEnable() {
    Graphic::OnEnable();
    elapsed_ = 0;
}

void ShineEffect::Update() {
    // The floor keeps the divisor above zero when duration and pause are both 0; fmod by 0 gives
    // NaN, which would then stay in elapsed_.
    const float cycle = std::max(duration + pause, 1e-3f);
    elapsed_ = std::fmod(elapsed_ + Time::unscaledDeltaTime(), cycle);
}

void ShineEffect::Draw(DrawContext& context) const {
    const float at = location();
    const Rect r = rectTransform().rect();
    if (at < 0 || r.width <= 0 || r.height <= 0) return;
    // The band enters fully outside the left edge and leaves fully past the right one.
    const float band = r.width * width;
    // For a rect from 0 to 100 and a width of 0.3, the centre runs from -15 to 115.
    const float centre = r.x - band / 2 + at * (r.width + band);
    const float left = std::max(r.x, centre - band / 2);
    const float right = std::min(r.xMax(), centre + band / 2);
    if (right <= left) return;
    Color tint = color;
    tint.a *= context.alpha;
    context.painter.Fill(context.mapping.QuadOf(transform(), {left, r.y, right - left, r.height}), tint);
}

bool ShineEffect::Hits(Vector2, const ScreenMapping&) const { return false; }

}  // namespace engine::ui
