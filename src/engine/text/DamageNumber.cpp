/*
 * Shows a number that rises from a world position and fades out. Show sets the text, colour, scale
 * and start, Advance ages it and calls Place for the new position and alpha, and Draw passes on to
 * the Text component while it is showing. The style colours are one table shared by all numbers.
 */
#include "engine/text/DamageNumber.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::text {
namespace {

constexpr int kFontSize = 48;
constexpr Vector2 kBox{600, 80};

std::map<std::string, Color, std::less<>>& Styles() {
    static std::map<std::string, Color, std::less<>> styles{
        {"Prefabs/Fonts/PlayerAttack", {1.f, 0.95f, 0.66f, 1}},
        {"Prefabs/Fonts/PlayerAttack_critical", {1.f, 0.54f, 0.17f, 1}},
        {"Prefabs/Fonts/PlayerAttack_skill", {0.5f, 0.85f, 1.f, 1}},
        {"Prefabs/Fonts/PlayerAttack_skillCritical", {1.f, 0.36f, 0.94f, 1}},
        {"Prefabs/Fonts/MonsterAttack", {1.f, 0.29f, 0.29f, 1}},
    };
    return styles;
}

}  // namespace

Color DamageNumber::StyleColor(std::string_view style) {
    // The table compares with std::less<>, so a string_view is looked up without building a
    // string.
    if (auto it = Styles().find(style); it != Styles().end()) return it->second;
    static std::set<std::string, std::less<>> reported;
    if (reported.emplace(style).second) Log::Warning("No damage-number style '", style, "'; drawn white");
    return Color::White();
}

// Replaces a built-in colour or adds a new style. Numbers already showing keep theirs, since Show
// copies it.
void DamageNumber::SetStyleColor(std::string style, Color color) { Styles().insert_or_assign(std::move(style), color); }

void DamageNumber::Awake() { Label(); }

// Creates and sets up the Text on first use, then returns the cached one. Show may therefore run
// before Awake.
ui::Text& DamageNumber::Label() {
    if (label_) return *label_;
    label_ = gameObject().GetOrAddComponent<ui::Text>();
    label_->fontSize = kFontSize;
    label_->alignment = ui::TextAnchor::MiddleCenter;
    label_->wrap = false;
    label_->raycastTarget = false;
    ui::RectTransform::Of(gameObject()).SetSizeDelta(kBox);
    return *label_;
}

void DamageNumber::Show(std::string number, Vector3 worldPosition, float size, std::string_view style) {
    Label().text = std::move(number);
    color_ = StyleColor(style);
    start_ = worldPosition;
    age_ = 0;
    showing_ = true;
    // Scales the fixed font size to world units: size 10 gives 10 * 0.1 / 48, about 0.021, so 48
    // units of text stand 1 world unit high. A negative size becomes 0.
    const float scale = std::max(0.f, size) * kHeightPerSize / kFontSize;
    transform().localScale = {scale, scale, 1};
    Place();
}

void DamageNumber::Place() {
    // Halfway, at t = 0.5, the rise is 0.75 of kRise, or 0.45 units, at full alpha; at t = 0.75
    // the alpha is halved.
    const float t = std::clamp(age_ / kLifetime, 0.f, 1.f);
    const float rise = 1 - (1 - t) * (1 - t);  // fast at first, settling
    transform().SetPosition(start_ + Vector3{0, kRise * rise, 0});
    Color c = color_;
    c.a *= t < 0.5f ? 1.f : 1 - (t - 0.5f) * 2;  // fades over the second half
    Label().color = c;
}

void DamageNumber::Advance(float deltaTime, float) {
    if (!showing_) return;
    age_ += deltaTime;
    Place();
    if (age_ < kLifetime) return;
    // Cleared before the callback, so that onFinished may call Show on this object again without
    // having it undone.
    showing_ = false;
    if (onFinished) {
        onFinished(*this);
    } else {
        gameObject().SetActive(false);
    }
}

void DamageNumber::Draw(DrawContext& context) const {
    if (showing_ && label_) label_->Draw(context);
}

}  // namespace engine::text
