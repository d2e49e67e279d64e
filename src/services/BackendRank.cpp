// The leaderboard requests and another player's display record, of BackendManager.

#include "engine/Log.h"
#include "platform/json/Reader.h"
#include "services/BackendManager.h"
#include "services/ReplyText.h"
#include "userdata/SaveRecord.h"

namespace Managers {
namespace {

using platform::backend::ServiceReply;
using platform::json::Value;

// The board's identifier on the service.
const char* BoardId(BackendRankingType rType) {
    // A type without a case of its own reads the training board, so a new board needs its case
    // here.
    switch (rType) {
        case BackendRankingType::Power: return "power";
        case BackendRankingType::Stage: return "stage";
        default: return "training";
    }
}

// The display column holds the record's JSON as text; a nested object reads as well.
std::optional<Data::PlayerDisplayInfo> DisplayOf(const Value& row) {
    const Value* display = row.Find("display");
    if (!display) return std::nullopt;
    // Text has to be parsed as JSON before the record can be read from it; any other value is
    // already parsed and is read directly.
    if (display->IsString()) return Data::ReadSaveText<Data::PlayerDisplayInfo>(display->GetString());
    return platform::json::Read<Data::PlayerDisplayInfo>(*display);
}

}  // namespace

// The type picks both the board asked for and the place in the server lists. A failure leaves the
// row stored there, shows no toast and is told by the callback.
engine::Routine BackendManager::GetMyRank(BackendRankingType rType, std::function<void(bool)> callback) {
    const ServiceReply reply = social().GetMyRank(BoardId(rType));
    if (reply.ok()) {
        ServerLists::I().UpdateMyRank(rType, reply.body);
    } else {
        engine::Log::Warning("GetMyRank ", BoardId(rType), " : ", Described(reply));
    }
    if (callback) callback(reply.ok());
    co_return;
}

engine::Routine BackendManager::GetRankList(BackendRankingType rType, int position,
                                            std::function<void(bool)> callback) {
    // The limit goes before the offset: position 40 asks for 20 rows starting at offset 40.
    const ServiceReply reply = social().GetRankList(BoardId(rType), RANK_LIMIT, position);
    if (reply.ok()) {
        ServerLists::I().UpdateRank(rType, reply.body);
    } else {
        engine::Log::Warning("GetRankList ", BoardId(rType), " ", position, " : ", Described(reply));
    }
    if (callback) callback(reply.ok());
    co_return;
}

std::optional<Data::PlayerDisplayInfo> BackendManager::GetOtherData(const std::string& playerInDate) {
    const ServiceReply reply = social().GetOtherData(playerInDate, kDisplayTable);
    if (!reply.ok()) {
        engine::Log::Warning("데이터 읽기 중에 문제가 발생했습니다 : ", Described(reply));
        return std::nullopt;
    }
    const Value rows = ListOf(reply, "rows");
    // A good reply without rows means there is no record for that player, so it is logged as
    // information rather than as a warning.
    if (rows.GetItems().empty()) {
        engine::Log::Info("데이터가 존재하지 않습니다");
        return std::nullopt;
    }
    // Only the first row is read. A row whose display column is missing or unreadable gives none,
    // just as a failed request does; only the log tells them apart.
    auto display = DisplayOf(rows.GetItems().front());
    if (!display) engine::Log::Warning("GetOtherData: the display record cannot be read");
    return display;
}

}  // namespace Managers
