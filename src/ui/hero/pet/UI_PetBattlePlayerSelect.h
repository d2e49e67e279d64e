#pragma once

#include <array>
#include <vector>

#include "engine/template/ScreenCatalog.h"
#include "ui/hero/pet/PlayerPetBattleInfo.h"
#include "ui/hero/pet/UI_PetPanel.h"

namespace engine::ui {
class Text;
}

namespace UIs {

class UI_PetBattlePlayer_Item;

// The arena's opponent list: four different opponents drawn from eight, drawn again on request.
class UI_PetBattlePlayerSelect : public UI_PetPanel {
public:
    static constexpr int kOrderAbove = 2;
    static constexpr int kShown = 4;
    static constexpr const char* kObjectPath = "UI_BattlePlayerSelect";

    IDLE_BIND_ENUM(GameObjects, B_Close_Select, B_Reset, IMG_Cover)
    IDLE_BIND_ENUM(BattlePlayer, Player_0, Player_1, Player_2, Player_3)
    IDLE_BIND_ENUM(Texts, T_BattleTicketCount)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>,
                                          UIBases::Binds<UI_PetBattlePlayer_Item, BattlePlayer>,
                                          UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();
    // The eight opponents a battle can be fought against.
    static std::vector<PlayerPetBattleInfo> Opponents();
    // Four different positions among count, each drawn from those left.
    static std::array<int, kShown> Draw(int count);

    UI_PetBattlePlayerSelect() : UI_PetPanel(kOrderAbove) {}

    // Shows the list with a new draw.
    void Set();
    void OnReset();

protected:
    void SetUp() override;

private:
    std::vector<PlayerPetBattleInfo> dummys_;
};

}  // namespace UIs
