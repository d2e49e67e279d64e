#pragma once

#include "core/UI_Popup.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/guide/GuideScreens.h"

namespace Data {
class DbUserPet;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_EquipPet;
class UI_Star;

// One pet's detail over the pet popup: its stats at its growth, its awakening option, the steps to
// the previous and next pet, and the equip, growth and awakening buttons, which work on owned pets
// only.
class UI_Pet : public UIBases::UI_Popup, public IGuideScreen, public IGuidePetDetail {
public:
    GuideScreen GuideKind() const override { return GuideScreen::Pet; }
    static constexpr int kEquipText = 210222;
    static constexpr int kUnequipText = 210223;
    static constexpr int kBibleHpText = 210247;
    static constexpr int kAwakeningText = 210081;
    static constexpr int kPetDungeonToast = 200033;
    static constexpr const char* kDimmedPath = "IMG_Dimmed";
    static constexpr const char* kStarPath = "Panel/G_AwakeningStar";
    static constexpr const char* kGrowthPath = "Panel/Have/B_Growth";
    static constexpr const char* kAwakeningPath = "Panel/Have/B_Awakening";

    IDLE_BIND_ENUM(Texts, T_Name, T_Level, T_Grade, T_EquipAttack, T_EquipHp, T_Option, T_Equip, T_BibleHp,
                   T_BattleStatus)
    IDLE_BIND_ENUM(GameObjects, B_Prev, B_Next, Have)
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Equipment, B_Equip)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    void Set(Data::DbUserPet& pet);
    // Whether the pet shown is owned; the guide reads it.
    bool Have() const override;
    const Data::DbUserPet* Pet() const { return pet_; }

    void TryEquip();
    void OpenGrowthPopup();
    void OpenAwakeningPopup();

private:
    void BindButton(engine::GameObject* button, void (UI_Pet::*action)());
    // Closes the detail, then shows the popup for the pet.
    template <class Popup>
    void OpenPopup();
    void ShowStats();
    engine::ui::Text& TextOf(Texts text) const;

    Data::DbUserPet* pet_ = nullptr;
    engine::Handle<UI_Star> starUI_;
    engine::Handle<UI_EquipPet> equipPet_;
};

}  // namespace UIs
