/*
 * Keeps one skill slot in step with the preset in use, runs its cool-down and fires its skill. Set
 * stores the index and the bar and then runs Init, which hangs watchers on the slot's saved field,
 * the auto-skill setting and the preset. A changed skill ends in WhenSkillChanged, which starts a
 * cool-down or calls CoolTimeDone. With auto skill on this feeds itself: CoolTimeDone calls
 * UseSkill, a hit starts the next cool-down, and a miss comes back through RetryLater. canUse_ is
 * the gate these paths share.
 */
#include "ui/hud/main/UI_MainSkill_Item.h"

#include <string>
#include <utility>

#include "core/Define.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbSkill.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "field/FieldManager.h"
#include "field/SkillManager.h"
#include "rules/EquipController.h"
#include "rules/SettingController.h"
#include "ui/hud/main/UI_MainSkill.h"
#include "ui/hud/notices/UI_Toast.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserSetting.h"

namespace UIs {
namespace {

using Controller::EquipController;

// The slot's skill-id field in the preset in use; none when the saved lists are short.
Data::DbField<std::int32_t>* SlotField(int slot) {
    // The casts turn a negative preset or slot into a huge index, so the two size checks also
    // catch values below zero.
    const auto preset = static_cast<std::size_t>(EquipController::curSkillPreset.Value());
    const Data::DbUserEquip::Presets& presets = EquipController::Data().Skills;
    if (preset >= presets.size()) return nullptr;
    const auto& slots = presets[preset]->Value();
    return static_cast<std::size_t>(slot) < slots.size() ? slots[static_cast<std::size_t>(slot)].get() : nullptr;
}

}  // namespace

engine::ScreenDecl UI_MainSkill_Item::Declaration() {
    return UIBases::DeclareScreen<UI_MainSkill_Item>(Managers::Base::UIManager::kSubItemFolder);
}

// The index must be stored before Init, which uses it to find the field to watch.
void UI_MainSkill_Item::Set(int idx, UI_MainSkill& mainSkill) {
    skillEquippedIdx_ = idx;
    mainSkill_ = engine::Handle<UI_MainSkill>(&mainSkill);
    Init();
}

bool UI_MainSkill_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    EquipController::I().Init();
    const engine::Handle<UI_MainSkill_Item> self(this);
    Utils::EventsManager::Config skillChange;
    skillChange.handler = [self] {
        if (self) self->WhenSkillChanged(true);
    };
    // With no such field the watcher starts with an empty list, and WatchPreset gives it a new
    // list at the next preset change.
    if (Data::DbField<std::int32_t>* field = SlotField(skillEquippedIdx_)) skillChange.updatedField.emplace_back(field);
    skillChangeEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(skillChange));
    Utils::EventsManager::Config autoSkill;
    autoSkill.handler = [self] {
        if (self) self->WhenAutoSkillChanged();
    };
    autoSkill.updatedField.emplace_back(&Controller::SettingController::Data().IsAutoSkill);
    autoSkillEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(autoSkill));
    presetChanged_ = EquipController::curSkillPreset.ValueChanged.Subscribe([self] {
        if (self) self->WatchPreset();
    });
    skillChangeEventManager_->Reconnect(true);
    autoSkillEventManager_->Reconnect(true);
    return true;
}

void UI_MainSkill_Item::OnEnable() {
    if (!isInit_) return;
    skillChangeEventManager_->Reconnect(true);
    autoSkillEventManager_->Reconnect(true);
}

void UI_MainSkill_Item::OnDisable() {
    if (!isInit_) return;
    skillChangeEventManager_->Dispose();
    autoSkillEventManager_->Dispose();
}

// The watcher follows the same slot of the new preset; a choice of the player restarts the
// cool-down, a run start leaves the slot ready.
void UI_MainSkill_Item::WatchPreset() {
    // The flag is copied now and travels in the handler, so a later refresh by the same watcher
    // uses this value and not a newer one.
    const bool startCoolTime = EquipController::curSkillPreset.check;
    const engine::Handle<UI_MainSkill_Item> self(this);
    std::vector<Utils::WatchedField> watched;
    if (Data::DbField<std::int32_t>* field = SlotField(skillEquippedIdx_)) watched.emplace_back(field);
    skillChangeEventManager_->Set(
        [self, startCoolTime] {
            if (self) self->WhenSkillChanged(startCoolTime);
        },
        std::move(watched));
}

void UI_MainSkill_Item::WhenSkillChanged(bool startCoolTime) {
    // The old skill's timer would otherwise go on counting curCoolTime_ down and report the new
    // skill ready at the wrong moment.
    StopRoutines();
    const std::int32_t prevId = skillId_;
    const Data::DbField<std::int32_t>* field = SlotField(skillEquippedIdx_);
    skillId_ = field ? field->Value() : Data::DbUserEquip::kEmptySlot;
    const Data::DbSkill* skill = Data::DbSkill::Get(skillId_);
    if (!skill) {
        // An id the tables do not know is shown as the empty slot it acts as.
        skillId_ = Data::DbUserEquip::kEmptySlot;
        SetIcon(Define::EmptySprite);
        CoolTimeDone();
        // CoolTimeDone has just set canUse_, so it is cleared afterwards; in the other order an
        // empty slot would count as ready.
        canUse_ = false;
        return;
    }
    maxCoolTime_ = skill->CoolTime;
    // On the first refresh prevId is still kNotRefreshed, so a slot just built is ready at once. A
    // later change with startCoolTime set, even from an empty slot, waits out the new skill's
    // time.
    if (startCoolTime && prevId != kNotRefreshed) {
        StartCoolTime();
    } else {
        CoolTimeDone();
    }
    SetIcon(skill->Resource);
}

