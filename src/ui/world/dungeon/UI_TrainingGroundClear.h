#pragma once

#include <cstdint>
#include <vector>

#include "engine/template/ScreenCatalog.h"
#include "platform/bigint/BigInteger.h"
#include "ui/world/dungeon/UI_GroundClear.h"

namespace UIs {

// The result of a training run: the week's level and best damage before it, the level and
// damage of this run, the mark of a new best and the rewards of the levels newly reached.
class UI_TrainingGroundClear final : public UI_GroundClear {
public:
    IDLE_BIND_ENUM(Texts, T_CurrentDamageNum, T_PreviousDamageNum)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>,
                                          UIBases::Binds<engine::ParticleSystem, Particles>,
                                          UIBases::Binds<engine::GameObject, Objects>>;
    static engine::ScreenDecl Declaration() { return DeclareClear<UI_TrainingGroundClear>(); }

    bool Init() override;
    void Set(const std::vector<Data::DbReward>& rewards, std::int32_t prevLevel, std::int32_t curLevel,
             const platform::BigInteger& prevDamage, const platform::BigInteger& curDamage);
};

}  // namespace UIs
