#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/BindEnum.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UIs {

class UI_SkillInventorySelected;

// One preset button of the skill popup's equip bar: it chooses the preset the popup shows and
// edits, marks the boss preset and, for a locked preset, offers the unlock.
class UI_EquipSkillPreset_Item : public UIBases::UI_Base {
public:
    // Shown on a tap of a locked preset while an earlier one is still locked.
    static constexpr int kUnlockInOrderToast = 200026;

    IDLE_BIND_ENUM(Objects, IMG_BossPreset, IMG_Lock)
    IDLE_BIND_ENUM(Texts, T_SkillPresetNum)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Text, Texts>>;
    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // Wires the button of preset idx (0 to 4) to the popup's panel.
    void Set(int idx, UI_SkillInventorySelected& selected);
    bool IsUnlocked() const;
    // Unlocked: the popup shows this preset. Locked: the unlock offer, once every earlier preset
    // is unlocked.
    void OnSelected();

    int Index() const { return idx_; }

private:
    void WhenSelectionChanged();
    void WhenBossPresetChanged();
    void ShowUnlock();
    void ShowLock(bool locked) const;

    engine::Handle<UI_SkillInventorySelected> selected_;
    std::unique_ptr<Utils::EventsManager> selectionEventsManager_;
    std::unique_ptr<Utils::EventsManager> bossPresetEventsManager_;
    engine::Handle<engine::ui::Image> btn_;
    int idx_ = 0;
};

}  // namespace UIs
