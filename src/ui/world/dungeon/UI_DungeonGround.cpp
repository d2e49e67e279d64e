/*
 * Runs the entrance of the training grounds, which shows a record and a reset countdown where
 * other entrances work with tickets. It builds on UI_DungeonEntrance::Init but replaces the
 * enable, disable and SetFieldType steps with its own, which keep a record watcher, a background
 * watch and the countdown routine going while the popup is enabled. Entering starts the field
 * first, then closes the popups and shows a count, whose end spawns the game.
 */
#include "ui/world/dungeon/UI_DungeonGround.h"

#include <string>
#include <utility>

#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "data/DbDungeonMeta.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "rules/DesignRow.h"
#include "rules/SettingController.h"
#include "ui/hud/main/UI_TrainingGroundCount.h"
#include "ui/world/dungeon/GroundReset.h"

namespace UIs {

engine::ScreenDecl UI_DungeonGround::WithGroundChildren(engine::ScreenDecl decl) {
    // A ground has no sweep button to bind.
    for (engine::BindingDecl& binding : decl.bindings) std::erase(binding.names, "B_Clear");
    decl.children.push_back(engine::Child<engine::ui::Image>(kRewardInfoPath));
    return WithEntranceChildren(std::move(decl));
}

bool UI_DungeonGround::Init() {
    if (!UI_DungeonEntrance::Init()) return false;
    if (engine::GameObject* info = gameObject().FindInChildren(kRewardInfo)) {
        Utils::Extension::BindEvent(
            info, [] { return true; }, [this](auto&) { OpenRewardInfo(); });
    }
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenRecordChanged(); };
    watch.updatedField = RecordFields();
    recordEventHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    return true;
}

// In place of the base's hooks: no ticket watcher.
void UI_DungeonGround::OnEnable() {
    // Goes straight to UI_Popup because the UI_DungeonEntrance version would reconnect the ticket
    // watcher that its Init creates.
    UI_Popup::OnEnable();
    // Before Init there is no record watcher to reconnect.
    if (!isInit_) return;
    recordEventHandler_->Reconnect(true);
    GroundReset::WatchBackground(*this, true);
    RestartCountdown();
}

void UI_DungeonGround::OnDisable() {
    if (recordEventHandler_) recordEventHandler_->Dispose();
    GroundReset::WatchBackground(*this, false);
    // Stops the countdown while the popup is disabled; OnEnable starts a new one.
    engine::Engine::Current().scheduler().Kill(resetTimeRoutine_);
    UI_Popup::OnDisable();
}

void UI_DungeonGround::SetFieldType(Data::FieldType fieldType, bool) {
    Init();
    fieldType_ = fieldType;
    dungeonMeta_ = &Controller::DesignRow<Data::DbDungeonMeta>(fieldType);
    // Needs fieldType_ set above, since the countdown is made for that dungeon.
    RestartCountdown();
    GroundReset::WatchBackground(*this, true);
    if (engine::ui::Text* title = TextOf(Texts::T_Title)) title->text = Utils::LocalString::Get(dungeonMeta_->NameId);
    WhenRecordChanged();
    Preset().SetValue(Controller::SettingController::I().GetSkillPresetFor(fieldType));
    SetSkillPreset();
}

void UI_DungeonGround::EnterStage(engine::ui::PointerEventData&) {
    Managers::Manager::Field()->EnterDungeon(RunField(), 1);
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    ui.CloseAllPopupUI(true);
    // The callback from CountDone captures nothing, so it does not depend on this popup, which has
    // been told to close by then.
    if (auto* count = ui.ShowSceneUI<UI_TrainingGroundCount>()) count->Count(kCountFrom, CountDone());
}

std::function<void()> UI_DungeonGround::CountDone() const {
    return [] {
        // The field manager is looked up when the count ends, not when it starts, and a missing
        // one is skipped.
        if (Managers::Game::FieldManager* field = Managers::Manager::Field()) field->SpawnGame(false, true, true);
    };
}

// The time spent away is not used; the countdown is simply started afresh.
void UI_DungeonGround::WhenBackFromBackground(platform::TimeSpan, platform::DateTime) { RestartCountdown(); }

void UI_DungeonGround::WhenRecordChanged() {
    if (engine::ui::Text* record = TextOf(RecordText())) record->text = Record();
}

void UI_DungeonGround::RestartCountdown() {
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    // SetFieldType, OnEnable and the return from background all come here, so the old routine is
    // killed first; otherwise several would write the same text.
    scheduler.Kill(resetTimeRoutine_);
    resetTimeRoutine_ = scheduler.Start(
        GroundReset::Countdown(fieldType_, [this] { return TextOf(Texts::T_ResetTime); }), {}, Life());
}

}  // namespace UIs
