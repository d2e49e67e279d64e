#pragma once

#include "core/UI_Scene.h"
#include "engine/template/ScreenCatalog.h"

namespace UIs {

// The wait overlay shown while an operation waits for its answer; it takes every touch.
class UI_Loading : public UIBases::UI_Scene {
public:
    using Bindings = UIBases::BindingList<>;

    static constexpr int kSortingOrder = 200;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
};

}  // namespace UIs
