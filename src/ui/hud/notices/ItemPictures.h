#pragma once

#include <string>

#include "data/Enums.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Image;
}

namespace UIs {

// The pictures and grade texts the notice cells share.
class ItemPictures {
public:
    ItemPictures() = delete;

    // Shows the sprite; none blanks the image (the empty sprite), so no plain rectangle is drawn.
    static void Show(engine::ui::Image& image, const engine::Sprite* sprite);
    // The grade frame: the UI sprite named after the grade ("Rare").
    static const engine::Sprite* GradeFrame(Data::GradeType grade);
    // The grade's name text.
    static std::string GradeName(Data::GradeType grade);
};

}  // namespace UIs
