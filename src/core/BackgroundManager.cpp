#include "core/BackgroundManager.h"

#include <cstdint>

#include "core/SaveTrigger.h"
#include "core/ServerClock.h"
#include "core/TimeAwayHooks.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace Managers::Base {
namespace {

// The field kinds this manager tells apart; the design tables define them all.
namespace field {
constexpr int Stage = 0, TrainingDungeon = 7;
}

constexpr const char* kFieldScene = "Field";

platform::TimeSpan WholeSeconds(double seconds) {
    return platform::TimeSpan(static_cast<std::int64_t>(seconds) * platform::TimeSpan::kTicksPerSecond);
}

}  // namespace

void BackgroundManager::Add(Utils::IBackgroundChecker* update) { checks_.Add(update); }

void BackgroundManager::Remove(Utils::IBackgroundChecker* update) { checks_.Remove(update); }

void BackgroundManager::Awake() {
    for (Utils::IBackgroundChecker* checker : TimeAwayCheckers().Call(&ITimeAwayCheckers::BackgroundCheckers)) {
        Add(checker);
    }
}

bool BackgroundManager::IsWatching() {
    if (!checkCurrentScene_) return true;
    if (engine::SceneManager::ActiveSceneName() != kFieldScene) return false;
    if (!FieldRun().Call(&IFieldRun::IsInit)) return false;
    checkCurrentScene_ = false;
    return true;
}

void BackgroundManager::OnApplicationPause(bool paused) {
    if (!IsWatching()) return;
    if (!paused) {
        returned_ = pausedAt_.has_value();
        return;
    }
    // Away again before a frame ran: still the same absence.
    if (returned_) {
        returned_ = false;
        return;
    }
    pauseTime_ = ServerClock::Now();
    pausedAt_ = engine::Time::unscaledTime();
}

void BackgroundManager::Update() {
    if (!returned_) return;
    returned_ = false;
    // The unscaled clock is monotonic and counts the background, so neither a device clock
    // moved meanwhile nor a server clock standing still changes the time away.
    const platform::TimeSpan away = WholeSeconds(engine::Time::unscaledTime() - *pausedAt_);
    pausedAt_.reset();
    ComeBack(away);
}

void BackgroundManager::ComeBack(platform::TimeSpan away) {
    if (pauseTime_ < BackendTimes().Call(&IBackendTimes::LastUpdatedTime)) return;
    const platform::DateTime now = ServerClock::Now();
    BackendTimes().Call(&IBackendTimes::SetBackgroundTime, away);
    if (away > platform::TimeSpan(0, 0, 0, kLongAbsenceSeconds)) EndRunForAbsence(away);
    checks_.ForEach([&](Utils::IBackgroundChecker& check) { check.WhenBackFromBackground(away, now); });
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::PAUSE);
}

void BackgroundManager::EndRunForAbsence(platform::TimeSpan away) {
    const Data::FieldType current = FieldRun().Call(&IFieldRun::CurField);
    const int kind = static_cast<int>(current);
    if (kind == field::TrainingDungeon) AbsenceScreens().Call(&IAbsenceScreens::RemoveTrainingStage);
    const Utils::GameOverType reason = kind == field::Stage ? Utils::GameOverType::StageMove : Utils::GameOverType::GiveUp;
    // -1: the game over schedules no new run; the offline reward starts it when it closes.
    FieldRun().Call(&IFieldRun::GameOver, reason, -1, current);
    AbsenceScreens().Call(&IAbsenceScreens::ShowOfflineReward, away);
}

}  // namespace Managers::Base
