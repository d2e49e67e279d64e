/*
 * Switches an advertisement buff on and brings it up to date after a load, telling the stat rules
 * about its stat each time.
 */
#include "userdata/DbUserAdBuff.h"

#include <stdexcept>

#include "data/DbAdBuff.h"
#include "userdata/SecondCountdown.h"
#include "userdata/StatRules.h"

namespace Data {

DbUserAdBuff::DbUserAdBuff(const Values& v, DbUserModelBase* parent)
    : AdBuffType(v.AdBuffType),
      BuffType(v.BuffType),
      StartTime(v.StartTime),
      IsUsing(v.IsUsing, 0, parent),
      LeftTime(v.LeftTime),
      UseCount(v.UseCount) {}

void DbUserAdBuff::Use(platform::DateTime time) {
    const DbAdBuff* row = DbAdBuff::Get(AdBuffType);
    // Thrown before anything changes, so a failed use is not counted.
    if (!row) throw std::runtime_error("DbAdBuff has no " + Utils::EnumToString(AdBuffType) + " row");
    StartTime = time;
    ++UseCount;
    LeftTime = row->Duration;
    IsUsing.SetValue(true);
    StatRules().Call(&IStatRules::Apply, BuffType);
}

void DbUserAdBuff::CatchUp(platform::DateTime now, std::int32_t duration) {
    if (!IsUsing.Value()) {
        StatRules().Call(&IStatRules::Disapply, BuffType);
        return;
    }
    // With a duration of 600 and a start at 12:00:00, the buff is still on at 12:10:00 with 0
    // seconds left and goes off after that. At 12:04:00 it has 600 - 240 = 360 left.
    if (StartTime + platform::TimeSpan(0, 0, 0, duration) < now) {
        IsUsing.SetValue(false);
        StatRules().Call(&IStatRules::Disapply, BuffType);
        return;
    }
    LeftTime = static_cast<std::int32_t>(duration - WholeSeconds(now - StartTime));
    StatRules().Call(&IStatRules::Apply, BuffType);
}

}  // namespace Data
