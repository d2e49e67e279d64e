#pragma once

#include "engine/Component.h"

namespace Features {

// A repeating fade of its object, from its start until it is disabled.
class RepeatingAlpha : public engine::Component {
public:
    static constexpr float kLowAlpha = 0.3f;
    static constexpr float kHalfPeriod = 0.5f;

    void Start() override;
    void OnDisable() override;
};

}  // namespace Features
