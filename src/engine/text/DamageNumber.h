#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/anim/Animated.h"
#include "engine/render/WorldDrawable.h"

namespace engine::ui {
class Text;
}

namespace engine::text {

// A floating number that rises and fades at a world position, then finishes: onFinished runs
// when set (a pool takes the object back), else the object is deactivated. The number comes
// formatted; the style names a text colour by path ("Prefabs/Fonts/PlayerAttack", ...). It
// draws through the installed text renderer with a Text on its own object.
class DamageNumber : public Animated, public WorldDrawable {
public:
    static constexpr float kLifetime = 0.8f;
    static constexpr float kRise = 0.6f;          // world units
    static constexpr float kHeightPerSize = 0.1f;  // world units of text height per unit of size

    int sortingOrder = 100;
    std::function<void(DamageNumber&)> onFinished;

    void Show(std::string number, Vector3 worldPosition, float size, std::string_view style);
    bool showing() const { return showing_; }
    // The text it draws with, on its own object.
    ui::Text& Label();

    // The colour a style draws in; styles nobody set are white (logged once each).
    static Color StyleColor(std::string_view style);
    static void SetStyleColor(std::string style, Color color);

    void Awake() override;
    int SortingOrder() const override { return sortingOrder; }
    void Draw(DrawContext& context) const override;

protected:
    void Advance(float deltaTime, float unscaledDeltaTime) override;

private:
    void Place();

    ui::Text* label_ = nullptr;
    Vector3 start_;
    Color color_;
    float age_ = 0;
    bool showing_ = false;
};

}  // namespace engine::text
