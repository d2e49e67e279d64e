#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hero/GuideCheck.h"
#include "ui/hud/guide/GuideScreens.h"

namespace Data {
class IDbUserEquipment;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_Star;

// The awakening of any item kind: every awakening level with its effect and the growth cap it
// opens, the levels reached, the cost in awakening stones and copies, and the awakening itself,
// which the awakening toast then presents.
class UI_EquipAwakening : public UIBases::UI_Popup, public IGuideScreen, public IGuideItemPopup {
public:
    GuideScreen GuideKind() const override { return GuideScreen::EquipAwakening; }
    Data::UIField<bool>* CheckField() override { return &Check(); }
    IDLE_BIND_ENUM(Texts, T_Name, T_Level, T_Grade, T_AwakeningCost, T_AwakeningBtn, T_EquipmentCount,
                   T_AwakeningEffect, T_Awakening1, T_Awakening2, T_Awakening3, T_Awakening4, T_Awakening5,
                   T_Awakening6, T_Awakening7)
    IDLE_BIND_ENUM(GameObjects, B_Prev, B_Next, IMG_Awakening1, IMG_Awakening2, IMG_Awakening3, IMG_Awakening4,
                   IMG_Awakening5, IMG_Awakening6, IMG_Awakening7, AwakeningCost, EffectPosition)
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Equipment, B_Awakening, IMG_Awakening1, IMG_Awakening2, IMG_Awakening3,
                   IMG_Awakening4, IMG_Awakening5, IMG_Awakening6, IMG_Awakening7, IMG_AwakeningLockIcon1,
                   IMG_AwakeningLockIcon2, IMG_AwakeningLockIcon3, IMG_AwakeningLockIcon4, IMG_AwakeningLockIcon5,
                   IMG_AwakeningLockIcon6, IMG_AwakeningLockIcon7)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static constexpr int kLevels = 7;
    static constexpr int kAwakenText = 210062;
    static constexpr int kAtMaxText = 210072;
    static constexpr int kLevelRowText = 210080;
    static constexpr int kPetEffectsText = 210402;
    static constexpr int kEffectsText = 210403;
    static constexpr const char* kShortColor = "<color=#FF3737>";
    static constexpr const char* kStar = "Panel/G_AwakeningStar";
    static constexpr const char* kDimmed = "IMG_Dimmed";

    static engine::ScreenDecl Declaration();

    // Runs when the popup closes; the opener sets it, or leaves it empty.
    std::function<void()> closedPopup;

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {
        if (closedPopup) closedPopup();
    }
    void OnEnable() override;
    void OnDisable() override;

    void Set(Data::EquipmentType type, Data::IDbUserEquipment& equipment);
    // Not at the highest level, and the stones and copies of the next one are held.
    bool AwakeningCondition() const;
    void Awakening();

    Data::EquipmentType EquipmentType() const override { return equipmentType_; }
    Data::IDbUserEquipment* Equipment() const { return equipment_; }
    Data::UIField<bool>& Check() { return check_.Field(); }

private:
    void MoveTo(Data::IDbUserEquipment* equipment);
    void AwakeningInfoSet();
    void WhenCurrencyChanged();
    void WhenEquipmentCountChanged();
    // The effect of awakening level `level`, its value optionally in colour.
    std::string LevelEffect(int level, bool withColor) const;
    engine::ui::Text* TextOf(Texts text) const { return Get<engine::ui::Text>(text); }
    engine::ui::Image* ImageOf(Images image) const { return Get<engine::ui::Image>(image); }
    engine::GameObject* ObjectOf(GameObjects go) const { return Get<engine::GameObject>(go); }

    std::unique_ptr<Utils::EventsManager> equipmentEventsManager_;
    GuideCheck check_;
    UI_Star* starUI_ = nullptr;
    Data::EquipmentType equipmentType_ = Data::EquipmentType::Weapon;
    Data::IDbUserEquipment* equipment_ = nullptr;
};

}  // namespace UIs
