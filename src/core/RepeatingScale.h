#pragma once

#include "engine/Component.h"

namespace Features {

// A repeating pulse of its object's scale (red-dot badges), played by the "Animator/Badge"
// controller from its start at the real-time pace of the time scale it started under;
// disabling it stops the value animations on its transform.
class RepeatingScale : public engine::Component {
public:
    static constexpr const char* kController = "Animator/Badge";
    static constexpr const char* kState = "Badge";

    void Start() override;
    void OnDisable() override;
};

}  // namespace Features
