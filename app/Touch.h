#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class EventSystem;
}

namespace UIs {
class UI_Login;
}

namespace Game {

// A press and, on a later frame, the release at the middle of the control, as a finger gives
// them; the caller runs the frames between.
class Touch {
public:
    explicit Touch(engine::ui::EventSystem& events) : events_(events) {}

    void Press(engine::GameObject& control);
    void Release(engine::GameObject& control);
    // Nothing lies over the middle of the control (a fade, a popup) to take the touch.
    bool Reaches(engine::GameObject& control) const;

private:
    engine::ui::EventSystem& events_;
};

// A run with no display has nobody to answer the start-up screens: this leaves the
// cross-promotion screen by its start button, ticks every agreement of the terms consent when it
// shows, then touches the start prompt once it shows; it skips the prologue, and reads a story
// popup through a line at a time, closing it at its end, and names the hero when the story asks.
// Called once a frame, before the frame runs.
class HeadlessStart {
public:
    // A story is left to its intro this long, then tapped on at this pace.
    static constexpr int kStoryFirstTapFrame = 90;
    static constexpr int kStoryTapFrames = 45;

    explicit HeadlessStart(engine::ui::EventSystem& events) : touch_(events) {}

    void BeforeFrame();
    // A story popup is open.
    static bool StoryShown();
    // The login showed a failure panel, which nobody can answer in such a run.
    bool loginStopped() const { return loginStopped_; }

private:
    // The next agreement of a shown consent panel that is not ticked yet, or none.
    static engine::GameObject* NextAgreement(UIs::UI_Login& login);
    // Presses the control, or releases it when pressed on the frame before; true once released.
    bool Tap(engine::GameObject& control);
    void SkipPrologue();
    void ReadStory();
    // Types a name into the first naming and confirms it; true while that popup is open.
    bool NameHero();

    Touch touch_;
    // Null again once released, or once its object is gone with its scene.
    engine::Handle<engine::GameObject> pressing_;
    bool done_ = false;
    bool loginStopped_ = false;
    bool prologueSkipped_ = false;
    int storyFrames_ = 0;
};

// A run with no display taps the HUD's auto-progress button once the field shows, as a player
// would, so that the hero moves on from cleared stages.
class HeadlessAutoProgress {
public:
    explicit HeadlessAutoProgress(engine::ui::EventSystem& events) : touch_(events) {}

    // Called once a frame with the active scene's name.
    void BeforeFrame(std::string_view activeScene);

private:
    Touch touch_;
    engine::Handle<engine::GameObject> pressing_;
    bool done_ = false;
};

}  // namespace Game
