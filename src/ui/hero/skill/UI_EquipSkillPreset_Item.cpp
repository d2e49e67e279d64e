/*
 * Drives one preset button of the equip bar. Set gives it an index and the popup's panel, then
 * starts two watchers, one for the preset chosen in the panel and one for the boss preset. A tap
 * on an owned preset writes the index into the panel's field, and the selection watcher follows
 * that field to recolour the button. A tap on a locked preset leads to the unlock popup or to a
 * toast, with idx_ as the key to all these checks.
 */
#include "ui/hero/skill/UI_EquipSkillPreset_Item.h"

#include <string>
#include <utility>

#include "core/Define.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "rules/SettingController.h"
#include "ui/hero/skill/UI_SkillInventorySelected.h"
#include "ui/hero/skill/UI_UnlockSKillPreset.h"
#include "ui/hud/main/OnClick.h"
#include "ui/hud/main/UI_MainSkillPreset_Item.h"
#include "ui/hud/notices/UI_Toast.h"
#include "userdata/DbUserSetting.h"

namespace UIs {

namespace {

int BossPreset() { return Controller::SettingController::Data().BossSkillPreset.Value(); }

}  // namespace

engine::ScreenDecl UI_EquipSkillPreset_Item::Declaration() {
    return UIBases::DeclareScreen<UI_EquipSkillPreset_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_EquipSkillPreset_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    btn_ = engine::Handle<engine::ui::Image>(gameObject().GetComponent<engine::ui::Image>());
    return true;
}

void UI_EquipSkillPreset_Item::Set(int idx, UI_SkillInventorySelected& selected) {
    // Set may run before anything else has bound the button's objects, so it calls Init itself
    // ahead of the lookups below.
    Init();
    idx_ = idx;
    selected_ = engine::Handle<UI_SkillInventorySelected>(&selected);
    // One template serves the five buttons.
    if (auto* number = Get<engine::ui::Text>(Texts::T_SkillPresetNum)) number->text = std::to_string(idx + 1);
    OnClick(
        &gameObject(), [this] { OnSelected(); }, Utils::UIEffectType::Bounce);
    // Ownership has no watcher here. The lock is set at this point and later hidden by the
    // purchase callback in ShowUnlock.
    ShowLock(!IsUnlocked());

    Utils::EventsManager::Config selection;
    selection.handler = [this] { WhenSelectionChanged(); };
    selection.updatedUI = {&selected.Preset()};
    selectionEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(selection));
    Utils::EventsManager::Config boss;
    boss.handler = [this] { WhenBossPresetChanged(); };
    boss.updatedField = {&Controller::SettingController::Data().BossSkillPreset};
    bossPresetEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(boss));
    // The watchers do not report the present state when created, so the colours and the boss mark
    // are set by hand once.
    WhenSelectionChanged();
    WhenBossPresetChanged();
}

void UI_EquipSkillPreset_Item::OnEnable() {
    UI_Base::OnEnable();
    if (selectionEventsManager_) selectionEventsManager_->Reconnect(true);
    if (bossPresetEventsManager_) bossPresetEventsManager_->Reconnect(true);
}

void UI_EquipSkillPreset_Item::OnDisable() {
    if (selectionEventsManager_) selectionEventsManager_->Dispose();
    if (bossPresetEventsManager_) bossPresetEventsManager_->Dispose();
    UI_Base::OnDisable();
}

bool UI_EquipSkillPreset_Item::IsUnlocked() const { return UI_MainSkillPreset_Item::IsPresetOwned(idx_); }

void UI_EquipSkillPreset_Item::OnSelected() {
    if (!selected_) return;
    if (IsUnlocked()) {
        // Writes the shared field and leaves the drawing to the watchers, so the button losing the
        // selection is updated as well as this one.
        selected_->Preset().SetValue(idx_);
        return;
    }
    // Presets unlock in order.
    for (int earlier = UI_MainSkillPreset_Item::kFirstBoughtPreset; earlier < idx_; ++earlier) {
        if (!UI_MainSkillPreset_Item::IsPresetOwned(earlier)) {
            ShowToast(kUnlockInOrderToast);
            return;
        }
    }
    ShowUnlock();
}

// The purchase does not select the preset; the next tap does.
void UI_EquipSkillPreset_Item::ShowUnlock() {
    auto* unlock = Managers::Manager::UI()->ShowPopupUI<UI_UnlockSKillPreset>();
    if (!unlock) return;
    // The callback can outlive this button, so it holds a handle and tests it rather than
    // capturing this.
    const engine::Handle<UI_EquipSkillPreset_Item> self(this);
    unlock->Set(UI_MainSkillPreset_Item::PresetCurrency(idx_), [self] {
        if (self) self->ShowLock(false);
    });
}

void UI_EquipSkillPreset_Item::WhenSelectionChanged() {
    if (!selected_) return;
    const bool selected = selected_->Preset().Value() == idx_;
    // The background and the number are handled apart, so a button lacking one of them still gets
    // the other updated.
    if (btn_) {
        btn_->color = selected ? Define::Color3E382B : Define::ColorTransparent;
        // The shown preset takes no touch.
        btn_->raycastTarget = !selected;
    }
    if (auto* number = Get<engine::ui::Text>(Texts::T_SkillPresetNum)) {
        number->color = selected ? engine::Color::White() : Define::ColorA5AECF;
    }
}

void UI_EquipSkillPreset_Item::WhenBossPresetChanged() {
    // Compares against this button's own index, so when the boss preset moves from 1 to 3, button
    // 1 hides its mark and button 3 shows it.
    if (engine::GameObject* mark = Get<engine::GameObject>(Objects::IMG_BossPreset))
        mark->SetActive(BossPreset() == idx_);
}

void UI_EquipSkillPreset_Item::ShowLock(bool locked) const {
    if (engine::GameObject* lock = Get<engine::GameObject>(Objects::IMG_Lock)) lock->SetActive(locked);
}

}  // namespace UIs