void UI_MainSkill_Item::WhenAutoSkillChanged() {
    // In the last second of a cool-down curCoolTime_ is already 0 and passes this test, but
    // UseSkill still refuses because canUse_ is false until CoolTimeDone.
    if (IsAutoSkill() && curCoolTime_ <= 0) UseSkill(true);
}

void UI_MainSkill_Item::StartCoolTime() {
    canUse_ = false;
    curCoolTime_ = maxCoolTime_;
    // One timer at a time: two would both count curCoolTime_ down and cut the wait short.
    engine::Engine::Current().scheduler().Kill(coolTimer_);
    coolTimer_ = engine::Engine::Current().scheduler().Start(CoolTime(), {}, Life());
}

// Each tick waits for its moment counted from the start, so that frame lengths that do not
// divide 0.1 s never add up: the slot is ready CoolTime seconds after the start.
engine::Routine UI_MainSkill_Item::CoolTime() {
    const double start = engine::Time::time();
    int ticks = 0;
    while (true) {
        // For a CoolTime of 3 the counter shows 3 while curCoolTime_ drops to 2, and the shade
        // runs from 2.9/3 to 2/3 in ten ticks. The last second runs from 0.9/3 to 0; the next pass
        // reads 0 and ends the cool-down.
        const int seconds = curCoolTime_--;
        if (seconds <= 0) {
            // Cleared first, because CoolTimeDone may fire the skill and StartCoolTime would then
            // kill coolTimer_, which is this very routine.
            coolTimer_ = {};
            CoolTimeDone();
            co_return;
        }
        SetCounter(seconds);
        for (int tenths = kTicksPerSecond - 1; tenths >= 0; --tenths) {
            SetShade((static_cast<float>(tenths) * kTick + static_cast<float>(curCoolTime_)) /
                     static_cast<float>(maxCoolTime_));
            const double next = start + ++ticks * static_cast<double>(kTick) - kTimeSlack;
            co_await engine::WaitUntil([next] { return engine::Time::time() >= next; });
        }
    }
}

void UI_MainSkill_Item::CoolTimeDone() {
    canUse_ = true;
    // Also when no cool-down ran (a refresh at a run start), so auto skill sees the slot ready.
    curCoolTime_ = -1;
    Get<engine::ui::Text>(Texts::T_SkillCoolTime)->text.clear();
    const Managers::Game::SkillManager* skills = Managers::Manager::Skill();
    // While skills are held the slot is ready yet stays dark; SetTotalCoolTime(true) lights it
    // later.
    SetShade(skills && skills->CanUseSkill() ? 0.f : 1.f);
    if (IsAutoSkill()) UseSkill(true);
}

bool UI_MainSkill_Item::UseSkill(bool isAuto) {
    Managers::Game::SkillManager* skills = Managers::Manager::Skill();
    const Managers::Game::FieldManager* field = Managers::Manager::Field();
    if (!canUse_ || !skills || !skills->CanUseSkill() || skillId_ < 0 || !field || field->IsGameOver()) return false;
    if (skills->UseSkill(skillId_).first) {
        if (mainSkill_) mainSkill_->UseSkill();
        StartCoolTime();
        return true;
    }
    if (!isAuto) {
        ShowToast(kNoMonsterToast);
    } else if (!engine::Engine::Current().scheduler().IsRunning(retry_)) {
        retry_ = engine::Engine::Current().scheduler().Start(RetryLater(), Define::KillWhenPlayerDieTag, Life());
    }
    return false;
}

engine::Routine UI_MainSkill_Item::RetryLater() {
    co_await engine::WaitForSeconds{kTick};
    // Cleared before the attempt: UseSkill asks whether retry_ is running, and this routine still
    // is, so a second miss would otherwise plan no further retry.
    retry_ = {};
    UseSkill(true);
}

bool UI_MainSkill_Item::SetTotalCoolTime(bool canUse) {
    // Leaving here keeps the shade of a running cool-down from being overwritten.
    if (!canUse_) return false;
    if (!canUse) {
        SetShade(1);
        return false;
    }
    SetShade(0);
    return IsAutoSkill() && UseSkill(true);
}

void UI_MainSkill_Item::StopSkillTimer() {
    StopRoutines();
    Get<engine::ui::Text>(Texts::T_SkillCoolTime)->text.clear();
    SetShade(1);
    // With the timers gone nothing sets this back until WhenSkillChanged runs again, not even a
    // change of the auto-skill setting.
    canUse_ = false;
}

void UI_MainSkill_Item::StopRoutines() {
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    scheduler.Kill(coolTimer_);
    scheduler.Kill(retry_);
    coolTimer_ = {};
    retry_ = {};
}

// The empty sprite blanks the icon.
void UI_MainSkill_Item::SetIcon(std::string_view sprite) {
    auto* icon = Get<engine::ui::Image>(Images::IMG_Skill);
    const bool empty = sprite == Define::EmptySprite;
    Managers::Base::ResourceManager* resources = Managers::Manager::Resource();
    icon->sprite = empty || !resources ? nullptr : resources->Load<engine::Sprite>(sprite, true);
    icon->SetEnabled(!empty);
}

void UI_MainSkill_Item::SetShade(float amount) {
    Get<engine::ui::Image>(Images::IMG_SkillCoolTime)->SetFillAmount(amount);
}

void UI_MainSkill_Item::SetCounter(int seconds) {
    Get<engine::ui::Text>(Texts::T_SkillCoolTime)->text = std::to_string(seconds);
}

bool UI_MainSkill_Item::IsAutoSkill() { return Controller::SettingController::Data().IsAutoSkill.Value(); }

}  // namespace UIs
