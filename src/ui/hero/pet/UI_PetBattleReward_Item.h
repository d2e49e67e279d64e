#pragma once

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbReward;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One reward line of an arena battle: the currency's icon and the amount.
class UI_PetBattleReward_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Texts, T_Count)
    IDLE_BIND_ENUM(Images, IMG_Icon)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void Set(const Data::DbReward& reward);
};

}  // namespace UIs
