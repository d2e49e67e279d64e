#pragma once

#include <cstdint>

#include "core/UI_Base.h"
#include "data/DbReward.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One reward: a currency's icon with its count, or an item or costume in its grade frame with
// the grade's name.
class UI_Normal_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Objects, IMG_Grade, IMG_Reward, IMG_EquipmentReward, T_Grade)
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Reward, IMG_EquipmentReward)
    IDLE_BIND_ENUM(Texts, T_ItemCount, T_Grade)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void Set(const Data::DbReward& reward);
    void Set(Data::CurrencyType currency, std::int64_t count, std::int32_t id);

private:
    void ShowGrade(Data::GradeType grade);
    void SetShown(Objects object, bool shown) const;
};

}  // namespace UIs
