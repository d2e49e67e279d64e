#pragma once

#include <cstdint>

#include "data/DbField.h"
#include "data/DbUserModel.h"
#include "platform/bigint/BigInteger.h"

namespace Data {

// The player's relics: copies held and the level reached. Every growth try spends a copy and
// succeeds by a per-mille chance; copies can be sold for Dia.
class DbUserRelic final : public DbUserModel<DbUserRelic> {
public:
    DbField<platform::BigInteger> Count{platform::BigInteger(0), Id(), this};
    DbField<std::int32_t> Level{0, Id(), this};

    DbUserRelic() = default;
    // A saved relic, before its values are loaded.
    explicit DbUserRelic(std::int32_t id) : DbUserModel(id) {}
    DbUserRelic(std::int32_t id, platform::BigInteger count, std::int32_t level);

    // Saved rows stay, but for those of relics DbRelic no longer has (their save records stay);
    // every relic without one gets a fresh row after them.
    Rows AdjustDataModification(Rows saved) override;

    // True when the level rose. At the highest level or without copies it changes nothing.
    bool TryGrowth();
    // Sells every copy for Dia; the level stays.
    void Sell();

    // The sum of Level over all relics.
    static std::int32_t TotalLevel();

protected:
    Rows GetInitials() override;
};

}  // namespace Data
