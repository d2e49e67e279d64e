#pragma once

#include "engine/Component.h"

namespace Features {

// A repeating pulse of its object's scale (red-dot badges), from its start until it is
// disabled. It keeps the real-time pace of the time scale it started under.
class RepeatingScale : public engine::Component {
public:
    static constexpr float kPeakScale = 1.2f;
    static constexpr float kHalfPeriod = 0.4f;

    void Start() override;
    void OnDisable() override;
};

}  // namespace Features
