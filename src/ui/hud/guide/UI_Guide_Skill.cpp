/*
 * Moves the guide pointer through the skill popup, the summon popup and single HUD controls. Each
 * Open switches the indicator on and first asks whether a popup is open: the skill and summon
 * steps point at their HUD button when none is and otherwise hand their popup to Next, while a HUD
 * step closes as soon as one is. Place then looks at the screen in its context and picks the
 * control to point at. For the skill steps the action fixed at construction decides which row,
 * panel button and follow-up popup count, and a screen that does not fit the step closes it or
 * leaves the pointer alone.
 */
#include "ui/hud/guide/UI_Guide_Skill.h"

#include <cmath>

#include "core/Define.h"
#include "data/DbSkill.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "rules/EquipController.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/hud/main/UI_MainSkill.h"
#include "ui/hud/main/UI_MainStage.h"
#include "userdata/DbUserSkill.h"

namespace UIs {
namespace {

// Colours count as equal when the squared differences of their channels sum below 1e-10.
bool SameColour(engine::Color x, engine::Color y) {
    const float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    // Alpha counts like the other channels. One channel that is off by 1/255 already adds about
    // 0.000015, far above the limit, so only rounding noise passes as equal.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

int UI_Guide_Skill::GetIdxOfUneuipped() {
    // The walk runs backwards from the chain's tail, the row with NextId -1, so n starts at the
    // last sibling index and drops by one per PrevId step. Skills not owned are passed over but
    // still lower n, which keeps it in line with the rows. With five skills, the last two equipped
    // and the third owned and free, n goes 4, 3, 2 and 2 is returned. The n >= 0 test also ends
    // the loop if the links run on for longer than the table has rows.
    int n = Data::DbSkill::Count() - 1;
    const Data::DbSkill* skill = Data::DbSkill::Get([](const Data::DbSkill& row) { return row.NextId == -1; });
    // The walk stops at the chain's start: past it every owned skill is equipped.
    while (skill && n >= 0) {
        const Data::DbUserSkill* owned = Data::DbUserSkill::Get(skill->Id);
        if (owned && owned->Have.Value() && !Controller::EquipController::I().IsEquipped(*owned)) return n;
        skill = skill->PrevId == -1 ? nullptr : Data::DbSkill::Get(skill->PrevId);
        --n;
    }
    // Row 0 is also the answer when no skill is owned or no row ends the chain.
    return 0;
}

// The HUD button is pointed at only with no popup open. Otherwise the popups that could cover this
// step are dealt with first, and only then is the skill popup looked up.
void UI_Guide_Skill::Open() {
    ActiveIndicator(true);
    if (!guide::AnyPopupOpen()) {
        SetOnHud(guide::HudControl<UI_MainBottom>("B_Skill"));
        return;
    }
    // These steps follow no list's Check from here.
    const std::vector<GuideScreen> covering = action_ == Action::Growth      ? std::vector{GuideScreen::EquipAwakening}
                                              : action_ == Action::Awakening ? std::vector{GuideScreen::EquipGrowth}
                                                                             : std::vector{GuideScreen::EquipAwakening,
                                                                                           GuideScreen::EquipGrowth};
    // A growth step lists only the awakening popup and an awakening step only the growth popup,
    // since each needs the other one for itself; the equip steps list both. A true result ends
    // Open before the skill popup is considered.
    if (SetDisableAny(covering, std::nullopt)) return;
    if (Screen* skills = guide::OpenPopup(GuideScreen::SkillInventory)) {
        Next(skills);
    } else {
        Close();
    }
}

// Tells whether the pointer may go to the panel's button for this action. Growth and awakening ask
// the panel itself, while both equip actions leave the switch and are judged by the look of
// B_Equip. The reference cast throws std::bad_cast for a screen that is no item panel, so call it
// only with the selected-skill panel.
bool UI_Guide_Skill::PanelAllows(const Screen& panel) const {
    const auto& item = dynamic_cast<const IGuideItemPanel&>(panel);
    switch (action_) {
        case Action::Growth: return item.CanGrowth();
        case Action::Awakening: return item.CanAwakening();
        case Action::EquipSlot1:
        case Action::EquipSlot2: break;
    }
    const auto* equip = panel.Get<engine::ui::Image>("B_Equip");
    if (!equip || guide::IsGreyed(panel, "B_Equip")) return false;
    // Slot 2: only a skill the shown preset does not hold yet.
    return action_ == Action::EquipSlot1 || SameColour(equip->color, Define::Color49FFE9);
}

// The same name is looked up on the detail panel and on the growth or awakening popup, so both
// screens have to use it for their button.
std::string_view UI_Guide_Skill::PanelButton() const {
    switch (action_) {
        case Action::Growth: return "B_Growth";
        case Action::Awakening: return "B_Awakening";
        default: return "B_Equip";
    }
}

void UI_Guide_Skill::Place(const ContextPtr& context) {
    Screen& screen = *context->screen;
    const std::optional<GuideScreen> kind = guide::KindOf(&screen);
    // A screen of no known kind ends the step, as does a known kind that has no case below.
    if (!kind) {
        Close();
        return;
    }
    switch (*kind) {
        case GuideScreen::SkillInventory:
            // A detail panel that is already showing takes precedence over the rows, so the step
            // goes on from it instead of asking for another touch on the list.
            if (Screen* panel = dynamic_cast<IGuideList&>(screen).ShownDetail()) {
                Next(panel);
            } else {
                PointAtRow(screen);
            }
            return;
        case GuideScreen::SkillInventorySelected:
            Listen(context);
            // When the panel refuses the action, for example a growth step on a skill whose
            // CanGrowth is false, the pointer goes back to a row of the list so that the player
            // can choose again.
            if (PanelAllows(screen)) {
                Indicate(screen, PanelButton(), true);
            } else if (Screen* skills = SwitchTo(context, GuideScreen::SkillInventory)) {
                PointAtRow(*skills);
            }
            return;
        case GuideScreen::EquipSkill:
            if (!Equips()) return;  // hidden under the growth and awakening steps
            // The slots are worth pointing at only while the bar waits for a choice. Before that
            // the step leads back to the skill popup, where the skill has to be picked first.
            if (dynamic_cast<const IGuideSlotBar&>(screen).IsChoosingSlot()) {
                Indicate(screen, action_ == Action::EquipSlot1 ? "ActiveSkill1" : "ActiveSkill2", true);
            } else {
                Next(guide::OpenPopup(GuideScreen::SkillInventory));
            }
            return;
        case GuideScreen::EquipGrowthSP:
            if (action_ == Action::Growth) PlaceOnActionPopup(context);
            else Close();
            return;
        case GuideScreen::EquipAwakening:
            if (action_ == Action::Awakening) PlaceOnActionPopup(context);
            // The awakening popup hides the pointer on the other skill steps.
            return;
        case GuideScreen::EquipGrowth: return;
        default: Close(); return;
    }
}

// The popup can be showing another type of equipment than a skill, and then the step closes. On a
// skill, a greyed button moves the pointer to B_Close, so the player is led out rather than held
// at a button that is greyed.
void UI_Guide_Skill::PlaceOnActionPopup(const ContextPtr& context) {
    Screen& screen = *context->screen;
    if (dynamic_cast<const IGuideItemPopup&>(screen).EquipmentType() != Data::EquipmentType::Skill) {
        Close();
        return;
    }
    Listen(context);
    const std::string_view button = PanelButton();
    if (guide::IsGreyed(screen, button)) {
        Indicate(screen, "B_Close", true);
    } else {
        Indicate(screen, button, true, Hand::X78Y59);
    }
}

void UI_Guide_Skill::PointAtRow(Screen& skills) {
    // Only the slot 2 step searches for a free skill, because its panel check turns down one that
    // is already held; the other actions take the first row.
    Indicate(skills, "UI_Inventory_Item", false, Hand::X0Y68, action_ == Action::EquipSlot2 ? GetIdxOfUneuipped() : 0);
    dynamic_cast<IGuideList&>(skills).MoveToTop(true);
}

void UI_Guide_Summon::Open() {
    ActiveIndicator(true);
    if (!guide::AnyPopupOpen()) {
        SetOnHud(guide::HudControl<UI_MainBottom>("B_Summon"));
    } else if (Screen* summon = guide::OpenPopup(GuideScreen::Summon)) {
        Next(summon);
    } else {
        Close();
    }
}

void UI_Guide_Summon::Next(UIBases::UI_Base* popup) {
    // Any popup other than the summon popup ends the step.
    if (guide::KindOf(popup) == GuideScreen::Summon) {
        PlaceLater(popup);
    } else {
        Close();
    }
}

void UI_Guide_Summon::Place(const ContextPtr& context) {
    // The card is found by a name built from its position, so card_ 2 looks for UI_Summon_Item_2.
    // Without a buy button under it no pointer is set.
    auto* card = context->screen->Get<engine::GameObject>("UI_Summon_Item_" + std::to_string(card_));
    if (engine::ui::RectTransform* buy = guide::DirectChild(card, "B_Summon1")) Set(*buy, false, false, Hand::X0Y68);
}

void UI_Guide_Hud::Open() {
    ActiveIndicator(true);
    if (guide::AnyPopupOpen()) {
        Close();
    } else {
        // The target function runs at every Open, so the control is looked up afresh and no
        // pointer to it is kept between openings.
        SetOnHud(target_());
    }
}

// Whatever popup arrives, the step is over, because it has nothing to point at outside the HUD.
void UI_Guide_Hud::Next(UIBases::UI_Base*) {
    ActiveIndicator(false);
    Close();
}

namespace guide {

engine::ui::RectTransform* AdBuff() { return HudControl<UI_MainLeft>("UI_AdBuff"); }

engine::ui::RectTransform* FirstSkillSlot() { return HudControl<UI_MainSkill>("ActiveSkill1"); }

engine::ui::RectTransform* AutoSkillSwitch() { return HudControl<UI_MainRight>("B_AutoSkillOnOff"); }

// Descends by direct children through SafeArea and StageClear to B_Next, and a missing level gives
// null.
engine::ui::RectTransform* NextStageButton() {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    UI_MainStage* stage = ui ? ui->GetSceneUI<UI_MainStage>() : nullptr;
    if (!stage) return nullptr;
    engine::ui::RectTransform* safeArea = DirectChild(&stage->gameObject(), "SafeArea");
    engine::ui::RectTransform* clear = safeArea ? DirectChild(&safeArea->gameObject(), "StageClear") : nullptr;
    engine::ui::RectTransform* next = clear ? DirectChild(&clear->gameObject(), "B_Next") : nullptr;
    // activeInHierarchy also takes the parents into account, so a button that is itself active
    // under a hidden StageClear still gives null.
    return next && next->gameObject().activeInHierarchy() ? next : nullptr;
}

}  // namespace guide
}  // namespace UIs
