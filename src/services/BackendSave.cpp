#include "services/BackendSave.h"

#include <string>
#include <vector>

#include "core/DayDiffManager.h"
#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/Manager.h"
#include "data/DbLoadChecker.h"
#include "engine/Log.h"
#include "rules/SettingController.h"
#include "services/BackendManager.h"
#include "services/ErrorToast.h"
#include "services/ServerTables.h"
#include "userdata/UserInfo.h"

namespace Managers {
using Data::UserInfo;

BackendSave::BackendSave(platform::backend::IBackend& backend, BackendManager& connection, FileSave& file)
    : backend_(backend), connection_(connection), file_(file) {}

void BackendSave::BeginLoad() { loading_ = true; }

void BackendSave::TablesSet(platform::DateTime loadedAt) {
    lastUpdatedTime_ = loadedAt;
    backgroundTime_ = {};
    loading_ = false;
}

void BackendSave::TakeUpTime(platform::DateTime now) {
    // The day-change checkers live on the hub, which exists once the field has started.
    if (Manager::Exists()) {
        if (Base::DayDiffManager* days = Manager::DayDiff())
            days->HandleDayDiff(now, Define::GetDayDiff(lastUpdatedTime_, now));
    }
    if (UserInfo::saved.info) UserInfo::saved.info->playTime += (now - lastUpdatedTime_) - backgroundTime_;
    backgroundTime_ = {};
    lastUpdatedTime_ = now;
}

void BackendSave::ForceSave(FORCESAVE reason, const std::function<void()>& toDo) {
    const std::string name(Utils::EnumToString(reason));
    if (loading_) {
        // The tables are not whole yet: storing them would save a half-built player over the real one.
        engine::Log::Error(">>>>>>>> [저장시도] : ", name,
                           " refused: the user data is still loading; nothing was saved");
    } else {
        engine::Log::Info(">>>>>>>> [저장시도] : ", name);
        const platform::DateTime now = connection_.clock().Now();
        TakeUpTime(now);
        if (auto error = file_.SaveFile(Controller::SettingController::Id, now)) {
            // The follow-up tells the player the save is done: not after a failed write.
            engine::Log::Error("ForceSave ", name, ": the local records could not be written: ", error->message);
        } else if (toDo) {
            toDo();
        }
    }
}

void BackendSave::SaveBackend(const std::function<void(bool)>& toDo) {
    if (loading_ || !Data::DbLoadChecker::I().IsAllLoaded()) return;
    const bool ok = WriteBackend();
    if (ok) PushLeaderboards();
    if (toDo) toDo(ok);
}

bool BackendSave::WriteBackend() {
    TakeUpTime(connection_.clock().Now());
    connection_.GetServerTime();
    std::vector<platform::backend::TableRow> rows;
    for (const ServerTable& table : WrittenTables()) rows.emplace_back(table.name, table.columns(UserInfo::saved));
    if (backend_.UpdateRows(rows)) {
        engine::Log::Warning("===> Success Transaction : ", rows.size(), " tables");
        return true;
    }
    // A row the transaction needs may be missing: every row is written again, creating what is
    // missing, all in one go, so that no table ends with two rows or a half-written player.
    if (SaveAndCreateData()) return true;
    engine::Log::Error("===> Fail Transaction : the service refused the rows");
    ErrorToast().Call(&IErrorToast::ShowSlowly, kWriteFailedToast, kWriteFailedToastSpeed);
    return false;
}

bool BackendSave::SaveAndCreateData() {
    if (!backend_.WriteRows(AllRows(UserInfo::saved))) {
        engine::Log::Error("Error SaveAndCreateData");
        return false;
    }
    // The ranking row's key, for the leaderboard pushes.
    const platform::backend::GameDataRow rank = backend_.GetMyData(RankingTable().name);
    if (rank.state == platform::backend::GAMEDATA_STATE::SUCCESS) ReadRow(RankingTable(), rank, UserInfo::saved);
    return true;
}

void BackendSave::PushLeaderboards() {
    const auto& rank = UserInfo::saved.rank;
    if (!rank || !rank->inDate || rank->inDate->size() <= kShortInDate) return;
    const std::string inDate = *rank->inDate;
    const platform::json::Value row = RankingTable().columns(UserInfo::saved);
    engine::Log::Info("===> Rank indate : ", inDate);
    for (const std::string_view board : kBoards) {
        if (backend_.UpdateLeaderboard(board, inDate, row)) {
            engine::Log::Info("랭킹 데이터 업데이트!!");
        } else {
            engine::Log::Warning("랭킹 데이터 업데이트 실패!!");
        }
    }
}

}  // namespace Managers
