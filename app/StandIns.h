#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CoreManagers.h"
#include "core/ManagerHooks.h"
#include "core/ScreenHooks.h"
#include "core/TimeAwayHooks.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "userdata/ItemRules.h"
#include "userdata/ProfileHooks.h"
#include "userdata/WalletHooks.h"
#include "ui/hud/main/HudScreens.h"

// Stand-ins for the parts of the game that do not exist yet. Each answers what its seam needs in
// the plainest sound way, and the issue that builds the owner replaces it (docs/ARCHITECTURE.md).
namespace Game {

// Until the guide exists no popup moves it on.
class NoGuide final : public Managers::Base::IGuide {
public:
    void Check(UIBases::UI_Popup&) override {}
    void CheckCurQuest() override {}
};

// The setting from the settings row; until the power-saving screen's component exists its
// object is shown bare, over a field camera that draws the power-saving layer alone while it shows.
class SettingPowerSaving final : public Managers::Base::IPowerSaving {
public:
    bool IsAutoPowerSaving() const override;
    void Attach(engine::GameObject& screen) override;
};

// Until the quit confirmation exists no popup is one and the back key on an empty stack does nothing.
class NoQuitPopup final : public Managers::Base::IQuitPopup {
public:
    bool IsQuit(const UIBases::UI_Popup&) const override { return false; }
    void Show() override {}
};

// Until the dungeon entrance screens exist none is ever busy and showing one logs that it is missing.
class NoDungeonEntrance final : public Managers::Base::IDungeonEntrance {
public:
    bool IsBusy() const override { return false; }
    void Show(std::string_view popup, Data::FieldType field, bool forceRefresh) override;
};

// The design and user tables' load countdown, for the hub.
class LoadedUserTables final : public Managers::IUserTablesState {
public:
    bool UserTablesReady() const override;
};

// The volume settings of the settings row.
class SettingVolumes final : public Managers::ISoundSettings {
public:
    float BgmSound() const override;
    float SfxSound() const override;
    engine::Subscription SubscribeBgmSound(std::function<void()> changed) override;
    engine::Subscription SubscribeSfxSound(std::function<void()> changed) override;
};

// Until the reward toast exists its title and lines are logged.
class LoggedRewardToast final : public Data::IRewardToast {
public:
    void ShowRewardToast(std::int32_t textId, const std::vector<Data::DbReward>& rewards) override;
};

// The nickname SettingController holds since the login's user information.
class SettingNickname final : public Data::IProfileNames {
public:
    std::string Nickname() const override;
};

// Until the HUD exists a long absence shows nothing.
class NoAbsenceScreens final : public Managers::Base::IAbsenceScreens {
public:
    void RemoveTrainingStage() override {}
    void ShowOfflineReward(platform::TimeSpan) override {}
};

// Until the popups of the later screens and the reward fly-in exist, opening one logs that it is
// missing; no such popup is ever open.
class LoggedHudScreens final : public UIs::IHudScreens {
public:
    void Open(std::string_view caller, UIs::HudPopup popup) override;
    void AdjustOncePackages() override {}
    void ShowRewardEffect(engine::Vector3 from) override;
};

}  // namespace Game
