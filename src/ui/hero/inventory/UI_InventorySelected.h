#pragma once

#include <functional>
#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "data/Enums.h"
#include "data/UIField.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hero/GuideCheck.h"
#include "ui/hero/inventory/IUI_InventorySelected.h"
#include "ui/hud/guide/GuideScreens.h"

namespace Data {
class IDbEquipment;
class IDbUserEquipment;
}  // namespace Data
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_Star;

// The detail panel of the selected weapon or accessory: picture, name, grade, levels, copies and
// effects, the arrows along its chain, and the equip, merge, growth and awakening buttons.
class UI_InventorySelected : public UIBases::UI_Base,
                             public IUI_InventorySelected,
                             public IGuideScreen,
                             public IGuideItemPanel {
public:
    GuideScreen GuideKind() const override { return GuideScreen::InventorySelected; }
    Data::UIField<bool>* CheckField() override { return &Check(); }
    IDLE_BIND_ENUM(Texts, T_Name, T_EquipEffect, T_OwnEffect, T_AwakeningLevel, T_Grade, T_Level, T_Count, T_Equip)
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Equipment, B_Equip, B_Merge, B_Growth, B_Awakening)
    IDLE_BIND_ENUM(GameObjects, IMG_DontHave, B_LeftMove, B_RightMove, B_Equip, B_Merge, B_Growth, B_Awakening)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::GameObject, GameObjects>>;

    static constexpr int kEquipText = 210059;
    static constexpr int kEquippedText = 210206;
    static constexpr int kCopiesPerMerge = 5;
    static constexpr const char* kStar = "G_AwakeningStar";

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    Data::UIField<int>& NowSelected() override { return nowSelected_; }
    // Weapons and accessories only.
    void Set(Data::EquipmentType type, int id) override;
    Data::UIField<int>* GetPresetIdx() override { return nullptr; }
    // Re-evaluates the greyed buttons after a popup opened from here closed.
    void WhenPopupClosed() { WhenChangeButtons(); }

    // What the guide reads and watches.
    bool IsWeapon() const override;
    bool CanMerge() const override;
    bool CanGrowth() const override;
    bool CanAwakening() const override;
    Data::UIField<bool>& Check() { return check_.Field(); }

    void PrevEquipment();
    void NextEquipment();
    void TryEquip();
    void TryMerge();
    void TryGrowth();
    void TryAwakening();

    void WhenEquipmentChanged();
    void WhenEquipChanged();
    void WhenChangeButtons();

    const Data::IDbUserEquipment* Equipment() const { return equipment_; }

private:
    bool Owned() const;
    bool EquipCondition() const;
    bool AwakeningCondition() const;
    void BindButtons();
    void Watch();
    void MoveTo(int id);
    // Opens the popup on the shown item; its close brings the buttons here up to date.
    template <class Popup>
    void OpenPopup();
    // What a popup opened from here runs when it closes: this panel's WhenPopupClosed, while it exists.
    std::function<void()> ClosedAction();
    std::string EffectText(Data::StatType stat, std::int32_t base, std::int32_t perLevel) const;
    engine::ui::Text* TextOf(Texts text) const { return Get<engine::ui::Text>(text); }
    engine::ui::Image* ImageOf(Images image) const { return Get<engine::ui::Image>(image); }
    engine::GameObject* ObjectOf(GameObjects go) const { return Get<engine::GameObject>(go); }

    std::unique_ptr<Utils::EventsManager> equipmentEventsManager_;
    std::unique_ptr<Utils::EventsManager> equipEventsManager_;
    const Data::IDbEquipment* meta_ = nullptr;
    Data::IDbUserEquipment* equipment_ = nullptr;
    UI_Star* starUI_ = nullptr;
    GuideCheck check_;
    Data::UIField<int> nowSelected_{-1};
};

}  // namespace UIs
