#pragma once

#include <string>

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One reward of the selected stage: its icon and count, the first-clear look and, on a first-clear
// reward already taken, the received mark.
class UI_DungeonStageReward_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Texts, T_Reward)
    IDLE_BIND_ENUM(Images, IMG_Reward)
    IDLE_BIND_ENUM(Objects, IMG_FirstClearBG, IMG_Received)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void Set(bool isFirst, const engine::Sprite* sprite, const std::string& count, bool isReceived);
};

}  // namespace UIs
