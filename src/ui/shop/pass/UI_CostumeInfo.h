#pragma once

#include "core/UI_Popup.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbCostume;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The small popup that describes one costume beside the spot that was tapped: its name, grade,
// picture and stat options. A tap anywhere on it closes it.
class UI_CostumeInfo : public UIBases::UI_Popup {
public:
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Equip)
    IDLE_BIND_ENUM(Texts, T_Name, T_Grade, T_Info)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    // Fills the popup and places its panel at a world position with that pivot; the panel shows
    // only a frame later, at its new place.
    void Set(const Data::DbCostume& costume, engine::Vector3 position, engine::Vector2 pivot);

private:
    engine::GameObject* Panel() const;
    engine::Routine ShowPanelLater(engine::Vector3 position);
};

}  // namespace UIs
