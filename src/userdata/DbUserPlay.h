#pragma once

#include <cstdint>

#include "data/DbField.h"
#include "data/DbUserModel.h"
#include "userdata/MemoryOnlyRows.h"
#include "platform/bigint/BigInteger.h"

namespace Data {

// The state of the run on the battle field, in memory only; the play rules reset it each run.
class DbUserPlay : public DbUserModel<DbUserPlay> {
public:
    DbUserPlay() = default;

    DbField<std::int32_t> KillCount{0, Id(), this};
    // The run's kill goal is armed: meeting it ends the run in success.
    DbField<bool> CheckKillCount{true, Id(), this};
    // Seconds left in the run.
    DbField<std::int32_t> TimeLimit{0, Id(), this};
    // The boss's remaining health, or the book unit's in defense stages.
    DbField<platform::BigInteger> RedBarProgress{platform::BigInteger(), Id(), this};
    platform::BigInteger RedBarMaxProgress;
    DbField<std::int32_t> MonsterCount{0, Id(), this};

    // Never saved, so never given rows to keep.
    Rows AdjustDataModification(Rows) override { RefuseSavedRows(); }

protected:
    Rows GetInitials() override { return OneRow(); }
};

}  // namespace Data
