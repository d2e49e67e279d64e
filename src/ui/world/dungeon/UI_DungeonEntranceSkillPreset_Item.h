#pragma once

#include "core/UI_Base.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hero/skill/SkillPresetWatchers.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_DungeonEntrance;

// One of the five preset buttons of an entrance: marks the preset chosen for the dungeon (which
// cannot be tapped again) and the preset that boss stages use.
class UI_DungeonEntranceSkillPreset_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Objects, IMG_BossPreset)
    IDLE_BIND_ENUM(Texts, T_SkillPresetNum)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Text, Texts>>;

    // On the first preset button of the stage-dungeon entrance; the other buttons are its copies.
    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void Set(int idx, UI_DungeonEntrance* selected);
    void WhenSelectionChanged();
    void WhenBossPresetChanged();

private:
    engine::Handle<UI_DungeonEntrance> selected_;
    SkillPresetWatchers watchers_;
    engine::Handle<engine::ui::Image> btn_;
    int idx_ = 0;
};

}  // namespace UIs
