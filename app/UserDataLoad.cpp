#include "UserDataLoad.h"

#include "LoadDaySteps.h"

#include <string>
#include <utility>

#include "core/Define.h"
#include "core/ILoginScreen.h"
#include "core/ServerClock.h"
#include "core/StartupHooks.h"
#include "data/DbLoadChecker.h"
#include "engine/Log.h"
#include "platform/backend/Backend.h"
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
    const auto& screen = Scenes::LoginHook().loginScreen;
    if (UIs::ILoginScreen* shown = screen ? screen() : nullptr) shown->NetworkCheck();
}

// The tables that live in memory only, rebuilt on every start.
void BuildMemoryTables() {
    Data::DbUserPlay().Set(std::nullopt);
    Data::DbUserBadge().Set(std::nullopt);
}

}  // namespace

engine::Routine UserDataLoad::Load() {
    std::optional<platform::DateTime> serverNow = backend_.GetServerTime();
    if (!serverNow) engine::Log::Warning("UserDataLoad: no server time; the device's is used");
    const platform::DateTime now = serverNow.value_or(ServerClock::SystemUtcNow());

    // The Info row says whether the player has saved before.
    const platform::backend::GameDataRow info = backend_.GetMyData("Info");
    if (info.state == GAMEDATA_STATE::ERROR) {
        Refuse("the player's rows cannot be read");
        co_return;
    }
    if (info.state == GAMEDATA_STATE::NODATA) {
        CreateNew(now);
    } else if (!LoadReturning(now, info.updatedAt)) {
        co_return;
    }
    Data::DbLoadChecker::I().Check();
}

void UserDataLoad::CreateNew(platform::DateTime now) {
    engine::Log::Info("UserDataLoad: a new player; the user tables start from their initial rows");
    // The tables first, from an empty snapshot: the new player's snapshot is made from them.
    UserInfo().SetLiveTables(0, false);
    BuildMemoryTables();
    UserInfo::WhenCreated(now);
    Data::ProfileInfo::Created();
    RunNewPlayerDaySteps(now);
    UserInfo& saved = UserInfo::saved;
    isNewPlayer_ = true;
    offlineTime_ = {};
    // Stored at once, so that the next start finds the player.
    const bool stored = Store("Equipments", saved.GetEquipmentsToParam()) && Store("Records", saved.GetRecordsToParam()) &&
                        Store("Relic", OneColumn("relic", saved.GetRelic())) &&
                        Store("Currency", OneColumn("currency", saved.GetCurrency())) &&
                        Store("Info", saved.GetInfoParam()) && Store("Ability", OneColumn("ability", saved.GetAbility())) &&
                        Store("RankingPlayerDisplayInfo", OneColumn("display", Data::ProfileInfo::ConvertDisplayInfo())) &&
                        Store("RankingInfo", saved.GetRankToParam());
    if (!stored) engine::Log::Error("UserDataLoad: the new player's rows could not all be stored");
}

bool UserDataLoad::LoadReturning(platform::DateTime now, platform::DateTime lastSave) {
    UserInfo::WhenLoad();
    UserInfo& saved = UserInfo::saved;
    // Info goes last: the Info row is the one whose absence makes a new player.
    const struct {
        const char* table;
        std::optional<Data::SnapshotError> (UserInfo::*parse)(const Value&);
    } parts[] = {
        {"Equipments", &UserInfo::UserInfoParse<Data::Equipment>},
        {"Records", &UserInfo::UserInfoParse<Data::Record>},
        {"Relic", &UserInfo::UserInfoParse<Data::Relic>},
        {"Currency", &UserInfo::UserInfoParse<Data::CurrencyInfo>},
        {"Ability", &UserInfo::UserInfoParse<Data::Ability>},
        {"RankingInfo", &UserInfo::UserRankParse},
        {"Info", &UserInfo::UserNestedInfoParse},
    };
    for (const auto& part : parts) {
        const platform::backend::GameDataRow row = backend_.GetMyData(part.table);
        if (row.state == GAMEDATA_STATE::ERROR) {
            Refuse(std::string("the row of ") + part.table + " cannot be read");
            return false;
        }
        if (row.state == GAMEDATA_STATE::NODATA) continue;
        if (auto error = (saved.*part.parse)(row.columns)) {
            Refuse(error->part + ": " + error->message);
            return false;
        }
    }
    const int dayDiff = Define::GetDayDiff(lastSave, now);
    const bool isNewWeek = Define::IsWeekDiff(lastSave, now, dayDiff, DayOfWeek::Monday);
    if (auto error = saved.SetLiveTables(dayDiff, isNewWeek)) {
        Refuse(error->part + ": " + error->message);
        return false;
    }
    RunReturningDaySteps(now, lastSave, dayDiff);
    BuildMemoryTables();
    isNewPlayer_ = false;
    offlineTime_ = now - lastSave;
    engine::Log::Info("UserDataLoad: a returning player, away ", static_cast<long long>(offlineTime_.TotalSeconds()),
                      " s; the user tables come from the saved rows");
    return true;
}

bool UserDataLoad::Store(std::string_view table, const Value& columns) {
    if (backend_.Insert(table, columns)) return true;
    engine::Log::Error("UserDataLoad: the row of ", table, " was refused");
    return false;
}

}  // namespace Game
