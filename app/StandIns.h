#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveTrigger.h"
#include "core/ScreenHooks.h"
#include "core/ServerClock.h"
#include "core/TimeAwayHooks.h"
#include "data/IDbSummonProbability.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "userdata/ItemRules.h"

// Stand-ins for the parts of the game that do not exist yet. Each answers what its seam needs in
// the plainest sound way, and the issue that builds the owner replaces it (docs/ARCHITECTURE.md).
namespace Game {

// Until the backend connection's local save exists a save is logged and nothing is written.
class LoggedSave final : public ISaveTrigger {
public:
    void ForceSave(FORCESAVE reason) override;
};

// Until the necklace, wisdom and collection rules exist no necklace copies land, no wisdom grows
// and no collection red dot moves; what is worn is the loadout's (EquipItemRules, ItemWiring.h).
class NoNecklaceWisdomRules : public Data::IItemRules {
public:
    void AddNecklace(std::int32_t, std::int32_t) override {}
    void CheckNecklaceUpgrade() override {}
    void WisdomAddExp(std::int64_t) override {}
    void CollectionSetCanRewarded() override {}
};

// Until the guide exists no popup moves it on.
class NoGuide final : public Managers::Base::IGuide {
public:
    void Check(UIBases::UI_Popup&) override {}
    void CheckCurQuest() override {}
};

// Until the field camera exists the field effects stay as they are under popups.
class NoFieldCamera final : public Managers::Base::IFieldCamera {
public:
    void OnOffUI(bool) override {}
};

// The setting from the settings row; until the power-saving screen's component exists its
// object is shown bare.
class SettingPowerSaving final : public Managers::Base::IPowerSaving {
public:
    bool IsAutoPowerSaving() const override;
    void Attach(engine::GameObject&) override {}
};

// Until the quit confirmation exists no popup is one and the back key on an empty stack does nothing.
class NoQuitPopup final : public Managers::Base::IQuitPopup {
public:
    bool IsQuit(const UIBases::UI_Popup&) const override { return false; }
    void Show() override {}
};

// Until the quest and drop-event rules exist a play minute counts for nothing.
class NoPlayMinute final : public Managers::Base::IPlayMinute {
public:
    void DoPlayTimeQuest() override {}
    void TryDropEvent() override {}
};

// Until the dungeon entrance screens exist none is ever busy and showing one logs that it is missing.
class NoDungeonEntrance final : public Managers::Base::IDungeonEntrance {
public:
    bool IsBusy() const override { return false; }
    void Show(std::string_view popup, Data::FieldType field, bool forceRefresh) override;
};

// Until the battle field exists the field scene is the running field and it runs the stage ladder.
class SceneFieldRun final : public Managers::Base::IFieldRun {
public:
    bool IsInit() const override { return true; }
    Data::FieldType CurField() const override { return Data::FieldType::Stage; }
    void GameOver(Utils::GameOverType, float, Data::FieldType) override {}
};

// Until the HUD exists a long absence shows nothing.
class NoAbsenceScreens final : public Managers::Base::IAbsenceScreens {
public:
    void RemoveTrainingStage() override {}
    void ShowOfflineReward(platform::TimeSpan) override {}
};

// Until the relic controller exists the relic odds are the design table's grade weights as they
// stand, without moving the weight of grades whose relics are all at the top level.
class TableRelicOdds final : public Data::IDbSummonProbability {
public:
    std::int32_t GetPr(std::int32_t idx) const override;
};

// Until the backend connection exists the server's time is the one the login read, carried on by
// the steady clock; before the login it is the system's UTC time.
class LoginServerClock final : public IServerTimeSource {
public:
    // Takes the login's server time; none (the service did not answer) keeps the system clock.
    void Sync(std::optional<platform::DateTime> serverNow);
    platform::DateTime Now() const override;
    // The server time of the last login; none before it.
    std::optional<platform::DateTime> LastLogin() const { return loginTime_; }

private:
    std::optional<platform::DateTime> loginTime_;
    std::chrono::steady_clock::time_point syncedAt_;
};

}  // namespace Game
