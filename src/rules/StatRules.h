#pragma once

#include <cstdint>
#include <vector>

#include "core/EventsManager.h"
#include "data/Enums.h"
#include "platform/bigint/BigInteger.h"

namespace Controller {

// What the final stats ask of the rules that own the bought stat levels: StatController's and
// LevelPointController's value of a stat (0 for a stat they do not hold).
class IBoughtStats {
public:
    virtual ~IBoughtStats() = default;
    virtual std::int64_t GoldStatValue(Data::StatType type) const = 0;
    virtual std::int64_t LevelPointValue(Data::StatType type) const = 0;
};

// LevelController's feature locks.
class IFeatureLocks {
public:
    virtual ~IFeatureLocks() = default;
    virtual bool CheckIsLocked(Data::LockType lock) const = 0;
    // The fields whose changes may open the lock.
    virtual std::vector<Utils::WatchedField> GetUpdatedFieldForLock(Data::LockType lock) const = 0;
};

// AbilityController's current preset (0 to 4) and rune levels.
class IAbilityPresets {
public:
    virtual ~IAbilityPresets() = default;
    virtual std::int32_t CurrentPreset() const = 0;
    // How many slots of the current preset carry this rune.
    virtual std::int32_t RuneLevel(Data::StatType rune) const = 0;
};

// The power toast overlay: the power now and the rise it announces.
class IPowerToast {
public:
    virtual ~IPowerToast() = default;
    virtual void Set(const platform::BigInteger& power, const platform::BigInteger& rise) = 0;
};

// The process-wide installation, filled by the start-up. Reaching a part that is not installed
// throws std::logic_error naming it.
struct StatRules {
    IBoughtStats* boughtStats = nullptr;
    IFeatureLocks* featureLocks = nullptr;
    IAbilityPresets* abilityPresets = nullptr;
    IPowerToast* powerToast = nullptr;

    static StatRules& Installed();

    static const IBoughtStats& BoughtStats();
    static const IFeatureLocks& FeatureLocks();
    static const IAbilityPresets& AbilityPresets();
    static IPowerToast& PowerToast();
};

}  // namespace Controller
