#pragma once

#include <cstdint>

#include "core/UI_Base.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class IDbEquipment;
}
namespace engine::ui {
class Image;
}

namespace UIs {

class UI_Star;

// One item of a wisdom collection: its grade frame and icon, the awakening the collection asks
// as stars, and a cover while the owned item is below it.
class UI_CollectionEquip_Item : public UIBases::UI_Base {
public:
    static constexpr const char* kStars = "G_AwakeningStar";

    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Equipment)
    IDLE_BIND_ENUM(GameObjects, Disabled)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>,
                                          UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;

    void Set(const Data::IDbEquipment& item, std::int32_t condition);
    void SetCondition(std::int32_t condition);

private:
    const Data::IDbEquipment* equipment_ = nullptr;
    engine::Handle<UI_Star> starUI_;
};

}  // namespace UIs
