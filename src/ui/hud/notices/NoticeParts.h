#pragma once

#include <functional>
#include <string>

#include "data/Enums.h"

namespace engine {
class ParticleSystem;
struct Sprite;
}  // namespace engine
namespace engine::ui {
class Image;
}

namespace UIs {

// What the notice overlays share: pictures, grade texts and the particles of a show animation.
class NoticeParts {
public:
    NoticeParts() = delete;

    // Shows the sprite; none blanks the image (the empty sprite), so no plain rectangle is drawn.
    static void Show(engine::ui::Image& image, const engine::Sprite* sprite);
    // The grade frame: the UI sprite named after the grade ("Rare").
    static const engine::Sprite* GradeFrame(Data::GradeType grade);
    // The grade's name text.
    static std::string GradeName(Data::GradeType grade);

    // Restarts the particle from time 0 with its children, when its object is active.
    static void Replay(engine::ParticleSystem* particle);
    // Replays the particles from next up to max (of count) that have not played since next was
    // reset, and moves next past them.
    static void ReplayUpTo(int& next, int max, int count, const std::function<engine::ParticleSystem*(int)>& particle);
};

}  // namespace UIs
