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

// A weapon or accessory picked for the wisdom growth with the copies picked; a tap gives one
// copy back.
class UI_WisdomUse_Item : public UIBases::UI_Base {
public:
    using Deselected = std::function<void(const Data::IDbEquipment&)>;

    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Equipment)
    IDLE_BIND_ENUM(Texts, T_Grade, T_Count)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;

    void Set(const Data::IDbEquipment& item, std::int32_t count, Deselected onDeselect);
    void Add(std::int32_t count);
    void Deselect();
    std::int32_t GetCount() const { return count_; }
    const Data::IDbEquipment* Item() const { return equipment_; }

private:
    void Refresh();

    Deselected onDeselect_;
    const Data::IDbEquipment* equipment_ = nullptr;
    std::int32_t count_ = 0;
};

}  // namespace UIs
