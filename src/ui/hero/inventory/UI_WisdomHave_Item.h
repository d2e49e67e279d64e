#pragma once

#include <cstdint>
#include <functional>

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class IDbEquipment;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// A feedable weapon or accessory of the wisdom growth with the copies still free to select; a
// tap moves one copy into the selection.
class UI_WisdomHave_Item : public UIBases::UI_Base {
public:
    using Selected = std::function<void(const Data::IDbEquipment&, std::int32_t)>;

    IDLE_BIND_ENUM(GameObjects, IMG_Disabled)
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Equipment)
    IDLE_BIND_ENUM(Texts, T_Grade, T_Count, T_Exp)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();
    // "EXP +" and the experience of one copy, with thousands separators.
    static std::string ExpText(std::int32_t exp);

    bool Init() override;
    void OnEnable() override;

    void Set(const Data::IDbEquipment& item, Selected whenSelected);
    // Back to every owned copy.
    void ResetCount();
    // One copy more free to select, after the selected row gave it back.
    void Return();
    void Select();
    void SelectAll();
    std::int32_t Count() const { return count_; }
    const Data::IDbEquipment* Item() const { return equipment_; }

private:
    void Refresh();

    Selected whenSelected_;
    const Data::IDbEquipment* equipment_ = nullptr;
    std::int32_t count_ = 0;
};

}  // namespace UIs
