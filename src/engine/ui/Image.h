#pragma once

#include "engine/ui/Graphic.h"

namespace engine {
struct Sprite;
}

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };
// Where a fill starts: left or bottom (0), right or top (1).
enum class FillOrigin { Start, End };

// A sprite stretched over the rect (or a plain rectangle of its colour without one), nine-sliced
// by the sprite's borders, or filled to a fraction.
class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Sizes the rect to the sprite's pixels.
    void SetNativeSize();

    void Draw(DrawContext& context) const override;

private:
    void DrawSliced(DrawContext& context, Color tint) const;
    void DrawFilled(DrawContext& context, Color tint) const;

    float fillAmount_ = 1;
};

}  // namespace engine::ui
