#include "services/UserDataLoad.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/Define.h"
#include "core/ILoginScreen.h"
#include "core/LoginSeams.h"
#include "data/DbLoadChecker.h"
#include "engine/Log.h"
#include "rules/SettingController.h"
#include "services/BackendManager.h"
#include "services/BackendSave.h"
#include "services/LoadDaySteps.h"
#include "services/ServerTables.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserPlay.h"
#include "userdata/ProfileInfo.h"
#include "userdata/UserInfo.h"

namespace Managers {
namespace {

using Data::UserInfo;
using platform::backend::GAMEDATA_STATE;

// The load cannot go on: the login stops at the network panel.
void Refuse(const std::string& why) {
    engine::Log::Error("UserDataLoad: ", why);
    if (UIs::ILoginScreen* shown = Scenes::LoginScreen()) shown->NetworkCheck();
}

// The backend id, which binds the local records to their player.
std::string_view PlayerId() { return Controller::SettingController::Id; }

// The tables that live in memory only, rebuilt on every start.
void BuildMemoryTables() {
    Data::DbUserPlay().Set(std::nullopt);
    Data::DbUserBadge().Set(std::nullopt);
}

}  // namespace

engine::Routine UserDataLoad::Load() {
    save_.BeginLoad();
    if (!connection_.GetServerTime()) {
        Refuse("the server time cannot be read");
        co_return;
    }
    const platform::DateTime now = connection_.clock().Now();
    save_.SetLastUpdatedTime(now);

    // The Info row says whether the player has saved on the server, and when.
    const platform::backend::GameDataRow info = backend_.GetMyData("Info");
    if (info.state == GAMEDATA_STATE::ERROR) {
        Refuse("the player's rows cannot be read");
        co_return;
    }
    const std::optional<SavedData> local = LocalInfo();
    bool useLocal = local.has_value();
    // A device that has not saved since another wrote the server's rows must not carry its
    // older state over them.
    if (useLocal && info.state == GAMEDATA_STATE::SUCCESS && info.updatedAt - local->now >= kClockSlack) {
        engine::Log::Warning(
            "UserDataLoad: the server's rows are newer than this device's records, which are set aside");
        useLocal = false;
    }
    if (!useLocal) records_.DeleteFile();
    const bool loaded =
        useLocal || info.state == GAMEDATA_STATE::SUCCESS ? LoadReturning(now, useLocal) : CreateNew(now);
    if (!loaded) co_return;
    Data::DbLoadChecker::I().Check();
}

std::optional<SavedData> UserDataLoad::LocalInfo() {
    auto info = records_.Read(SavedRecordType::Info, PlayerId());
    std::string unreadable = info ? std::string() : info.error().message;
    // Records of one save are used together or not at all: one that cannot be read sets the
    // device's save aside, and only the server's rows are trusted.
    if (info && *info) {
        for (const ServerTable& table : WrittenTables()) {
            auto read = records_.Read(*table.record, PlayerId());
            if (!read) {
                unreadable = read.error().message;
                break;
            }
        }
    }
    if (unreadable.empty()) return info ? *info : std::nullopt;
    engine::Log::Warning("UserDataLoad: the local records cannot be read (", unreadable,
                         "); the server's rows are used");
    return std::nullopt;
}

bool UserDataLoad::CreateNew(platform::DateTime now) {
    engine::Log::Info("UserDataLoad: a new player; the user tables start from their initial rows");
    // The tables first, from an empty snapshot: the new player's snapshot is made from them.
    UserInfo().SetLiveTables(0, false);
    BuildMemoryTables();
    UserInfo::WhenCreated(now);
    Data::ProfileInfo::Created();
    save_.TablesSet(now);
    RunNewPlayerDaySteps(now);
    isNewPlayer_ = true;
    fromLocal_ = false;
    offlineTime_ = {};
    // Stored at once and all together, so that the next start finds the whole player; rows left
    // without an Info row by an older, interrupted first start are replaced.
    if (!save_.SaveAndCreateData()) {
        Refuse("the new player's rows could not be stored");
        return false;
    }
    return true;
}

void UserDataLoad::Saved(platform::DateTime when) {
    if (!lastSave_ || *lastSave_ < when) lastSave_ = when;
}

bool UserDataLoad::ReadPart(const ServerTable& table, std::optional<SavedRecordType> local, bool useLocal) {
    UserInfo& saved = UserInfo::saved;
    if (useLocal && local) {
        // Checked readable before the load chose the local records.
        if (auto read = records_.Read(*local, PlayerId()); read && *read) {
            if (!table.localParse) return true;  // the display marker: its presence is all it says
            if (auto error = (saved.*table.localParse)((*read)->value)) {
                Refuse(error->part + ": " + error->message);
                return false;
            }
            Saved((*read)->now);
            return true;
        }
    }
    const platform::backend::GameDataRow row = backend_.GetMyData(table.name);
    if (row.state == GAMEDATA_STATE::ERROR) {
        Refuse(std::string("the row of ") + table.name + " cannot be read");
        return false;
    }
    if (row.state == GAMEDATA_STATE::NODATA) {
        missing_.push_back(&table);
        return true;
    }
    if (auto error = ReadRow(table, row, saved)) {
        Refuse(error->part + ": " + error->message);
        return false;
    }
    Saved(row.updatedAt);
    return true;
}

bool UserDataLoad::LoadReturning(platform::DateTime now, bool useLocal) {
    UserInfo::WhenLoad();
    UserInfo& saved = UserInfo::saved;
    missing_.clear();
    lastSave_.reset();
    for (const ServerTable& table : WrittenTables()) {
        if (!ReadPart(table, table.record, useLocal)) return false;
    }
    if (!ReadPart(RankingTable(), std::nullopt, false)) return false;
    const platform::DateTime lastSave = lastSave_.value_or(now);
    const int dayDiff = Define::GetDayDiff(lastSave, now);
    const bool isNewWeek = Define::IsWeekDiff(lastSave, now, dayDiff, DayOfWeek::Monday);
    try {
        if (auto error = saved.SetLiveTables(dayDiff, isNewWeek)) {
            Refuse(error->part + ": " + error->message);
            return false;
        }
    } catch (const std::out_of_range& error) {
        Refuse(std::string("a saved value is out of range: ") + error.what());
        return false;
    }
    save_.TablesSet(now);
    if (!Complete(useLocal)) return false;
    RunReturningDaySteps(now, lastSave, dayDiff);
    BuildMemoryTables();
    isNewPlayer_ = false;
    fromLocal_ = useLocal;
    offlineTime_ = now - lastSave;
    engine::Log::Info("UserDataLoad: a returning player, away ", static_cast<long long>(offlineTime_.TotalSeconds()),
                      " s; the user tables come from the ", useLocal ? "local records" : "saved rows");
    return true;
}

bool UserDataLoad::Complete(bool fromLocal) {
    if (missing_.empty()) return true;
    // The device saved a player the service lacks rows of (a first start stopped before its rows
    // were stored): every row goes up together, so the service never holds part of a player.
    if (fromLocal) {
        engine::Log::Warning("UserDataLoad: the service lacks rows of the saved player; every row is stored again");
        if (save_.SaveAndCreateData()) return true;
        Refuse("the saved player's rows could not be stored");
        return false;
    }
    std::vector<platform::backend::TableRow> rows;
    std::string names;
    for (const ServerTable* table : missing_) {
        rows.emplace_back(table->name, table->columns(UserInfo::saved));
        names += (names.empty() ? "" : ", ") + std::string(table->name);
    }
    engine::Log::Warning("UserDataLoad: the saved player has no row of ", names, "; stored from their initial rows");
    if (backend_.WriteRows(rows)) return true;
    Refuse("the missing rows of " + names + " could not be stored");
    return false;
}

}  // namespace Managers
