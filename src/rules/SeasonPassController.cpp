/*
 * Tracks season quest progress, turns finished quests into points and grants reward rows whose
 * point threshold is reached. The lasting state is the single live row behind Data(): quest
 * counters, points, claimed ids and the current season id. CanGetReward, CanGetPoint and
 * NextRewarded are derived from it and must be refreshed after a change. SetNextRewardId has to
 * come before CheckCanGetReward, which reads NextRewarded. The claimed ids are kept sorted, so the
 * last one is the highest.
 */
#include "rules/SeasonPassController.h"

#include <algorithm>
#include <vector>

#include "data/DbReward.h"
#include "data/DbSeasonPass.h"
#include "data/DbSeasonPassQuest.h"
#include "data/DbSeasonPassReward.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/RewardLines.h"
#include "userdata/ListInPlace.h"
#include "userdata/LiveRow.h"
#include "userdata/WalletHooks.h"

namespace Controller {
namespace {

using Data::DbSeasonPassReward;
using Data::DbUserSeasonPass;

// Searches linearly because GetAllRewards calls it while newly added ids are not yet sorted in.
bool IsClaimed(const DbUserSeasonPass& row, std::int32_t id) {
    const auto& rewarded = row.Rewarded.Value();
    return std::find(rewarded.begin(), rewarded.end(), id) != rewarded.end();
}

// Grants the row's reward; diamonds are logged as well.
void Grant(const DbSeasonPassReward& reward) {
    CurrencyController& wallet = CurrencyController::I();
    wallet.GetReward(reward.RewardType, std::int64_t{reward.RewardCount}, reward.RewardId);
    if (reward.RewardType == Data::CurrencyType::Dia) wallet.SetDiaLog(platform::BigInteger(reward.RewardCount));
}

// A premium row waits for the season's pass.
bool Unlocked(const DbSeasonPassReward& reward, bool owned) { return reward.IsFree || owned; }

// GetLastRewardId takes the back of the list as the highest id. Claiming row 3 after {1, 2, 5}
// gives {1, 2, 5, 3}, which would report 3 until it is sorted.
void SortRewarded(DbUserSeasonPass& row) {
    auto& rewarded = Data::InPlace(row.Rewarded);
    std::sort(rewarded.begin(), rewarded.end());
}

void ShowToast(const std::vector<Data::DbReward>& lines) {
    Data::RewardToast().Call(&Data::IRewardToast::ShowRewardToast, SeasonPassController::kToastTitle, lines);
}

}  // namespace

DbUserSeasonPass& SeasonPassController::Data() { return Data::LiveRow<DbUserSeasonPass>("DbUserSeasonPass"); }

void SeasonPassController::Init() {
    auto& quests = Data().Quest;
    std::erase_if(quests, [](const auto& entry) { return !Data::DbSeasonPassQuest::Have(entry.first); });
    SetNextRewardId();
    CheckCanGetReward();
    CheckCanGetPoint();
}

void SeasonPassController::DoQuests(Data::QuestType type, std::int32_t amount) {
    const auto entry = Data().Quest.find(type);
    const Data::DbSeasonPassQuest* quest = Data::DbSeasonPassQuest::Get(type);
    // A taken counter holds a marker rather than progress; adding to it could make the quest
    // claimable again.
    if (entry == Data().Quest.end() || !quest || entry->second->Value() == DbUserSeasonPass::kPointTaken) return;
    // The sum is made in 64 bits so it cannot overflow before the cap. With goal 5, progress 4 and
    // amount 3 the result is 5.
    const std::int32_t progress =
        static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{entry->second->Value()} + amount, quest->Goal));
    entry->second->SetValue(progress);
    // Progress here can only switch the flag on, so no scan of the other quests is needed.
    if (progress >= quest->Goal) CanGetPoint.SetValue(true);
}

bool SeasonPassController::GetPoint(Data::QuestType type) {
    DbUserSeasonPass& row = Data();
    const auto entry = row.Quest.find(type);
    const Data::DbSeasonPassQuest* quest = Data::DbSeasonPassQuest::Get(type);
    // A claimed quest holds kPointTaken, below every goal, so a second claim pays nothing.
    if (entry == row.Quest.end() || !quest || entry->second->Value() < quest->Goal) return false;
    row.Point.SetValue(row.Point.Value() + quest->Point);
    entry->second->SetValue(DbUserSeasonPass::kPointTaken);
    // The new points may reach further rows, and this may have been the last finished quest, so
    // all three derived fields are refreshed.
    SetNextRewardId();
    CheckCanGetPoint();
    CheckCanGetReward();
    return true;
}

bool SeasonPassController::GetReward(std::int32_t id) {
    DbUserSeasonPass& row = Data();
    const DbSeasonPassReward& reward = DesignRow<DbSeasonPassReward>(id);
    if (row.Point.Value() < reward.NeedPoint || IsClaimed(row, id)) return false;
    if (!Unlocked(reward, IsSeasonPassPurchased())) return false;
    Grant(reward);
    Data::InPlace(row.Rewarded).push_back(id);
    SortRewarded(row);
    SetNextRewardId();
    CheckCanGetReward();
    ShowToast({Data::DbReward(reward.RewardType, reward.RewardCount, reward.RewardId)});
    return true;
}

