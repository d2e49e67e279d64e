#pragma once

#include "core/UI_Base.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// One rune of the rune popup: its icon and name, the level the current preset gives it and the
// bonus of that level.
class UI_Rune_Item : public UIBases::UI_Base {
public:
    static constexpr int kLevelText = 210041;
    static constexpr const char* kIcon = "IMG_Rune";
    static constexpr const char* kName = "T_Name";

    IDLE_BIND_ENUM(Texts, T_Level, T_Description)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;

    void Set(Data::StatType rune);
    void SetInfo();

private:
    Data::StatType rune_ = Data::StatType::None;
};

}  // namespace UIs
