#pragma once

#include <functional>

#include "core/UI_Scene.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
}

namespace UIs {

// A black fade over a scene, shown as a scene layer above every popup; it swallows touches while
// it exists and releases itself at the end of its fade out.
class UI_Fade : public UIBases::UI_Scene {
public:
    using Bindings = UIBases::BindingList<>;
    static constexpr int kSortingOrder = 200;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void OnDestroy() override;

    // From clear to opaque black, then finish runs; it stays black until FadeOut.
    void FadeIn(std::function<void()> finish);
    // From opaque black to clear, then the layer goes back to its pool.
    void FadeOut();

private:
    engine::Handle<engine::ui::Image> fade_;
    engine::TweenId tween_;
};

}  // namespace UIs
