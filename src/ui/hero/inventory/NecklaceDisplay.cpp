/*
 * Turns one necklace record into the sprites, texts and stars of a view. Icon and grade come from
 * the record's Meta, while level, count and stars come from its own growth, count and awakening
 * fields. Nothing is kept between calls, so a view calls these again after the record changes.
 */
#include "ui/hero/inventory/NecklaceDisplay.h"

#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/notices/NoticeParts.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/DbUserNecklace.h"

namespace UIs {
namespace {

constexpr int kLevelText = 210041;

}  // namespace

void NecklaceDisplay::Icon(engine::ui::Image* image, const Data::DbUserNecklace& necklace) {
    // Only the control is checked for null; the necklace must come with its Meta set.
    if (image) image->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(necklace.Meta->Resource);
}

void NecklaceDisplay::GradeFrame(engine::ui::Image* image, const Data::DbUserNecklace& necklace) {
    if (image) image->sprite = NoticeParts::GradeFrame(necklace.Meta->Grade);
}

void NecklaceDisplay::GradeText(engine::ui::Text* text, const Data::DbUserNecklace& necklace) {
    if (text) text->text = NoticeParts::GradeName(necklace.Meta->Grade);
}

// Returned rather than written to a control, so the caller decides where the text goes.
std::string NecklaceDisplay::LevelText(const Data::DbUserNecklace& necklace) {
    return Utils::FormatText(Utils::LocalString::Get(kLevelText), std::to_string(necklace.Growth.Value()));
}

std::string NecklaceDisplay::CountText(const Data::DbUserNecklace& necklace) {
    return Define::AddUnit(std::to_string(necklace.Count.Value()), 3, 2);
}

void NecklaceDisplay::Stars(UI_Star* stars, const Data::DbUserNecklace& necklace) {
    if (stars) stars->Set(necklace.Awakening.Value());
}

}  // namespace UIs
