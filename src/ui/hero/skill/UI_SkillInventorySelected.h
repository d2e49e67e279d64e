#pragma once

#include <cstdint>
#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "data/Enums.h"
#include "data/UIField.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/BindEnum.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hero/GuideCheck.h"
#include "ui/hero/inventory/IUI_InventorySelected.h"
#include "ui/hud/guide/GuideScreens.h"

namespace Data {
class DbSkill;
class DbUserSkill;
}  // namespace Data

namespace UIs {

class UI_EquipSkill;
class UI_Star;

// The skill popup's panel of the shown skill: its picture, grade, level, copies and effect, the
// previous and next skill of its chain, and the equip, growth and awakening buttons. It also
// holds the preset the popup shows and edits.
class UI_SkillInventorySelected : public UIBases::UI_Base,
                                  public IUI_InventorySelected,
                                  public IGuideScreen,
                                  public IGuideItemPanel {
public:
    static constexpr int kCoolTimeText = 210018;
    static constexpr int kRemoveText = 210085;
    static constexpr int kEquipText = 210086;
    // Equipping and removing skills only on the stage ladder.
    static constexpr int kStageOnlyToast = 200028;
    static constexpr const char* kStarName = "G_AwakeningStar";

    IDLE_BIND_ENUM(Texts, T_Name, T_EquipEffect, T_AwakeningLevel, T_Grade, T_Level, T_Count, T_Equip, T_CoolTime)
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Equipment, B_Equip, B_Growth, B_Awakening)
    IDLE_BIND_ENUM(Objects, IMG_DontHave, B_LeftMove, B_RightMove, B_Equip, B_Growth, B_Awakening)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::GameObject, Objects>>;
    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    Data::UIField<int>& NowSelected() override { return nowSelected_; }
    // Shows the skill of that id (the kind is always Skill).
    void Set(Data::EquipmentType type, int id) override;
    Data::UIField<int>* GetPresetIdx() override { return &preset_; }
    // The preset (0 to 4) the popup shows and edits.
    Data::UIField<int>& Preset() { return preset_; }
    void SetEquipSkillUI(UI_EquipSkill& equipUI);
    // A growth or awakening popup opened from here closed: the buttons' looks again.
    void WhenPopupClosed();
    virtual void OnLanguageChanged();

    // Read by the guide.
    bool IsWeapon() const override { return false; }
    bool CanMerge() const override { return false; }
    bool CanGrowth() const override;
    bool CanAwakening() const override;

    void PrevEquipment();
    void NextEquipment();
    void TryEquip();
    void TryGrowth();
    void TryAwakening();

    // Flipped whenever the previous or next button changes the skill; the guide listens.
    Data::UIField<bool>& Check() { return check_.Field(); }
    GuideScreen GuideKind() const override { return GuideScreen::SkillInventorySelected; }
    Data::UIField<bool>* CheckField() override { return &Check(); }

private:
    void WatchSkill();
    void WhenEquipmentChanged();
    void WhenEquipChanged();
    void WhenChangeButtons();
    bool IsOwned() const;
    void MoveTo(std::int32_t id);
    template <class Popup>
    void OpenPopup();
    void SetText(Texts member, const std::string& text) const;
    void Show(Objects member, bool active) const;

    std::unique_ptr<Utils::EventsManager> equipmentEventsManager_;
    std::unique_ptr<Utils::EventsManager> equipEventsManager_;
    engine::Handle<UI_EquipSkill> equipUI_;
    const Data::DbSkill* meta_ = nullptr;
    Data::DbUserSkill* equipment_ = nullptr;
    engine::Handle<UI_Star> starUI_;
    GuideCheck check_;
    Data::UIField<int> nowSelected_{-1};
    Data::UIField<int> preset_{0};
    engine::Subscription languageWatch_;
};

}  // namespace UIs
