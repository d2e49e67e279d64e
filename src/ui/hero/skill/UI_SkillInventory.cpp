/*
 * Builds the skill popup out of a grid of skill cells, a detail panel and the equip bar. Init
 * creates the three and links them: cells report to the panel, and panel and bar know each other.
 * The panel's NowSelected value is the shared state that tells which skill is on show. Closing the
 * popup also closes the inner popup state of the bottom menu and clears the skill badges.
 */
#include "ui/hero/skill/UI_SkillInventory.h"

#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbSkill.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "rules/BadgeController.h"
#include "ui/hero/inventory/UI_Inventory_Item.h"
#include "ui/hero/skill/UI_EquipSkill.h"
#include "ui/hero/skill/UI_SkillInventorySelected.h"
#include "ui/hud/main/OnClick.h"
#include "ui/hud/main/UI_MainBottom.h"

namespace UIs {

engine::ScreenDecl UI_SkillInventory::Declaration() {
    return UIBases::DeclareScreen<UI_SkillInventory>(Managers::Base::UIManager::kPopupFolder);
}

bool UI_SkillInventory::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    OnClick(
        Get<engine::GameObject>(Objects::IMG_Dimmed), [this] { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    skillParent_ = engine::Handle<engine::GameObject>(Get<engine::GameObject>(Objects::G_SkillParent));
    // The panel handle is filled before the bar is fetched, because the bar's own Init asks this
    // popup for its panel.
    selected_ = engine::Handle<UI_SkillInventorySelected>(
        Get<engine::GameObject>(Objects::UI_SkillSelected)->GetOrAddComponent<UI_SkillInventorySelected>());
    equipUI_ = engine::Handle<UI_EquipSkill>(
        Get<engine::GameObject>(Objects::UI_EquipSkill)->GetOrAddComponent<UI_EquipSkill>());
    // One above the popup's canvas: with the popup at order 10 the bar draws at 11, and its edit
    // mode climbs from there.
    equipUI_->SetOrder(gameObject().GetOrAddComponent<engine::ui::Canvas>()->sortingOrder() + 1);
    selected_->SetEquipSkillUI(*equipUI_);
    MakeCells();
    // Comes after the cells and the bar are in place, so the first skill is chosen with the whole
    // popup built.
    selected_->Set(Data::EquipmentType::Skill, kFirstShown);
    return true;
}

// One cell per skill, in table order.
void UI_SkillInventory::MakeCells() {
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    Data::DbSkill::ForEach([&](const Data::DbSkill& row) {
        // Needs selected_ and skillParent_ from Init. A cell that could not be made is skipped and
        // the rest are still built.
        if (auto* cell = ui.MakeSubItem<UI_Inventory_Item>(skillParent_.Get())) cell->SetInfo(row, *selected_);
    });
}

void UI_SkillInventory::OnDisable() {
    check_.DropListeners();
    UI_Popup::OnDisable();
}

void UI_SkillInventory::SetOrder(int order) {
    if (equipUI_) equipUI_->SetOrder(order);
}

UIBases::UI_Base* UI_SkillInventory::ShownDetail() const {
    // A selected value of -1 means no skill is on show, so the answer is null, as it is when the
    // panel is missing.
    return selected_ && selected_->NowSelected().Value() != -1 ? selected_.Get() : nullptr;
}

void UI_SkillInventory::MoveToTop() {
    if (!skillParent_) return;
    // Taken by reference, so setting y moves the grid itself; x and z keep their values.
    engine::Vector3& at = skillParent_->transform().localPosition;
    at.y = 0;
}

void UI_SkillInventory::WhenPopupClosed() {
    if (auto* bottom = Managers::Manager::UI()->GetSceneUI<UI_MainBottom>()) bottom->CloseInnerPopup();
    // Closing the popup counts as having seen every skill.
    Controller::BadgeController::I().CheckAllSkills();
}

}  // namespace UIs
