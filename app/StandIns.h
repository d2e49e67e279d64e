#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "core/SaveTrigger.h"
#include "core/ServerClock.h"
#include "data/ICollectionChecker.h"
#include "data/IDbSummonProbability.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "userdata/StatRules.h"

// Stand-ins for the parts of the game that do not exist yet. Each answers what its seam needs in
// the plainest sound way, and the issue that builds the owner replaces it (docs/ARCHITECTURE.md).
namespace Game {

// Until the backend connection's local save exists a save is logged and nothing is written.
class LoggedSave final : public ISaveTrigger {
public:
    void ForceSave(FORCESAVE reason) override;
};

// Until the stat rules exist no stat is recomputed and the hero's totals read 0.
class NoStatRules final : public Data::IStatRules {
public:
    void Apply(Data::StatType) override {}
    void Disapply(Data::StatType) override {}
    platform::BigInteger CombatPower() const override { return 0; }
    platform::BigInteger Attack() const override { return 0; }
    platform::BigInteger Hp() const override { return 0; }
};

// Until the equipment controllers exist no wisdom collection counts as done, so none can be claimed.
class NoCollectionDone final : public Data::ICollectionChecker {
public:
    bool IsCollectionDone(const Data::DbWisdomCollection&) const override { return false; }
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
