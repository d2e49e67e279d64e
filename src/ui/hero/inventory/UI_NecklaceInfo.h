#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/UI_Base.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// One line of the necklace summary: a stat's name and its shown value.
class UI_NecklaceInfo_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Texts, T_StatName, T_Stat)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();
    // The stored value times the stat's multiplier, to four decimals with halves to even: plain
    // below 1000, else its whole part with unit suffixes; a percent stat adds "%".
    static std::string ValueText(Data::StatType type, std::int64_t value);

    bool Init() override;
    void Set(Data::StatType type, std::int64_t value);
};

// The sum of the equip stats of the worn necklaces, or of the own stats of the owned ones,
// largest shown value first.
class UI_NecklaceInfo : public UIBases::UI_Popup {
public:
    static constexpr int kEquipTitle = 210063;
    static constexpr int kOwnTitle = 210064;
    static constexpr int kNoEquipText = 210400;
    static constexpr int kNoOwnText = 210401;
    static constexpr const char* kDimmed = "IMG_Dimmed";

    IDLE_BIND_ENUM(Texts, T_Title, T_Empty)
    IDLE_BIND_ENUM(GameObjects, V_NecklaceInfo)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    void Set(bool isEquipStat);

    const std::vector<engine::Handle<UI_NecklaceInfo_Item>>& items() const { return items_; }

private:
    std::vector<engine::Handle<UI_NecklaceInfo_Item>> items_;
};

}  // namespace UIs
