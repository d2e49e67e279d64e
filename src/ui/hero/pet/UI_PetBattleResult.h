#pragma once

#include <vector>

#include "data/DbReward.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hero/pet/UI_PetPanel.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_PetBattleReward_Item;

// The outcome of an arena battle: its title, the score change and the rewards, granted when shown.
class UI_PetBattleResult : public UI_PetPanel {
public:
    static constexpr int kOrderAbove = 5;
    static constexpr const char* kObjectPath = "UI_BattleResult";
    static constexpr int kWinText = 210032;
    static constexpr int kLossText = 210025;
    static constexpr int kWinScore = 500;
    static constexpr int kLossScore = -250;

    IDLE_BIND_ENUM(GameObjects, B_Enter, IMG_Cover, IMG_ScoreUp, IMG_ScoreDown)
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Pet)
    IDLE_BIND_ENUM(Texts, T_Score, T_Title)
    IDLE_BIND_ENUM(Rewards, UI_Currency_Item_0, UI_Currency_Item_1, UI_Currency_Item_2, UI_Currency_Item_3)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<UI_PetBattleReward_Item, Rewards>>;

    static engine::ScreenDecl Declaration();
    // Gold, dia, books and pet growth stones, in the order the rows show them.
    static std::vector<Data::DbReward> RewardsOf(bool isWin);

    UI_PetBattleResult() : UI_PetPanel(kOrderAbove) {}

    // Shows the outcome, grants its rewards and moves the arena score.
    void Set(bool isWin);

protected:
    void SetUp() override;
};

}  // namespace UIs
