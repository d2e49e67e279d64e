#pragma once

#include "core/UI_Base.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/BindEnum.h"
#include "engine/ui/Text.h"

namespace UIs {

// One skill-preset button of the skill bar: its selection look, the boss mark, the lock of the
// bought presets, and a tap that makes it the preset in use on the stage ladder.
class UI_MainSkillPreset_Item : public UIBases::UI_Base {
public:
    // Presets from this index on are bought (the currency SkillPreset3 and on).
    static constexpr int kFirstBoughtPreset = 2;
    static constexpr int kPresetCurrencyOffset = 21;
    // Shown on a tap of a preset not bought yet.
    static constexpr int kLockedToast = 200017;

    IDLE_BIND_ENUM(Objects, IMG_ActiveSkillPreset, IMG_BossSkillPreset, IMG_SkillPreset, IMG_Lock)
    IDLE_BIND_ENUM(Texts, T_SkillPreset)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Text, Texts>>;
    static engine::ScreenDecl Declaration();

    bool Init() override;
    // Builds the button for preset idx (0 to 4) and follows the preset in use, the boss preset
    // and, until the preset is owned, the purchases.
    void Set(int idx);
    // The tap: refused with a toast while not owned; only on the stage ladder it changes the
    // stored normal or boss preset and makes it the one in use.
    void ChangePreset();

    int Index() const { return idx_; }
    bool IsOwned() const;

    // The flag currency that owns preset idx (SkillPreset3 for the third).
    static Data::CurrencyType PresetCurrency(int idx);
    // Presets 1 and 2 always; a later one once its flag currency is held.
    static bool IsPresetOwned(int idx);

private:
    void RefreshSelection();
    void RefreshBossMark();
    void RefreshLock();
    void Show(Objects member, bool active) const;

    int idx_ = 0;
    engine::Subscription presetChanged_;
    engine::Subscription bossPresetChanged_;
    engine::Subscription ownership_;
};

}  // namespace UIs
