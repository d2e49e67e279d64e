/*
 * Gives notice cells their sprites and grade texts, looking both up from the grade.
 */
#include "ui/hud/notices/ItemPictures.h"

#include "core/EnumNames.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "data/DbGrade.h"
#include "engine/ui/Image.h"
#include "rules/DesignRow.h"

namespace UIs {

void ItemPictures::Show(engine::ui::Image& image, const engine::Sprite* sprite) {
    image.sprite = sprite;
    image.SetEnabled(sprite != nullptr);
}

const engine::Sprite* ItemPictures::GradeFrame(Data::GradeType grade) {
    // The enum's name is the resource key, so renaming a grade means renaming its sprite too.
    return Managers::Manager::Resource()->Load<engine::Sprite>(Utils::EnumToString(grade));
}

std::string ItemPictures::GradeName(Data::GradeType grade) {
    return Utils::LocalString::Get(Controller::DesignRow<Data::DbGrade>(grade).NameId);
}

}  // namespace UIs
