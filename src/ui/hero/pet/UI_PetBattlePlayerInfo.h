/*
 * Holds one opponent at a time: Set replaces it and repaints the panel, and the battle button
 * fights whichever one is held at the press.
 */
#pragma once

#include <array>
#include <string>

#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hero/pet/PlayerPetBattleInfo.h"
#include "ui/hero/pet/UI_PetPanel.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_Star;

// An opponent's details in the arena: who it is, its power and its four pets, with the button that
// fights it.
class UI_PetBattlePlayerInfo : public UI_PetPanel {
public:
    static constexpr int kOrderAbove = 3;
    static constexpr const char* kObjectPath = "UI_BattlePlayerInfo";

    // The numbered names must stay consecutive and in slot order, because Set reaches them by
    // adding the slot to the _0 name.
    IDLE_BIND_ENUM(Images, IMG_Pet_0, IMG_Pet_1, IMG_Pet_2, IMG_Pet_3, IMG_Grade_0, IMG_Grade_1, IMG_Grade_2,
                   IMG_Grade_3, IMG_Rank, IMG_MemberProfile)
    IDLE_BIND_ENUM(Texts, T_Grade_0, T_Grade_1, T_Grade_2, T_Grade_3, T_Level_0, T_Level_1, T_Level_2, T_Level_3,
                   T_Rank, T_Title, T_Name, T_Power)
    IDLE_BIND_ENUM(GameObjects, UI_Pet_Item0, UI_Pet_Item1, UI_Pet_Item2, UI_Pet_Item3, B_Close, B_Battle, IMG_Cover)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();
    // Takes slots from 0 to kPetSlots - 1.
    static std::string StarPath(int slot);

    UI_PetBattlePlayerInfo() : UI_PetPanel(kOrderAbove) {}

    void Set(const PlayerPetBattleInfo& enemy);

protected:
    void SetUp() override;

private:
    // A copy, so it doesn't depend on the list row it came from.
    PlayerPetBattleInfo enemyInfo_;
    // Filled in SetUp, indexed by pet slot and read by each Set.
    std::array<engine::Handle<UI_Star>, PlayerPetBattleInfo::kPetSlots> stars_{};
};

}  // namespace UIs
