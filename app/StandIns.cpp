#include "StandIns.h"

#include <utility>

#include "data/DbLoadChecker.h"
#include "engine/Log.h"
#include "rules/SettingController.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace Game {

void LoggedSave::ForceSave(FORCESAVE reason) {
    engine::Log::Warning("ForceSave ", Utils::EnumToString(reason), ": no save connection yet");
}

void NoDungeonEntrance::Show(std::string_view popup, Data::FieldType, bool) {
    engine::Log::Error("UIManager: no dungeon entrance screens to show ", popup);
}

void LoggedRewardToast::ShowRewardToast(std::int32_t textId, const std::vector<Data::DbReward>& rewards) {
    engine::Log::Info("Reward toast ", textId, ": ", rewards.size(), " reward lines");
}

std::string SettingNickname::Nickname() const { return Controller::SettingController::Nickname; }

bool LoadedUserTables::UserTablesReady() const { return Data::DbLoadChecker::I().IsAllLoaded(); }

namespace {

Data::DbUserSetting& Settings() { return Data::LiveRow<Data::DbUserSetting>("DbUserSetting"); }

engine::Subscription Follow(Data::DbField<float>& setting, std::function<void()> changed) {
    return setting.ValueChanged.Subscribe([changed = std::move(changed)](auto&, auto&) { changed(); });
}

}  // namespace

float SettingVolumes::BgmSound() const { return Settings().BGMSound.Value(); }
float SettingVolumes::SfxSound() const { return Settings().SfxSound.Value(); }
engine::Subscription SettingVolumes::SubscribeBgmSound(std::function<void()> changed) {
    return Follow(Settings().BGMSound, std::move(changed));
}
engine::Subscription SettingVolumes::SubscribeSfxSound(std::function<void()> changed) {
    return Follow(Settings().SfxSound, std::move(changed));
}

bool SettingPowerSaving::IsAutoPowerSaving() const {
    return Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsAutoPowerSaving.Value();
}

void LoginServerClock::Sync(std::optional<platform::DateTime> serverNow) {
    loginTime_ = serverNow;
    syncedAt_ = std::chrono::steady_clock::now();
}

platform::DateTime LoginServerClock::Now() const {
    if (!loginTime_) return ServerClock::SystemUtcNow();
    const auto elapsed = std::chrono::steady_clock::now() - syncedAt_;
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(elapsed);
    return *loginTime_ + platform::TimeSpan(ticks.count());
}

}  // namespace Game
