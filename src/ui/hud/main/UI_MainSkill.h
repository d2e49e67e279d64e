#pragma once

#include <array>

#include "core/UI_Scene.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/BindEnum.h"
#include "userdata/DbUserEquip.h"

namespace UIs {

class UI_MainSkill_Item;

// The HUD layer with the hero's four active-skill slots and, on the stage ladder, the row of
// five skill-preset buttons. The field stops its timers at a game over and tells it when a
// skill's delay is over, so that the next ready slot can fire.
class UI_MainSkill : public UIBases::UI_Scene {
public:
    static constexpr int kSlots = Data::DbUserEquip::kSkillSlotCount;
    static constexpr int kPresets = Data::DbUserEquip::kSkillPresetCount;
    // Slots 2 to 4 open with these locks; the lock mark is the slot's direct child.
    static constexpr std::array<Data::LockType, kSlots - 1> kSlotLocks{
        Data::LockType::SkillSlot2, Data::LockType::SkillSlot3, Data::LockType::SkillSlot4};
    static constexpr const char* kLockName = "IMG_Lock";

    IDLE_BIND_ENUM(Objects, G_SkillPreset, ActiveSkill1, ActiveSkill2, ActiveSkill3, ActiveSkill4, B_SkillPreset1,
                   B_SkillPreset2, B_SkillPreset3, B_SkillPreset4, B_SkillPreset5)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>>;
    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }

    // Game over: every slot stops, shaded and unusable until the next run's preset is set.
    void StopSkillTimers();
    // A skill's delay is over: slots 1 to 4 light again; the first that fires ends the round.
    void ASkillUseDone();
    // A slot has just fired: every ready slot dims while the skill plays.
    void UseSkill();
    // The preset row shows on the stage ladder only.
    void ActivateSkillPreset();

    // Slot 0 to 3; none before the bar is built.
    UI_MainSkill_Item* Item(int slot) const;

private:
    void BindSlot(UI_MainSkill_Item& item);
    void LockSlot(UI_MainSkill_Item& item, Data::LockType lock);
    engine::GameObject* Object(Objects first, int offset) const;

    std::array<engine::Handle<UI_MainSkill_Item>, kSlots> items_{};
    engine::Handle<engine::GameObject> skillPreset_;
    engine::Subscription fieldChanged_;
};

}  // namespace UIs
