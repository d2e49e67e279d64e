#pragma once

#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hero/pet/PlayerPetBattleInfo.h"
#include "ui/hero/pet/UI_PetPanel.h"

namespace UIs {

// The arena's fight: decided at once by power, shown for a few seconds before the result.
class UI_PetBattlePlaying : public UI_PetPanel {
public:
    static constexpr int kOrderAbove = 4;
    static constexpr float kFightSeconds = 3;
    static constexpr const char* kObjectPath = "UI_BattlePlaying";

    using Bindings = UIBases::BindingList<>;

    static engine::ScreenDecl Declaration();
    // The player wins unless its power is below the enemy's.
    static bool Wins(const PlayerPetBattleInfo& me, const PlayerPetBattleInfo& enemy) {
        return !(me.power < enemy.power);
    }

    UI_PetBattlePlaying() : UI_PetPanel(kOrderAbove) {}

    // Shows the fight; the result follows after kFightSeconds of game time, while the panel lives.
    void Set(const PlayerPetBattleInfo& me, const PlayerPetBattleInfo& enemy);
    bool IsWin() const { return isWin_; }

protected:
    void SetUp() override {}

private:
    engine::Routine ShowResultLater();

    bool isWin_ = false;
    engine::RoutineHandle fight_;
};

}  // namespace UIs
