#pragma once

#include "engine/Component.h"

namespace Features {

// A repeating fade of its object, played by the "Animator/Alpha" controller from its start;
// disabling it stops the value animations on its transform.
class RepeatingAlpha : public engine::Component {
public:
    static constexpr const char* kController = "Animator/Alpha";
    static constexpr const char* kState = "Alpha";

    void Start() override;
    void OnDisable() override;
};

}  // namespace Features
