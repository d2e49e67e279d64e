/*
 * Runs one preset button: a click switches the ability controller to this preset, shows a toast or
 * opens the purchase popup. Set gives the button its index and paints the lock and the highlight.
 * After that a watch on the controller's preset repaints the highlight, so a click never paints it
 * directly. The watch is built in Init, reconnected in OnEnable and disposed of in OnDisable.
 */
#include "ui/hero/character/UI_AbilityPreset_Item.h"

#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "rules/AbilityController.h"
#include "rules/CurrencyController.h"
#include "ui/hero/skill/UI_UnlockSKillPreset.h"
#include "ui/hud/notices/UI_Toast.h"

namespace UIs {

using Controller::AbilityController;
using Controller::CurrencyController;

engine::ScreenDecl UI_AbilityPreset_Item::Declaration() {
    // The five buttons sit in the tab's own template.
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_AbilityPreset_Item>(Managers::Base::UIManager::kSubItemFolder);
    decl.templatePath = std::string(Managers::Base::ResourceManager::kPrefabFolder) +
                        Managers::Base::UIManager::kSubItemFolder + "UI_Ability";
    decl.objectPath = "G_Preset/B_AbilityPreset1";
    return decl;
}

Data::CurrencyType UI_AbilityPreset_Item::PresetCurrency(std::int32_t idx) {
    return static_cast<Data::CurrencyType>(idx + kPresetCurrencyOffset);
}

bool UI_AbilityPreset_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::BindEvent(&gameObject(), Functions::TrueCondition, [this](auto&) { OnSelected(); });
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenSelectionChanged(); };
    watch.updatedController = {&AbilityController::I().preset};
    presetEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    return true;
}

void UI_AbilityPreset_Item::OnEnable() {
    UI_Base::OnEnable();
    // The manager exists only once Init has built it, so an earlier enable skips the reconnect.
    if (presetEventsManager_) presetEventsManager_->Reconnect(true);
}

void UI_AbilityPreset_Item::OnDisable() {
    if (presetEventsManager_) presetEventsManager_->Dispose();
    UI_Base::OnDisable();
}

void UI_AbilityPreset_Item::Set(std::int32_t idx) {
    Init();
    idx_ = idx;
    // The lock is painted only here and in the purchase callback, as the preset watch repaints
    // just the highlight.
    if (auto* lock = Get<engine::GameObject>(GameObjects::IMG_Lock)) lock->SetActive(!IsUnlocked());
    WhenSelectionChanged();
}

bool UI_AbilityPreset_Item::IsUnlocked() const {
    // Index 1 is open without any currency; index 2 needs currency 45 (2 + 43).
    return idx_ < kFreePresets || CurrencyController::I().Have(PresetCurrency(idx_));
}

void UI_AbilityPreset_Item::WhenSelectionChanged() {
    // Each button checks only itself: when the preset goes from 0 to 2, button 0 dims and button 2
    // lights up.
    const bool current = AbilityController::I().preset.Value() == idx_;
    if (auto* active = Get<engine::GameObject>(GameObjects::IMG_ActiveAbilityPreset)) active->SetActive(current);
    if (auto* label = Get<engine::ui::Text>(Texts::T_AbilityPreset)) {
        label->color = current ? engine::Color::White() : Define::ColorA5AECF;
    }
}

void UI_AbilityPreset_Item::OnSelected() {
    if (IsUnlocked()) {
        if (AbilityController::I().preset.Value() != idx_) AbilityController::I().ChangePreset(idx_);
        return;
    }
    // Presets are bought in order.
    for (std::int32_t earlier = kFreePresets; earlier < idx_; ++earlier) {
        // For index 4 this checks presets 2 and 3, currencies 45 and 46, and stops at the first
        // one not owned; for index 2 there is nothing to check.
        if (!CurrencyController::I().Have(PresetCurrency(earlier))) return ShowToast(kEarlierPresetToast);
    }
    auto* unlock = Managers::Manager::UI()->ShowPopupUI<UI_UnlockSKillPreset>();
    if (!unlock) return;
    // The callback holds a handle to the lock icon, not this button, and tests it first, since the
    // icon may be gone by the time it runs.
    unlock->Set(PresetCurrency(idx_),
                [lock = engine::Handle<engine::GameObject>(Get<engine::GameObject>(GameObjects::IMG_Lock))] {
                    if (lock) lock->SetActive(false);
                });
}

}  // namespace UIs
