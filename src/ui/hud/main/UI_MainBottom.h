#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "core/UI_Scene.h"
#include "data/Enums.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
class Canvas;
}

namespace UIs {

// The HUD's bottom menu: six buttons that open the shop, inventory, character, summon, skill and
// pet popups. It draws itself above the popup it opened, so its buttons stay usable, and lays its
// close button over the open one.
class UI_MainBottom : public UIBases::UI_Scene {
public:
    IDLE_BIND_ENUM(Buttons, B_Shop, B_Inventory, B_Character, B_Summon, B_Skill, B_Pet, B_Close)
    // The red dots, each inside its button.
    IDLE_BIND_ENUM(Badges, IMG_InventoryBadge, IMG_CharacterBadge, IMG_SummonBadge, IMG_SkillBadge, IMG_PetBadge)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Buttons>, UIBases::Binds<engine::ui::Image, Badges>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }

    // As a click on the button does; the popup shown, none when it could not be.
    UIBases::UI_Popup* OpenPopup(Buttons button);
    // Back to rest: nothing open, no close button, popups and the menu at their usual orders.
    void CloseInnerPopup();
    void SetSortingOrder(int order);
    UIBases::UI_Popup* OnButtonClicked(Buttons button);

    std::optional<Buttons> curOpened() const { return curOpened_; }

private:
    void BindButton(Buttons button);
    void SetLocks();
    void SetBadges();
    void SetBadge(Badges badge, std::vector<Utils::WatchedField> updated, std::function<bool()> isOn,
                  Data::LockType lock);
    void CloseAll();

    engine::Handle<engine::ui::Canvas> canvas_;
    std::optional<Buttons> curOpened_;
};

}  // namespace UIs
