#pragma once

#include <cstdint>
#include <functional>

#include "core/Extension.h"
#include "data/Enums.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// A pass row's children, found by name among its active descendants; none when missing.
engine::Handle<engine::GameObject> RowObject(engine::GameObject& row, const char* name);
engine::Handle<engine::ui::Image> RowImage(engine::GameObject& row, const char* name);
engine::Handle<engine::ui::Text> RowText(engine::GameObject& row, const char* name);
void Show(const engine::Handle<engine::GameObject>& go, bool shown);
// Binds a click of the control when the template has it; without it there is nothing to press.
void BindPress(engine::GameObject* control, std::function<bool()> condition, std::function<void()> action,
               Utils::UIEffectType effect, bool needSound);

// A row's progress line: full once passed, half on the row to claim next, empty beyond.
inline constexpr float kRowLineCurrentFill = 0.5f;
void FillRowLine(engine::ui::Image* line, bool current, bool passed);

// Shows the sprite; with none (the empty sprite), the image is left clear rather than drawn as a
// plain rectangle.
void ShowSprite(engine::ui::Image& image, const engine::Sprite* sprite);

// What the pass rows share: their children by name, guarded presses, clear empty sprites, and
// the reward of a row.
//
// The reward of a pass row: items with a grade (weapons, accessories and, where the row shows
// them so, costumes) draw in the equipment image with their grade frame and name; anything else
// draws in the reward image without a grade.
class PassRewardCell {
public:
    PassRewardCell() = default;
    // Children of the row, found by name; a missing one is skipped.
    PassRewardCell(engine::GameObject& row, const char* reward, const char* equipment, const char* grade,
                   const char* gradeText, const char* count);

    void Draw(Data::CurrencyType currency, std::int32_t id, std::int64_t count, bool costumeHasGrade) const;

private:
    engine::Handle<engine::ui::Image> reward_;
    engine::Handle<engine::ui::Image> equipment_;
    engine::Handle<engine::ui::Image> grade_;
    engine::Handle<engine::ui::Text> gradeText_;
    engine::Handle<engine::ui::Text> count_;
};

}  // namespace UIs
