#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/notices/ResultOverlay.h"
#include "ui/hud/notices/UI_StageRewardItem.h"

namespace engine {
class ParticleSystem;
}

namespace UIs {

// The first-clear overlay of a ladder stage: its rewards in fixed slots; its close flies the dia
// in when dia was paid and starts the next run on the stage ladder.
class UI_StageClear : public ResultOverlay {
public:
    static constexpr int kSortingOrder = 10;

    IDLE_BIND_ENUM(Objects, Rewards, IMG_BlockTouch)
    IDLE_BIND_ENUM(Particles, FeatherExplosion, MagicDust)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>,
                                          UIBases::Binds<engine::ParticleSystem, Particles>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }

    // Rewards past the slots are not shown.
    void Set(const std::vector<UIReward>& rewards);
    void PlayParticles();
    void WhenAnimationDone();

    // The slots shown now, for the screen's checks.
    int ShownSlots() const;

private:
    std::vector<engine::Handle<UI_StageRewardItem>> items_;
    bool haveDia_ = false;
};

}  // namespace UIs
