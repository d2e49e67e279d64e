#pragma once

#include <cstdint>

#include "core/IDayDiffChecker.h"
#include "data/DbField.h"
#include "data/DbUserModel.h"

namespace Data {

// The wisdom row (id 0): level, experience and the two daily rewards, which a new day frees.
class DbUserWisdom final : public DbUserModel<DbUserWisdom>, public Utils::IDayDiffChecker {
public:
    DbField<std::int32_t> Level{1, Id(), this};
    DbField<std::int64_t> Exp{0, Id(), this};
    // The free daily wisdom reward was taken today.
    DbField<bool> IsFreeRewarded{false, Id(), this};
    // The advertisement-paid daily wisdom reward was taken today.
    DbField<bool> IsAdRewarded{false, Id(), this};

    DbUserWisdom() = default;
    DbUserWisdom(std::int32_t level, std::int64_t exp, bool isFreeRewarded, bool isAdRewarded);

    Rows AdjustDataModification(Rows saved) override { return saved; }

    // Frees both rewards when a calendar day has passed since the save's wisdom reset date, then
    // stores now as that date; dayDiff is not used.
    void HandleDayDiff(platform::DateTime now, int dayDiff) override;

protected:
    Rows GetInitials() override { return OneRow(); }
};

}  // namespace Data
