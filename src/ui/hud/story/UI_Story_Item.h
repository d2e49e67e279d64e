#pragma once

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class IDbScript;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One chat bubble of the story popup's chat column.
class UI_Story_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Texts, T_Name, T_Script)
    IDLE_BIND_ENUM(Images, IMG_Character)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    // Binds its children and hides itself.
    bool Init() override;
    // The speaker and the line, coloured by who speaks; the bubble moves to the bottom of the
    // column and shows.
    void Set(const Data::IDbScript& line, bool isCrow, bool isRandom);
};

}  // namespace UIs
