#pragma once

#include <functional>

#include "ui/hud/guide/GuideStep.h"

namespace UIs {

// The steps of the skill popup: a skill row, the panel's button, then the slot bar or the
// growth or awakening popup.
class UI_Guide_Skill : public GuideStep {
public:
    enum class Action { EquipSlot1, EquipSlot2, Growth, Awakening };

    void Open() override;

    // The sibling index of the last owned skill that no preset holds, counting rows in chain
    // order; the first row when every owned skill is equipped.
    static int GetIdxOfUneuipped();

protected:
    explicit UI_Guide_Skill(Action action) : action_(action) {}
    void Place(const ContextPtr& context) override;

private:
    bool Equips() const { return action_ == Action::EquipSlot1 || action_ == Action::EquipSlot2; }
    bool PanelAllows(const Screen& panel) const;
    std::string_view PanelButton() const;
    void PointAtRow(Screen& skills);
    // The growth (skill growth popup) or awakening step's own popup.
    void PlaceOnActionPopup(const ContextPtr& context);

    Action action_;
};

// The steps of the summon popup: the first buy button of one card.
class UI_Guide_Summon : public GuideStep {
public:
    void Open() override;
    void Next(UIBases::UI_Base* popup) override;

protected:
    // Card position: 0 weapons, 1 accessories, 2 skills.
    explicit UI_Guide_Summon(int card) : card_(card) {}
    void Place(const ContextPtr& context) override;

private:
    int card_;
};

// The steps of one HUD control, shown only while no popup is open.
class UI_Guide_Hud : public UI_Guide {
public:
    using Target = engine::ui::RectTransform* (*)();

    void Open() override;
    void Next(UIBases::UI_Base* popup) override;

protected:
    explicit UI_Guide_Hud(Target target) : target_(target) {}

private:
    Target target_;
};

namespace guide {
engine::ui::RectTransform* AdBuff();
engine::ui::RectTransform* FirstSkillSlot();
engine::ui::RectTransform* AutoSkillSwitch();
// Only while the button shows.
engine::ui::RectTransform* NextStageButton();
}  // namespace guide

using UI_Guide_2 = GuideStepOf<UI_Guide_Skill, UI_Guide_Skill::Action::EquipSlot1>;
using UI_Guide_37 = GuideStepOf<UI_Guide_Skill, UI_Guide_Skill::Action::EquipSlot2>;
using UI_Guide_15 = GuideStepOf<UI_Guide_Skill, UI_Guide_Skill::Action::Growth>;
using UI_Guide_16 = GuideStepOf<UI_Guide_Skill, UI_Guide_Skill::Action::Awakening>;
using UI_Guide_1 = GuideStepOf<UI_Guide_Summon, 2>;
using UI_Guide_3 = GuideStepOf<UI_Guide_Summon, 0>;
using UI_Guide_7 = GuideStepOf<UI_Guide_Summon, 1>;
using UI_Guide_22 = GuideStepOf<UI_Guide_Hud, &guide::AdBuff>;
using UI_Guide_32 = GuideStepOf<UI_Guide_Hud, &guide::FirstSkillSlot>;
using UI_Guide_33 = GuideStepOf<UI_Guide_Hud, &guide::AutoSkillSwitch>;
using UI_Guide_36 = GuideStepOf<UI_Guide_Hud, &guide::NextStageButton>;

}  // namespace UIs
