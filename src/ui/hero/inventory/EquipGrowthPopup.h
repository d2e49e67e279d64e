#pragma once

#include <functional>
#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/Object.h"
#include "ui/hero/GuideCheck.h"
#include "ui/hud/guide/GuideScreens.h"

namespace Data {
class IDbUserEquipment;
}
namespace UIBases {
class UI_EventHandler;
}

namespace UIs {

class UI_Star;

// The growth popups' one design: the item, its level, the cost in the growth stone of its kind
// and a growth button that repeats while held. Screen gives the bindings (the same names in
// both popups) and its effect lines, SetEffectLines(atCap).
template <class Screen>
class EquipGrowthPopup : public UIBases::UI_Popup, public IGuideScreen, public IGuideItemPopup {
public:
    Data::UIField<bool>* CheckField() override { return &Check(); }
    static constexpr int kGrowthText = 210061;
    static constexpr int kAtCapText = 210207;
    static constexpr int kAwakenFirstToast = 200018;
    static constexpr const char* kStar = "Panel/G_AwakeningStar";
    static constexpr const char* kDimmed = "IMG_Dimmed";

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
    // One growth step: a tap runs it once, a held press again and again.
    void Growth();

    Data::EquipmentType EquipmentType() const override { return equipmentType_; }
    Data::IDbUserEquipment* Equipment() const { return equipment_; }
    Data::UIField<bool>& Check() { return check_.Field(); }

protected:
    // The cap of the current awakening, or the highest level: no next level to pay for.
    bool AtCap() const;
    const Data::IDbUserEquipment& Item() const { return *equipment_; }

private:
    Screen& Self() { return static_cast<Screen&>(*this); }
    const Screen& Self() const { return static_cast<const Screen&>(*this); }
    void MoveTo(Data::IDbUserEquipment* equipment);
    void LevelInfoSet();
    void WhenCurrencyChanged();
    void StopHold();

    std::unique_ptr<Utils::EventsManager> currencyEventsManager_;
    engine::Handle<UIBases::UI_EventHandler> longClickBtn_;
    GuideCheck check_;
    Data::EquipmentType equipmentType_ = Data::EquipmentType::Weapon;
    Data::IDbUserEquipment* equipment_ = nullptr;
    UI_Star* starUI_ = nullptr;
};

}  // namespace UIs
