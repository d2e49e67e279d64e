#pragma once

#include <functional>
#include <utility>

#include "engine/Component.h"

namespace Features {

// Relays an animation event of a template's clip to whatever the screen set.
class AnimationEventSetter : public engine::Component {
public:
    void SetAction(std::function<void()> action) { action_ = std::move(action); }
    // Called by the clip's event; nothing while no action is set.
    void DoAction() {
        if (action_) action_();
    }

private:
    std::function<void()> action_;
};

}  // namespace Features
