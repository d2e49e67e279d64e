#pragma once

#include "core/UI_Base.h"

namespace UIBases {

// A screen layer beside the popup stack: HUD layers, toasts, overlays. It draws at order 0.
class UI_Scene : public UI_Base {
public:
    bool Init() override;
    // Whether the layer takes touches.
    virtual bool NeedRaycast() = 0;
};

}  // namespace UIBases
