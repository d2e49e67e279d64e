#include "StandIns.h"

#include "engine/Log.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace Game {

void LoggedSave::ForceSave(FORCESAVE reason) {
    engine::Log::Warning("ForceSave ", Utils::EnumToString(reason), ": no save connection yet");
}

void NoDungeonEntrance::Show(std::string_view popup, Data::FieldType, bool) {
    engine::Log::Error("UIManager: no dungeon entrance screens to show ", popup);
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