void SeasonPassController::GetAllRewards() {
    DbUserSeasonPass& row = Data();
    std::vector<Data::DbReward> lines;
    const bool owned = IsSeasonPassPurchased();
    // Relies on ids running from 1 to Count without gaps and on thresholds that never fall, since
    // the loop stops at the first unclaimed row out of reach.
    for (std::int32_t id = 1; id <= DbSeasonPassReward::Count(); ++id) {
        if (IsClaimed(row, id)) continue;
        const DbSeasonPassReward& reward = DesignRow<DbSeasonPassReward>(id);
        if (reward.NeedPoint > row.Point.Value()) break;
        // Goes on rather than stopping, so a locked premium row does not hold back the free rows
        // after it.
        if (!Unlocked(reward, owned)) continue;
        Grant(reward);
        Data::InPlace(row.Rewarded).push_back(id);
        // Rows giving 100 and 50 of the same currency and item appear as one line of 150.
        AddMerged(lines, Data::DbReward(reward.RewardType, reward.RewardCount, reward.RewardId));
    }
    SortRewarded(row);
    SetNextRewardId();
    CheckCanGetReward();
    ShowToast(lines);
}

void SeasonPassController::LevelUpTo(std::int32_t id) {
    Data().Point.SetValue(DesignRow<DbSeasonPassReward>(id).NeedPoint);
    // The quest counters are untouched, so CanGetPoint needs no refresh.
    SetNextRewardId();
    CheckCanGetReward();
}

std::int32_t SeasonPassController::GetLastRewardId() const {
    const auto& rewarded = Data().Rewarded.Value();
    // 0 stands for nothing claimed, which makes last + 1 the first row for the callers.
    return rewarded.empty() ? 0 : rewarded.back();
}

bool SeasonPassController::IsSeasonPassPurchased() const {
    const Data::DbSeasonPass* season = Data::DbSeasonPass::Get(Data().CurrentId.Value());
    return season && CurrencyController::I().GetBuyCount(season->ShopId) > 0;
}

// Points and claims are unchanged, but Unlocked now answers differently: NextRewarded can step
// back to a premium row it had passed over.
void SeasonPassController::WhenBuySeasonPass() {
    SetNextRewardId();
    CheckCanGetReward();
}

void SeasonPassController::SetNextRewardId() {
    const DbUserSeasonPass& row = Data();
    if (row.CurrentId.Value() == 0) return;
    const std::int32_t last = GetLastRewardId();
    // When the highest claimed row is the last of the table, next stays on that claimed row;
    // CheckCanGetReward tests for this case.
    std::int32_t next = DbSeasonPassReward::Have(last + 1) ? last + 1 : last;
    // Without the pass, reached premium rows are passed over for the next row to claim.
    const bool owned = IsSeasonPassPurchased();
    // Without the pass, if row 3 is the last claimed, row 4 is premium and reached and row 5 is
    // free, next moves from 4 to 5. A premium row not yet reached stops the walk, and the
    // condition keeps next inside the table.
    while (DbSeasonPassReward::Have(next + 1)) {
        const DbSeasonPassReward& reward = DesignRow<DbSeasonPassReward>(next);
        if (Unlocked(reward, owned) || row.Point.Value() < reward.NeedPoint) break;
        ++next;
    }
    if (next != NextRewarded.Value()) NextRewarded.SetValue(next);
}

void SeasonPassController::CheckCanGetReward() {
    const DbUserSeasonPass& row = Data();
    bool can = false;
    if (row.CurrentId.Value() != 0) {
        const std::int32_t last = GetLastRewardId();
        // A lower row left unclaimed is claimable, unless it is premium and waits for the pass.
        const bool owned = IsSeasonPassPurchased();
        bool skipped = false;
        // Looks for gaps below the highest claimed id: with 1 and 3 claimed and row 2 free, row 2
        // sets the flag. Such gaps arise because rows can be claimed singly in any order.
        for (std::int32_t id = 1; id < last && !skipped; ++id) {
            skipped = !IsClaimed(row, id) && Unlocked(DesignRow<DbSeasonPassReward>(id), owned);
        }
        const DbSeasonPassReward* next = DbSeasonPassReward::Get(NextRewarded.Value());
        // The test for last + 1 is needed because at the end of the table NextRewarded names a row
        // already claimed, whose points are reached.
        can = skipped || (DbSeasonPassReward::Have(last + 1) && next && Unlocked(*next, owned) &&
                          row.Point.Value() >= next->NeedPoint);
    }
    CanGetReward.SetValue(can);
}

void SeasonPassController::CheckCanGetPoint() {
    const DbUserSeasonPass& row = Data();
    bool can = false;
    if (row.CurrentId.Value() != 0) {
        for (const auto& [type, progress] : row.Quest) {
            const Data::DbSeasonPassQuest* quest = Data::DbSeasonPassQuest::Get(type);
            can = can || (quest && progress->Value() >= quest->Goal);
        }
    }
    CanGetPoint.SetValue(can);
}

}  // namespace Controller
