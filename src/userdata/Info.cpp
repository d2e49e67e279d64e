/*
 * Converts the info part of the snapshot to and from the single-row live tables. Set pulls the
 * live rows into the sub-records, and the ConvertTo methods build fresh rows from them for
 * loading. Both directions share one template each, so a new table needs a line in Set and its own
 * ConvertTo method.
 */
#include "userdata/Info.h"

#include "userdata/LiveRow.h"

namespace Data {
namespace {

// The live table's rows built from a saved sub-record, or none without one.
template <class Row, class SubRecord>
std::optional<typename Row::Rows> OneRowFrom(const std::optional<SubRecord>& saved) {
    // No value, rather than an empty list of rows, tells the caller that nothing was saved for
    // this table.
    if (!saved) return std::nullopt;
    typename Row::Rows rows;
    rows.push_back(saved->ToRow());
    return rows;
}

template <class SubRecord, class Row>
void SetFromRow(std::optional<SubRecord>& saved, const char* table) {
    // An existing sub-record is updated in place; only a missing one is created first.
    if (!saved) saved.emplace();
    saved->Set(LiveRow<Row>(table));
}

}  // namespace

void Info::ApplyReadingDefaults() {
    // Sub-records that were read are left alone, so this belongs after the reading.
    if (!eventAttend) eventAttend.emplace();
    if (!seasonPass) seasonPass = SeasonPass::Empty();
}

Info Info::WhenCreated(platform::DateTime now) {
    Info created;
    created.version = kVersion;
    created.createdDate = now;
    // Reads the live tables, so they must hold the new player's rows before WhenCreated is called.
    // The dates around it are not touched by Set; play time and unlimitedResetDate keep their
    // defaults.
    created.Set();
    created.questResetDate = now;
    created.currencyResetDate = now;
    created.levelResetDate = now;
    created.wisdomResetDate = now;
    return created;
}

Info Info::WhenLoad() {
    Info empty;
    empty.version = kVersion;
    empty.level.emplace();
    empty.mainQuest.emplace();
    empty.levelPoint.emplace();
    empty.stat.emplace();
    empty.seasonPass.emplace();
    empty.attend.emplace();
    empty.eventAttend.emplace();
    empty.equip.emplace();
    return empty;
}

void Info::Set() {
    version = kVersion;
    SetFromRow<Equip, DbUserEquip>(equip, "DbUserEquip");
    SetFromRow<Data::Level, DbUserLevel>(level, "DbUserLevel");
    SetFromRow<Data::LevelPoint, DbUserLevelPoint>(levelPoint, "DbUserLevelPoint");
    SetFromRow<Data::Stat, DbUserStat>(stat, "DbUserStat");
    SetFromRow<Data::SeasonPass, DbUserSeasonPass>(seasonPass, "DbUserSeasonPass");
    SetFromRow<Data::MainQuest, DbUserMainQuest>(mainQuest, "DbUserMainQuest");
    SetFromRow<Data::Attend, DbUserAttend>(attend, "DbUserAttend");
    SetFromRow<Data::EventAttend, DbUserEventAttend>(eventAttend, "DbUserEventAttend");
}

std::optional<DbUserEquip::Rows> Info::ConvertToEquip() const { return OneRowFrom<DbUserEquip>(equip); }
std::optional<DbUserLevel::Rows> Info::ConvertToLevel() const { return OneRowFrom<DbUserLevel>(level); }
std::optional<DbUserLevelPoint::Rows> Info::ConvertToLevelPoint() const {
    return OneRowFrom<DbUserLevelPoint>(levelPoint);
}
std::optional<DbUserStat::Rows> Info::ConvertToStat() const { return OneRowFrom<DbUserStat>(stat); }
std::optional<DbUserSeasonPass::Rows> Info::ConvertToSeasonPass() const {
    return OneRowFrom<DbUserSeasonPass>(seasonPass);
}
std::optional<DbUserAttend::Rows> Info::ConvertToAttend() const { return OneRowFrom<DbUserAttend>(attend); }
std::optional<DbUserEventAttend::Rows> Info::ConvertToEventAttend() const {
    return OneRowFrom<DbUserEventAttend>(eventAttend);
}

std::optional<DbUserMainQuest::Rows> Info::ConvertToMainQuest() const {
    // A saved quest id of 0 answers like a missing record, while an id of 3 goes on to give one
    // row.
    if (mainQuest && mainQuest->questId == 0) return std::nullopt;
    return OneRowFrom<DbUserMainQuest>(mainQuest);
}

}  // namespace Data
