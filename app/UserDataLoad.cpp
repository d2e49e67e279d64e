#include "UserDataLoad.h"

#include "LoadDaySteps.h"

#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Define.h"
#include "core/ILoginScreen.h"
#include "core/LoginSeams.h"
#include "data/DbLoadChecker.h"
#include "engine/Log.h"
#include "platform/backend/Backend.h"
#include "services/BackendManager.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserPlay.h"
#include "userdata/ProfileInfo.h"
#include "userdata/UserInfo.h"

namespace Game {
namespace {

using platform::backend::GAMEDATA_STATE;
using platform::json::Value;
using Data::UserInfo;

// A part's single column, its record's JSON text.
Value OneColumn(const char* name, std::string text) {
    Value columns = Value::EmptyObject();
    columns.Add(name, Value::String(std::move(text)));
    return columns;
}

// The load cannot go on: the login stops at the network panel.
void Refuse(const std::string& why) {
    engine::Log::Error("UserDataLoad: ", why);
    if (UIs::ILoginScreen* shown = Scenes::LoginScreen()) shown->NetworkCheck();
}

// A part of the saved player: its table, how its row is read, and its row as it is now.
struct Part {
    const char* table;
    std::optional<Data::SnapshotError> (UserInfo::*parse)(const Value&);
    Value (*columns)(UserInfo&);
};

// Info goes last: the Info row is the one whose absence makes a new player.
constexpr Part kParts[] = {
    {"Equipments", &UserInfo::UserInfoParse<Data::Equipment>, [](UserInfo& u) { return u.GetEquipmentsToParam(); }},
    {"Records", &UserInfo::UserInfoParse<Data::Record>, [](UserInfo& u) { return u.GetRecordsToParam(); }},
    {"Relic", &UserInfo::UserInfoParse<Data::Relic>, [](UserInfo& u) { return OneColumn("relic", u.GetRelic()); }},
    {"Currency", &UserInfo::UserInfoParse<Data::CurrencyInfo>,
     [](UserInfo& u) { return OneColumn("currency", u.GetCurrency()); }},
    {"Ability", &UserInfo::UserInfoParse<Data::Ability>, [](UserInfo& u) { return OneColumn("ability", u.GetAbility()); }},
    {"RankingInfo", &UserInfo::UserRankParse, [](UserInfo& u) { return u.GetRankToParam(); }},
    {"Info", &UserInfo::UserNestedInfoParse, [](UserInfo& u) { return u.GetInfoParam(); }},
};

// The tables that live in memory only, rebuilt on every start.
void BuildMemoryTables() {
    Data::DbUserPlay().Set(std::nullopt);
    Data::DbUserBadge().Set(std::nullopt);
}

}  // namespace

engine::Routine UserDataLoad::Load() {
    if (!connection_.GetServerTime()) {
        Refuse("the server time cannot be read");
        co_return;
    }
    const platform::DateTime now = connection_.clock().Now();
    loadedAt_ = now;

    // The Info row says whether the player has saved before.
    const platform::backend::GameDataRow info = backend_.GetMyData("Info");
    if (info.state == GAMEDATA_STATE::ERROR) {
        Refuse("the player's rows cannot be read");
        co_return;
    }
    if (info.state == GAMEDATA_STATE::NODATA ? !CreateNew(now) : !LoadReturning(now, info.updatedAt)) co_return;
    Data::DbLoadChecker::I().Check();
}

bool UserDataLoad::CreateNew(platform::DateTime now) {
    engine::Log::Info("UserDataLoad: a new player; the user tables start from their initial rows");
    // The tables first, from an empty snapshot: the new player's snapshot is made from them.
    UserInfo().SetLiveTables(0, false);
    BuildMemoryTables();
    UserInfo::WhenCreated(now);
    Data::ProfileInfo::Created();
    RunNewPlayerDaySteps(now);
    isNewPlayer_ = true;
    offlineTime_ = {};
    // Stored at once and all together, so that the next start finds the whole player; rows left
    // without an Info row by an older, interrupted first start are replaced.
    if (!StoreRows()) {
        Refuse("the new player's rows could not be stored");
        return false;
    }
    return true;
}

bool UserDataLoad::StoreRows() {
    UserInfo& saved = UserInfo::saved;
    std::vector<platform::backend::TableRow> rows;
    for (const Part& part : kParts) rows.emplace_back(part.table, part.columns(saved));
    // Only written: other players' ranking screens read it.
    rows.emplace_back("RankingPlayerDisplayInfo", OneColumn("display", Data::ProfileInfo::ConvertDisplayInfo()));
    return backend_.WriteRows(rows);
}

bool UserDataLoad::LoadReturning(platform::DateTime now, platform::DateTime lastSave) {
    UserInfo::WhenLoad();
    UserInfo& saved = UserInfo::saved;
    std::vector<std::size_t> missing;
    for (std::size_t i = 0; i < std::size(kParts); ++i) {
        const Part& part = kParts[i];
        const platform::backend::GameDataRow row = backend_.GetMyData(part.table);
        if (row.state == GAMEDATA_STATE::ERROR) {
            Refuse(std::string("the row of ") + part.table + " cannot be read");
            return false;
        }
        if (row.state == GAMEDATA_STATE::NODATA) {
            missing.push_back(i);
            continue;
        }
        if (auto error = (saved.*part.parse)(row.columns)) {
            Refuse(error->part + ": " + error->message);
            return false;
        }
    }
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
    if (!Complete(missing)) return false;
    RunReturningDaySteps(now, lastSave, dayDiff);
    BuildMemoryTables();
    isNewPlayer_ = false;
    offlineTime_ = now - lastSave;
    engine::Log::Info("UserDataLoad: a returning player, away ", static_cast<long long>(offlineTime_.TotalSeconds()),
                      " s; the user tables come from the saved rows");
    return true;
}

bool UserDataLoad::Complete(const std::vector<std::size_t>& missing) {
    if (missing.empty()) return true;
    std::vector<platform::backend::TableRow> rows;
    std::string names;
    for (const std::size_t i : missing) {
        rows.emplace_back(kParts[i].table, kParts[i].columns(UserInfo::saved));
        names += (names.empty() ? "" : ", ") + std::string(kParts[i].table);
    }
    engine::Log::Warning("UserDataLoad: the saved player has no row of ", names, "; stored from their initial rows");
    if (backend_.WriteRows(rows)) return true;
    Refuse("the missing rows of " + names + " could not be stored");
    return false;
}

}  // namespace Game
