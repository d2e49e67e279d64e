#pragma once

#include <map>
#include <vector>

#include "core/DynamicScroll.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/shop/summon/UI_SummonBonus_Item.h"

namespace Features {
class DynamicScrollRect;
}
namespace engine::ui {
class Text;
}

namespace UIs {

// What each summon level of weapons, accessories or skills pays when its reward is claimed, and
// the summon exp the level needs. It only reads.
class UI_SummonBonus : public UIBases::UI_Popup {
public:
    static constexpr const char* kRowTemplate = "Prefabs/UI/SubItem/UI_SummonBonus_Item";
    static constexpr int kTitleText = 210099;
    static constexpr float kScrollSeconds = 0.1f;

    IDLE_BIND_ENUM(Texts, T_SummonBonus)
    IDLE_BIND_ENUM(Scrolls, V_SummonBonus)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>,
                                          UIBases::Binds<Features::DynamicScrollRect, Scrolls>>;

    static engine::ScreenDecl Declaration();
    // The lines of the three kinds, from the summon-level rows after the first.
    static std::map<Data::SummonType, std::vector<SummonBonusItem>> MakeLines();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    void Set(Data::SummonType summonType);

    Data::SummonType summonType() const { return summonType_; }
    Features::DynamicScroll<SummonBonusItem, UI_SummonBonus_Item>& Bonus() { return bonus_; }

private:
    Features::DynamicScroll<SummonBonusItem, UI_SummonBonus_Item> bonus_;
    std::map<Data::SummonType, std::vector<SummonBonusItem>> bonusData_;
    Data::SummonType summonType_ = Data::SummonType::Weapon;
};

}  // namespace UIs
