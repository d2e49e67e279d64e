#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "services/ServerLists.h"

namespace Managers {

class BackendManager;

// What the ranking popup receives of the three boards.
class IRankingPopup {
public:
    virtual ~IRankingPopup() = default;
    // The player's own row of the board.
    virtual void OnMyLoaded(BackendRankingType board, const UserLeaderboardItem& rank) = 0;
    // One page of the board: its number and rows.
    virtual void OnLoaded(BackendRankingType board, int page, const std::vector<UserLeaderboardItem>& rankings) = 0;

protected:
    IRankingPopup() = default;
    IRankingPopup(const IRankingPopup&) = default;
    IRankingPopup& operator=(const IRankingPopup&) = default;
};

// The ranking front between the popup and the backend: each request runs as a routine and hands
// the popup what the server lists hold once it has finished, whether it succeeded or not. Answers
// reach the popup only while this front lives, so the popup holds it for as long as it is open.
// The scores' packing is Data::UserInfo::Encode and Decode.
class Leaderboard {
public:
    Leaderboard(BackendManager& backend, IRankingPopup& popup)
        : backend_(backend), popup_(std::make_shared<IRankingPopup*>(&popup)) {}
    ~Leaderboard() { *popup_ = nullptr; }
    Leaderboard(const Leaderboard&) = delete;
    Leaderboard& operator=(const Leaderboard&) = delete;

    // When set, the player's own rows are not asked for: the popup gets a row with the defaults.
    bool DontRank = false;

    // The player's own row of a board.
    void GetMyLeaderboard(BackendRankingType board);
    // The page of a board that starts at row position (0, 20, 40, ...); the popup is told page
    // position / 20.
    void GetLeaderboard(BackendRankingType board, int position);

private:
    engine::Routine GetMyRank(BackendRankingType board);
    engine::Routine GetRankList(BackendRankingType board, int position);

    BackendManager& backend_;
    // Cleared when the front goes, so that a routine still running tells nobody.
    std::shared_ptr<IRankingPopup*> popup_;
};

}  // namespace Managers
