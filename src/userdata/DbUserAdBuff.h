#pragma once

#include <cstdint>

#include "data/DbField.h"
#include "data/Enums.h"
#include "platform/time/DateTime.h"

namespace Data {

// One advertisement buff of the wallet: a stat raised for a while after an advertisement, with
// a count of uses since the last new day.
class DbUserAdBuff {
public:
    // The saved fields.
    struct Values {
        Data::AdBuffType AdBuffType{};
        StatType BuffType{};
        platform::DateTime StartTime{};
        bool IsUsing = false;
        std::int32_t LeftTime = 0;
        std::int32_t UseCount = 0;
    };

    // IsUsing is bound to the wallet row with id 0.
    DbUserAdBuff(const Values& values, DbUserModelBase* parent);

    Data::AdBuffType AdBuffType;
    StatType BuffType;
    platform::DateTime StartTime;
    DbField<bool> IsUsing;
    // Seconds left while on; the field HUD counts it down.
    std::int32_t LeftTime;
    std::int32_t UseCount;

    // Switches the buff on at the server time for the DbAdBuff Duration and applies its stat.
    void Use(platform::DateTime time);
    // After a load: a buff whose time ran out while the game was closed is switched off, one
    // still running gets its time left and its stat, and one that is off has its stat withdrawn.
    void CatchUp(platform::DateTime now, std::int32_t duration);
};

}  // namespace Data
