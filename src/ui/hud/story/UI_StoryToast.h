#pragma once

#include "core/UI_Scene.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// A strip over the field that plays a story's lines by itself, one per run of its "Show"
// animation, while nothing beneath can be touched; after the last line it closes and starts the
// next run. A failed promotion run tells its story this way.
class UI_StoryToast : public UIBases::UI_Scene {
public:
    IDLE_BIND_ENUM(Images, IMG_Character)
    IDLE_BIND_ENUM(Texts, T_Name, T_Script)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>>;

    static constexpr int kSortingOrder = 100;
    static constexpr const char* kShowAnimation = "Show";

    static engine::ScreenDecl Declaration();
    // The animation event that ends each line's show.
    static void RegisterEvents();

    bool Init() override;
    bool NeedRaycast() override { return true; }

    void Set(int startScriptId, int endScriptId);
    // The end of a line's "Show" animation: the next line.
    void WhenAnimationDone();

    int CurScript() const { return curScript_; }

private:
    void ShowLine();

    engine::Animator* animator_ = nullptr;
    int curScript_ = 0;
    int endScriptId_ = 0;
};

}  // namespace UIs
