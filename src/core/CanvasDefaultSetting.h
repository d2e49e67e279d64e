#pragma once

#include "engine/Component.h"

namespace UIBases {

// Fits a hand-placed canvas to the screen's shape: sets its scaler's width/height match.
class CanvasDefaultSetting : public engine::Component {
public:
    void Awake() override;
};

}  // namespace UIBases
