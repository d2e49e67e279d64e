#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/template/Template.h"

namespace engine {

class GameObject;

// States made in code rather than by a template, with a pose that moves the object as a state's
// time runs. Registered by path; "Animator/Alpha" (a repeating fade of the object's canvas
// group) and "Animator/Badge" (a repeating scale pulse) are built in, each with one looping
// state of that name.
struct AnimatorController {
    using Pose = std::function<void(GameObject& object, const std::string& state, float time)>;

    std::vector<ClipDescriptor> states;
    Pose pose;

    const ClipDescriptor* FindState(std::string_view name) const;

    static void Register(std::string path, AnimatorController controller);
    // Null for a path nobody registered.
    static const AnimatorController* Find(std::string_view path);
};

}  // namespace engine
