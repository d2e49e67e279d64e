/*
 * Starts each ranking request as a routine on the engine's scheduler, waits for the backend to
 * finish, then hands the popup the rows that ServerLists holds. With DontRank set, the own row is
 * answered at once, without a request.
 */
#include "services/Leaderboard.h"

#include "engine/Engine.h"
#include "services/BackendManager.h"

namespace Managers {

void Leaderboard::GetMyLeaderboard(BackendRankingType board) {
    if (DontRank) {
        (*popup_)->OnMyLoaded(board, UserLeaderboardItem{});
        return;
    }
    engine::Engine::Current().scheduler().Start(GetMyRank(board));
}

void Leaderboard::GetLeaderboard(BackendRankingType board, int position) {
    engine::Engine::Current().scheduler().Start(GetRankList(board, position));
}

engine::Routine Leaderboard::GetMyRank(BackendRankingType board) {
    // Copied before the wait, because this front may be destroyed during it; the routine then
    // reads a null pointer and touches no member.
    const std::shared_ptr<IRankingPopup*> popup = popup_;
    engine::Routine request = backend_.GetMyRank(board, {});
    co_await std::move(request);
    if (*popup) (*popup)->OnMyLoaded(board, ServerLists::I().MyRank(board));
}

engine::Routine Leaderboard::GetRankList(BackendRankingType board, int position) {
    const std::shared_ptr<IRankingPopup*> popup = popup_;
    engine::Routine request = backend_.GetRankList(board, position, {});
    co_await std::move(request);
    if (*popup) (*popup)->OnLoaded(board, position / BackendManager::RANK_LIMIT, ServerLists::I().RankList(board));
}

}  // namespace Managers
