#pragma once

#include <vector>

#include "core/ScreenDeclaration.h"
#include "core/UI_Scene.h"
#include "data/DbReward.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/BindEnum.h"
#include "engine/ui/Text.h"
#include "ui/world/UI_Normal_Item.h"

namespace UIs {

// What the result layers of the training and unlimited grounds share: the rewards of the levels
// newly reached (or a line that there are none), the mark of a new best and the opening effects.
// Drawn above the popups, closed by "B_Close".
class UI_GroundClear : public UIBases::UI_Scene {
public:
    static constexpr int kSortingOrder = 100;
    static constexpr const char* kClose = "B_Close";
    static constexpr const char* kClosePath = "Panel/B_Close";

    // The opening effects, an impact flash and floating dust.
    IDLE_BIND_ENUM(Particles, P_ImpactFlash, P_Dust)
    // Rewards is the parent of the reward cells.
    IDLE_BIND_ENUM(Objects, Rewards, T_NoReward, T_BestRecord)
    using SharedBindings = UIBases::BindingList<UIBases::Binds<engine::ParticleSystem, Particles>,
                                                UIBases::Binds<engine::GameObject, Objects>>;

    template <class Self>
    static engine::ScreenDecl DeclareClear() {
        engine::ScreenDecl decl = UIBases::DeclareScreen<Self>(Managers::Base::UIManager::kSceneFolder);
        decl.children = {engine::Child<engine::GameObject>(kClosePath)};
        return decl;
    }

    // The opening animation's calls.
    static void RegisterEvents();

    bool Init() override;
    bool NeedRaycast() override { return true; }

    // Called by the opening animation: plays the effects not played yet up to index max.
    void PlayParticles(int max);
    void Close();

    const std::vector<engine::Handle<UI_Normal_Item>>& Items() const { return items_; }

protected:
    // The marks and one reward cell per line, in order; cells left over are hidden.
    void SetResult(const std::vector<Data::DbReward>& rewards, bool isBest);

private:
    std::vector<engine::Handle<UI_Normal_Item>> items_;
    int prevPlayed_ = 0;
};

}  // namespace UIs
