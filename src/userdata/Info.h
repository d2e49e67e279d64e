#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "userdata/Attend.h"
#include "userdata/DbUserAttend.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserEventAttend.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserLevelPoint.h"
#include "userdata/DbUserMainQuest.h"
#include "userdata/DbUserSeasonPass.h"
#include "userdata/DbUserStat.h"
#include "userdata/Equip.h"
#include "userdata/EventAttend.h"
#include "userdata/Level.h"
#include "userdata/LevelPoint.h"
#include "userdata/MainQuest.h"
#include "userdata/SaveRecord.h"
#include "userdata/SeasonPass.h"
#include "userdata/Stat.h"

namespace Data {

// The info part of the snapshot: play time, the single-row tables and the reset dates.
struct Info {
    static constexpr std::int32_t kVersion = 1;

    std::int32_t version = 0;
    platform::TimeSpan playTime;
    std::optional<Data::Level> level;
    std::optional<Data::MainQuest> mainQuest;
    std::optional<Data::LevelPoint> levelPoint;
    std::optional<Data::Stat> stat;
    std::optional<Data::SeasonPass> seasonPass;
    std::optional<Data::Attend> attend;
    std::optional<Data::EventAttend> eventAttend;
    std::optional<Data::Equip> equip;
    platform::DateTime createdDate;
    platform::DateTime questResetDate;
    platform::DateTime currencyResetDate;
    platform::DateTime levelResetDate;
    platform::DateTime wisdomResetDate;
    // Kept in the local record only: the server row has no column for it.
    platform::DateTime unlimitedResetDate;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"version", &Info::version},
                          SaveKey{"playTime", &Info::playTime},
                          SaveKey{"level", &Info::level},
                          SaveKey{"mainQuest", &Info::mainQuest},
                          SaveKey{"levelPoint", &Info::levelPoint},
                          SaveKey{"stat", &Info::stat},
                          SaveKey{"seasonPass", &Info::seasonPass},
                          SaveKey{"attend", &Info::attend},
                          SaveKey{"eventAttend", &Info::eventAttend},
                          SaveKey{"equip", &Info::equip},
                          SaveKey{"createdDate", &Info::createdDate},
                          SaveKey{"questResetDate", &Info::questResetDate},
                          SaveKey{"currencyResetDate", &Info::currencyResetDate},
                          SaveKey{"levelResetDate", &Info::levelResetDate},
                          SaveKey{"wisdomResetDate", &Info::wisdomResetDate},
                          SaveKey{"unlimitedResetDate", &Info::unlimitedResetDate}};
    }

    // Saves from before the event attendance and the season pass read with empty ones.
    void ApplyReadingDefaults();

    // A new player's: created now, every reset done now, the sub-records from the live rows.
    static Info WhenCreated(platform::DateTime now);
    // Before a returning player's Info is read: zero-filled sub-records, zero dates.
    static Info WhenLoad();
    // Overwrites every sub-record from the row with id 0 of its live table. Play time and the
    // dates are their owners' to move.
    void Set();

    // One row with id 0 each; a sub-record that is missing leaves the table its initial row.
    std::optional<DbUserEquip::Rows> ConvertToEquip() const;
    std::optional<DbUserLevel::Rows> ConvertToLevel() const;
    std::optional<DbUserLevelPoint::Rows> ConvertToLevelPoint() const;
    std::optional<DbUserStat::Rows> ConvertToStat() const;
    std::optional<DbUserSeasonPass::Rows> ConvertToSeasonPass() const;
    std::optional<DbUserAttend::Rows> ConvertToAttend() const;
    std::optional<DbUserEventAttend::Rows> ConvertToEventAttend() const;
    // A quest id of 0 leaves the main quest its initial row too.
    std::optional<DbUserMainQuest::Rows> ConvertToMainQuest() const;

    friend bool operator==(const Info&, const Info&) = default;
};

}  // namespace Data
