#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/template/Template.h"

namespace engine {

// The clip descriptors a template gave its object, for the animation that plays them.
class AnimationClips : public Component {
public:
    std::vector<ClipDescriptor> clips;

    const ClipDescriptor* Find(std::string_view name) const {
        for (const ClipDescriptor& clip : clips) {
            if (clip.name == name) return &clip;
        }
        return nullptr;
    }
};

}  // namespace engine
