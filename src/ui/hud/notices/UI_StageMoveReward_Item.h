#pragma once

#include <string_view>

#include "core/DefineTypes.h"
#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// An item that can drop on a stage, in its grade's frame with the grade's name.
class UI_StageMoveReward_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Texts, T_Grade)
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Reward)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void Set(std::string_view resource, Data::GradeType grade);
};

}  // namespace UIs
