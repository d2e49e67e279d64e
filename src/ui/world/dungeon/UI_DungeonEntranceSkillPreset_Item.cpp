/*
 * Drives one skill preset button of a dungeon entrance. Set gives it its index and its entrance,
 * binds the tap and starts the watchers. A tap only calls ChangeSkillPreset on the entrance; the
 * entrance's preset field then changes, and the watcher brings that back to WhenSelectionChanged,
 * so each button updates its own mark. The watchers are disposed while the button is disabled and
 * reconnected when it is enabled.
 */
#include "ui/world/dungeon/UI_DungeonEntranceSkillPreset_Item.h"

#include "core/Define.h"
#include "core/Extension.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/SettingController.h"
#include "ui/world/dungeon/UI_DungeonEntrance.h"
#include "ui/world/dungeon/UI_DungeonStage.h"
#include "userdata/DbUserSetting.h"

namespace UIs {

engine::ScreenDecl UI_DungeonEntranceSkillPreset_Item::Declaration() {
    engine::ScreenDecl decl =
        UIBases::DeclareScreen<UI_DungeonEntranceSkillPreset_Item>(Managers::Base::UIManager::kPopupFolder);
    // The button has no template of its own: the path leads to the UI_DungeonStage prefab, and
    // objectPath picks the first preset button inside it.
    decl.templatePath = std::string(Managers::Base::ResourceManager::kPrefabFolder) +
                        Managers::Base::UIManager::kPopupFolder + "UI_DungeonStage";
    decl.objectPath = UI_DungeonStage::kFirstPreset;
    return decl;
}

bool UI_DungeonEntranceSkillPreset_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    // The image sits on this very object, not on a named child, so it is not part of Bindings.
    btn_ = engine::Handle<engine::ui::Image>(gameObject().GetComponent<engine::ui::Image>());
    return true;
}

void UI_DungeonEntranceSkillPreset_Item::OnEnable() {
    UI_Base::OnEnable();
    watchers_.Reconnect();
}

void UI_DungeonEntranceSkillPreset_Item::OnDisable() {
    watchers_.Dispose();
    UI_Base::OnDisable();
}

void UI_DungeonEntranceSkillPreset_Item::Set(int idx, UI_DungeonEntrance* selected) {
    Init();
    idx_ = idx;
    // Kept as a handle, so the tap and the redraw can check whether the entrance is still there.
    selected_ = engine::Handle<UI_DungeonEntrance>(selected);
    Utils::Extension::BindEvent(
        &gameObject(), [] { return true; },
        [this](auto&) {
            if (UI_DungeonEntrance* entrance = selected_.Get()) entrance->ChangeSkillPreset(idx_);
        });
    // The entrance is dereferenced here without a check, so Set must be given a real one.
    watchers_.Watch(
        *this, selected->Preset(), [this] { WhenSelectionChanged(); }, [this] { WhenBossPresetChanged(); });
    // Both marks are drawn once by hand, so the button is right before anything changes.
    WhenSelectionChanged();
    WhenBossPresetChanged();
}

void UI_DungeonEntranceSkillPreset_Item::WhenSelectionChanged() {
    const UI_DungeonEntrance* entrance = selected_.Get();
    if (!entrance) return;
    const bool selected = entrance->GetPresetIdx() == idx_;
    if (engine::ui::Image* btn = btn_.Get()) {
        btn->color = selected ? Define::Color3E382B : Define::ColorTransparent;
        // The chosen preset cannot be tapped again.
        btn->raycastTarget = !selected;
    }
    if (engine::ui::Text* number = Get<engine::ui::Text>(Texts::T_SkillPresetNum)) {
        number->color = selected ? engine::Color::White() : Define::ColorA5AECF;
    }
}

void UI_DungeonEntranceSkillPreset_Item::WhenBossPresetChanged() {
    if (engine::GameObject* boss = Get<engine::GameObject>(Objects::IMG_BossPreset)) {
        // Independent of the selection: one button can carry both the chosen mark and the boss
        // mark.
        boss->SetActive(Controller::SettingController::Data().BossSkillPreset.Value() == idx_);
    }
}

}  // namespace UIs
