#pragma once

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/world/ranking/RankingItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The player's own row under the ranking tabs: the player's nickname, level, title and picture,
// and the rank and best value on the open tab.
class UI_MyRanking_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Texts, T_Ranking, T_Level, T_Nickname, T_Title, T_Value)
    IDLE_BIND_ENUM(Objects, T_Ranking, IMG_Ranking)
    IDLE_BIND_ENUM(Images, IMG_Ranking, IMG_Profile)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    // Binds once; true on every call, so that the ranking popup can set the row before its start.
    bool Init() override;
    void OnEnable() override;

    // 0 shows no rank; 1 to 3 a medal; any other rank its number.
    void Set(int rank, RankingType type);

private:
    bool bound_ = false;
};

}  // namespace UIs
