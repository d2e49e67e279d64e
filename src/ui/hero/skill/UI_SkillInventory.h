#pragma once

#include "core/UI_Popup.h"
#include "data/UIField.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/BindEnum.h"
#include "ui/hero/GuideCheck.h"
#include "ui/hud/guide/GuideScreens.h"

namespace UIs {

class UI_EquipSkill;
class UI_SkillInventorySelected;

// The skill popup of the bottom menu: a cell for every skill, the panel of the shown skill and
// the bar of the preset being edited. It is made anew at every opening, on skill 3 and preset 1.
class UI_SkillInventory : public UIBases::UI_Popup, public IGuideScreen, public IGuideList {
public:
    GuideScreen GuideKind() const override { return GuideScreen::SkillInventory; }
    UIBases::UI_Base* ShownDetail() const override;
    // The skill the popup opens on.
    static constexpr int kFirstShown = 3;

    IDLE_BIND_ENUM(Objects, IMG_Dimmed, G_SkillParent, UI_SkillSelected, UI_EquipSkill)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>>;
    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnDisable() override;
    bool NeedRaycast() override { return true; }
    // Puts the bottom menu to rest and clears every skill's red dot.
    void WhenPopupClosed() override;

    // The equip bar's order; the bottom menu gives the popup's own + 1.
    void SetOrder(int order);
    // Scrolls the skill list back to its top.
    void MoveToTop();
    // The popup has one list.
    void MoveToTop(bool) override { MoveToTop(); }

    UI_SkillInventorySelected* Selected() const { return selected_.Get(); }
    UI_EquipSkill* EquipUI() const { return equipUI_.Get(); }

    // The guide listens; a closed popup lets its listeners go.
    Data::UIField<bool>& Check() { return check_.Field(); }

private:
    void MakeCells();

    engine::Handle<UI_SkillInventorySelected> selected_;
    engine::Handle<UI_EquipSkill> equipUI_;
    engine::Handle<engine::GameObject> skillParent_;
    GuideCheck check_;
};

}  // namespace UIs
