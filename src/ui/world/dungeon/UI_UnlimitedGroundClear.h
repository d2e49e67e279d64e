#pragma once

#include <cstdint>
#include <vector>

#include "engine/template/ScreenCatalog.h"
#include "ui/world/dungeon/UI_GroundClear.h"

namespace UIs {

// The result of an unlimited-ground run: the best stage before it, the stage this run cleared,
// the mark of a new best and the rewards of the stages newly reached.
class UI_UnlimitedGroundClear final : public UI_GroundClear {
public:
    IDLE_BIND_ENUM(Texts, T_CurrentStageNum, T_PreviousStageNum)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>,
                                          UIBases::Binds<engine::ParticleSystem, Particles>,
                                          UIBases::Binds<engine::GameObject, Objects>>;
    static engine::ScreenDecl Declaration() { return DeclareClear<UI_UnlimitedGroundClear>(); }

    bool Init() override;
    void Set(const std::vector<Data::DbReward>& rewards, std::int32_t prevStage, std::int32_t curStage);
};

}  // namespace UIs
