#pragma once

#include "engine/template/ScreenCatalog.h"
#include "ui/hero/inventory/EquipGrowthPopup.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The growth of a weapon or accessory: its equip and owned effects now and after the next level.
class UI_EquipGrowth : public EquipGrowthPopup<UI_EquipGrowth> {
public:
    GuideScreen GuideKind() const override { return GuideScreen::EquipGrowth; }
    IDLE_BIND_ENUM(Texts, T_Name, T_Level, T_Grade, T_EquipStat, T_GrowthCost, T_Growth, T_OwnStat)
    IDLE_BIND_ENUM(GameObjects, B_Prev, B_Next, GrowthCost, EffectPosition)
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Equipment, IMG_GrowthIcon, B_Growth)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    // The popup's own parts of a Set and of a level change.
    void WhenItemSet() {}
    void SetEffectLines(bool atCap);
};

}  // namespace UIs
