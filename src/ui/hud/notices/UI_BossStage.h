#pragma once

#include "core/UI_Scene.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// The banner before a boss stage or a promotion run; the end of its "Show" clip closes it and
// starts the run of the matching field.
class UI_BossStage : public UIBases::UI_Scene {
public:
    static constexpr int kSortingOrder = 10;
    // The texts the field and the story pass.
    static constexpr int kBossText = 210030;
    static constexpr int kPromotionText = 210241;

    IDLE_BIND_ENUM(Texts, T_Boss)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return false; }

    void SetToast(int textId);
    void WhenAnimationEnd();

    bool IsPromotion() const { return isPromotion_; }

private:
    bool isPromotion_ = false;
};

}  // namespace UIs
