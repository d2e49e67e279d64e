#pragma once

#include <cstdint>

#include "core/UI_Base.h"
#include "data/Enums.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class IDbEquipment;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_Star;

// One equipment cell of the player card: the item's picture, grade frame, level, grade name and
// awakening stars, or the empty cell.
class UI_PlayerInfoEquip_Item : public UIBases::UI_Base {
public:
    static constexpr const char* kStars = "G_AwakeningStar";

    IDLE_BIND_ENUM(Texts, T_Level, T_Grade)
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Equipment)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;

    void SetNull();
    // The player's own item: its owned row gives the level and the stars.
    void SetInfo(Data::EquipmentType type, std::int32_t id);
    // An item of another player's record; an id the item table does not know shows the empty cell.
    void SetInfo(Data::EquipmentType type, std::int32_t id, std::int32_t level, std::int32_t awaken);
    void SetInfo(const Data::IDbEquipment& equipment, std::int32_t level, std::int32_t awaken);

private:
    engine::Handle<UI_Star> starUI_;
};

}  // namespace UIs
