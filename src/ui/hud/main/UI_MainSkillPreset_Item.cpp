/*
 * Runs one numbered skill-preset button: its tap, its selected look, its boss mark and its lock.
 * Set stores the index that the rest depends on, subscribes to the shared preset values and draws
 * the first state. A tap writes the stored and the current preset, and the buttons then redraw
 * through those values' change events, so the old and the new choice both update without knowing
 * each other.
 */
#include "ui/hud/main/UI_MainSkillPreset_Item.h"

#include <string>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "field/FieldManager.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "rules/SettingController.h"
#include "ui/hud/notices/UI_Toast.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace UIs {

using Controller::EquipController;
using Controller::SettingController;

engine::ScreenDecl UI_MainSkillPreset_Item::Declaration() {
    return UIBases::DeclareScreen<UI_MainSkillPreset_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_MainSkillPreset_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

// The index must be stored before the subscriptions and refreshes, which all compare against it.
// It counts from 0 while the label counts from 1, so index 0 reads "1".
void UI_MainSkillPreset_Item::Set(int idx) {
    Init();
    idx_ = idx;
    if (auto* number = Get<engine::ui::Text>(Texts::T_SkillPreset)) number->text = std::to_string(idx + 1);
    const engine::Handle<UI_MainSkillPreset_Item> self(this);
    Utils::Extension::BindEvent(&gameObject(), Functions::TrueCondition, [self](auto&) {
        if (self) self->ChangePreset();
    });
    presetChanged_ = EquipController::curSkillPreset.ValueChanged.Subscribe([self] {
        if (self) self->RefreshSelection();
    });
    bossPresetChanged_ = SettingController::Data().BossSkillPreset.ValueChanged.Subscribe([self](auto&&...) {
        if (self) self->RefreshBossMark();
    });
    // Only a preset not yet owned needs this watch. If the wallet has no entry for it, there is
    // nothing to subscribe to and the lock keeps the state drawn below.
    if (!IsOwned()) {
        // Bought or granted, the ownership flag is what opens the preset.
        auto& wallet = Data::LiveRow<Data::DbUserCurrency>("DbUserCurrency");
        const auto owned = wallet.Have.find(PresetCurrency(idx_));
        if (owned != wallet.Have.end()) {
            ownership_ = owned->second.ValueChanged.Subscribe([self](auto&&...) {
                if (self) self->RefreshLock();
            });
        }
    }
    RefreshSelection();
    RefreshBossMark();
    RefreshLock();
}

bool UI_MainSkillPreset_Item::IsOwned() const { return IsPresetOwned(idx_); }

// Ownership is kept as a currency, one per preset, so those enum values must follow each other in
// preset order.
Data::CurrencyType UI_MainSkillPreset_Item::PresetCurrency(int idx) {
    return static_cast<Data::CurrencyType>(idx + kPresetCurrencyOffset);
}

bool UI_MainSkillPreset_Item::IsPresetOwned(int idx) {
    // Presets below the first bought one are free, and the wallet is not asked about them.
    return idx < kFirstBoughtPreset || Controller::CurrencyController::I().Have(PresetCurrency(idx));
}

// Ownership is tested first, so a locked preset shows its toast in any field, while an owned one
// is ignored without a message off the stage.
void UI_MainSkillPreset_Item::ChangePreset() {
    if (!IsOwned()) {
        ShowToast(kLockedToast);
        return;
    }
    const Managers::Game::FieldManager* field = Managers::Manager::Field();
    if (!field || field->CurField() != Data::FieldType::Stage) return;
    Data::DbUserSetting& settings = SettingController::Data();
    // Boss and normal stages remember their presets separately. Choosing index 2 on a boss stage
    // stores 2 for bosses and leaves the normal choice alone; the current preset becomes 2 in
    // either case.
    auto& stored =
        field->StageMeta().type == Data::StageType::Boss ? settings.BossSkillPreset : settings.NormalSkillPreset;
    stored.SetValue(idx_);
    EquipController::I().SetCurSkillPreset(idx_);
}

// Runs on every button when the current preset changes, which is how the previous one loses its
// highlight.
void UI_MainSkillPreset_Item::RefreshSelection() {
    const bool selected = EquipController::curSkillPreset.Value() == idx_;
    Show(Objects::IMG_ActiveSkillPreset, selected);
    if (auto* text = Get<engine::ui::Text>(Texts::T_SkillPreset)) {
        text->color = selected ? Define::ColorFFF8AA : Define::ColorD0D7F1;
    }
}

void UI_MainSkillPreset_Item::RefreshBossMark() {
    const bool boss = SettingController::Data().BossSkillPreset.Value() == idx_;
    // The boss and plain images replace each other, so exactly one of the two is set active. This
    // is separate from the selection: a button can carry the boss mark while another is selected.
    Show(Objects::IMG_BossSkillPreset, boss);
    Show(Objects::IMG_SkillPreset, !boss);
}

void UI_MainSkillPreset_Item::RefreshLock() {
    const bool owned = IsOwned();
    Show(Objects::IMG_Lock, !owned);
    // Once the preset is owned the lock is open and the watch has done its work, so it is dropped.
    if (owned) ownership_.Reset();
}

void UI_MainSkillPreset_Item::Show(Objects member, bool active) const {
    if (engine::GameObject* go = Get<engine::GameObject>(member)) go->SetActive(active);
}

}  // namespace UIs
