#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/BindEnum.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UIs {

class UI_MainSkill;

// One active-skill slot of the skill bar: the skill of its slot in the current preset, its
// cool-down (a shrinking shade and a seconds counter) and its use, by a tap or, with auto skill
// on, by itself whenever it is ready.
class UI_MainSkill_Item : public UIBases::UI_Base {
public:
    static constexpr std::int32_t kNotRefreshed = -2;
    static constexpr float kTick = 0.1f;
    static constexpr int kTicksPerSecond = 10;
    // Clock steps that sum to a tick's moment in floating point may fall just short of it.
    static constexpr double kTimeSlack = 1e-6;
    // Shown when a tap finds no monster in the skill's reach.
    static constexpr int kNoMonsterToast = 200042;

    IDLE_BIND_ENUM(Images, IMG_Skill, IMG_SkillCoolTime)
    IDLE_BIND_ENUM(Texts, T_SkillCoolTime)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>>;
    static engine::ScreenDecl Declaration();

    // Gives the slot its index (0 to 3) and its bar, then builds it.
    void Set(int idx, UI_MainSkill& mainSkill);
    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // Fires the slot's skill; false (and nothing done) when it is not ready, skills are held,
    // the slot is empty or the run is over. A miss retries every 0.1 s when auto, else a toast.
    bool UseSkill(bool isAuto);
    // false: a ready slot dims while a skill plays. true: it lights again and, with auto skill on,
    // tries to fire; the answer is whether it fired. A slot that is not ready ignores both.
    bool SetTotalCoolTime(bool canUse);
    // Game over: no cool-down, no counter, fully shaded, unusable until the next preset refresh.
    void StopSkillTimer();

    int Index() const { return skillEquippedIdx_; }
    std::int32_t SkillId() const { return skillId_; }
    bool CanUse() const { return canUse_; }
    int CurCoolTime() const { return curCoolTime_; }

private:
    void WatchPreset();
    void WhenSkillChanged(bool startCoolTime);
    void WhenAutoSkillChanged();
    void StartCoolTime();
    engine::Routine CoolTime();
    void CoolTimeDone();
    engine::Routine RetryLater();
    void StopRoutines();
    void SetIcon(std::string_view sprite);
    void SetShade(float amount);
    void SetCounter(int seconds);
    static bool IsAutoSkill();

    std::unique_ptr<Utils::EventsManager> skillChangeEventManager_;
    std::unique_ptr<Utils::EventsManager> autoSkillEventManager_;
    engine::Handle<UI_MainSkill> mainSkill_;
    int skillEquippedIdx_ = 0;
    int curCoolTime_ = -1;
    std::int32_t skillId_ = kNotRefreshed;
    int maxCoolTime_ = 0;
    bool canUse_ = false;
    engine::RoutineHandle coolTimer_{};
    // One retry at a time: every later miss waits for it.
    engine::RoutineHandle retry_{};
    engine::Subscription presetChanged_;
};

}  // namespace UIs
