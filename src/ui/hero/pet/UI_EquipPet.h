#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/guide/GuideScreens.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Canvas;
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_Star;

// The four active-pet slots of the pet popup. In Show mode a touch on an occupied slot opens that
// pet's detail; in Edit mode the slot touched next receives the pet waiting to be placed. Slots 2
// to 4 stay behind their feature locks until those open.
class UI_EquipPet : public UIBases::UI_Base, public IGuideScreen, public IGuideSlotBar {
public:
    GuideScreen GuideKind() const override { return GuideScreen::EquipPet; }
    enum class Mode { Edit = 0, Show = 1 };

    static constexpr int kSlotCount = 4;
    // The panel draws this far above the order it is given.
    static constexpr int kOrderAbove = 2;
    static constexpr const char* kAnimatorName = "EquipPets";
    static constexpr const char* kLockName = "IMG_Lock";

    IDLE_BIND_ENUM(GameObjects, PetSelection1, PetSelection2, PetSelection3, PetSelection4, IMG_PetCover)
    IDLE_BIND_ENUM(Images, IMG_Pet1, IMG_Pet2, IMG_Pet3, IMG_Pet4, IMG_Grade1, IMG_Grade2, IMG_Grade3, IMG_Grade4)
    IDLE_BIND_ENUM(Texts, T_Count1, T_Count2, T_Count3, T_Count4, T_Grade1, T_Grade2, T_Grade3, T_Grade4, T_Level1,
                   T_Level2, T_Level3, T_Level4)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();
    // "EquipPets/ActivePet1" to ".../ActivePet4" for slots 0 to 3, and each slot's star row.
    static std::string SlotPath(int slot) {
        return std::string(kAnimatorName) + "/ActivePet" + std::to_string(slot + 1);
    }
    static std::string StarPath(int slot) { return SlotPath(slot) + "/G_AwakeningStar" + std::to_string(slot + 1); }

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetOrder(int order);
    int GetOrder() const;
    Mode CurMode() const { return curMode_; }
    bool IsChoosingSlot() const override { return curMode_ == Mode::Edit; }

    void OpenEquipChange(std::int32_t petId);
    void CloseEquipChange();
    void SelectEquip(int idx);
    void WhenEquipChanged(bool isEquippedChanged);

private:
    void SetUpSlot(int slot);
    void BindSlot(int slot);
    void ShowSlot(int slot);
    void ShowEditMode(bool edit);
    void TellGuide();

    std::unique_ptr<Utils::EventsManager> equipEventsManager_;
    std::unique_ptr<Utils::EventsManager> petEventsManager_;
    engine::Handle<engine::Animator> animator_;
    engine::Handle<engine::ui::Canvas> canvas_;
    int parentOrder_ = 0;
    std::int32_t petId_ = -1;
    Mode curMode_ = Mode::Show;
    std::array<engine::Handle<UI_Star>, kSlotCount> stars_{};
};

}  // namespace UIs
