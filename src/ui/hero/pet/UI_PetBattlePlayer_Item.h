#pragma once

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hero/pet/PlayerPetBattleInfo.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// A participant's row in the arena: rank and medal, picture, name, title, power and score. Rows of
// the opponent list also offer the opponent's details.
class UI_PetBattlePlayer_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(GameObjects, B_Battle)
    IDLE_BIND_ENUM(Texts, T_Rank, T_Title, T_Name, T_Power, T_Score)
    IDLE_BIND_ENUM(Images, IMG_MemberProfile, IMG_Rank)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    // Ranking rows (isRank) have no battle button.
    void Set(const PlayerPetBattleInfo& info, bool isRank);
    const PlayerPetBattleInfo& Info() const { return info_; }

private:
    PlayerPetBattleInfo info_;
};

}  // namespace UIs
