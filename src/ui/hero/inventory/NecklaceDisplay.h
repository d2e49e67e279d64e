#pragma once

#include <string>

namespace Data {
class DbUserNecklace;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_Star;

// How every necklace view shows a necklace; a missing control is passed over.
struct NecklaceDisplay {
    NecklaceDisplay() = delete;

    static void Icon(engine::ui::Image* image, const Data::DbUserNecklace& necklace);
    static void GradeFrame(engine::ui::Image* image, const Data::DbUserNecklace& necklace);
    static void GradeText(engine::ui::Text* text, const Data::DbUserNecklace& necklace);
    // Text 210041 with the growth level.
    static std::string LevelText(const Data::DbUserNecklace& necklace);
    static std::string CountText(const Data::DbUserNecklace& necklace);
    static void Stars(UI_Star* stars, const Data::DbUserNecklace& necklace);
};

}  // namespace UIs
