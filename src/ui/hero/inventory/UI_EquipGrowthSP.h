#pragma once

#include "engine/template/ScreenCatalog.h"
#include "ui/hero/inventory/EquipGrowthPopup.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The growth of a skill (its description with the attack now and next) or of a pet (its attack
// and HP bonuses).
class UI_EquipGrowthSP : public EquipGrowthPopup<UI_EquipGrowthSP> {
public:
    GuideScreen GuideKind() const override { return GuideScreen::EquipGrowthSP; }
    IDLE_BIND_ENUM(Texts, T_Name, T_Level, T_Grade, T_EquipStat1, T_EquipStat2, T_GrowthCost, T_Growth)
    IDLE_BIND_ENUM(GameObjects, B_Prev, B_Next, GrowthCost, EquipStat2, EffectPosition)
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Equipment, IMG_GrowthIcon, B_Growth)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    // The second line is a pet's alone.
    void WhenItemSet();
    void SetEffectLines(bool atCap);

private:
    bool IsPet() const { return EquipmentType() == Data::EquipmentType::Pet; }
};

}  // namespace UIs
