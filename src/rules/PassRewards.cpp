// The level, stage and soul pass ladders of the wallet: progress and claims in tier order.
#include <algorithm>
#include <limits>
#include <utility>

#include "data/DbSelector.h"
#include "data/IDbPass.h"
#include "rules/CurrencyController.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserLevel.h"
#include "userdata/LiveRow.h"

namespace Controller {
namespace {

using Data::CurrencyType;
using Data::IDbPass;
using Data::PassType;

// Must stay above every tier id. As the upper bound of a claim it shuts out no tier, and
// GetFreePassIndex returns it for a section already left behind.
constexpr std::int32_t kPastLastTier = 256;
constexpr std::int32_t kPassRewardTitle = 210243;
constexpr std::int32_t kNothingToClaim = 200006;

Data::DbUserLevel& LevelRow() { return Data::LiveRow<Data::DbUserLevel>("DbUserLevel"); }

Data::DbReward TrackReward(const IDbPass& row, bool isFree) {
    if (isFree) return Data::DbReward(row.GetFreeRewardType(), row.GetFreeRewardCounts(), row.GetFreeRewardValue());
    return Data::DbReward(row.GetPremiumRewardType(), row.GetPremiumRewardCounts(), row.GetPremiumRewardValue());
}

// Summed lines by (currency, item id), in the order first met.
class RewardTotals {
public:
    // Lines of 100 and 50 with the same currency and id become one line of 150, which keeps its
    // place ahead of lines met in between.
    void Add(const Data::DbReward& line) {
        const auto same = std::ranges::find_if(lines_, [&line](const Data::DbReward& held) {
            return held.currencyType == line.currencyType && held.id == line.id;
        });
        if (same == lines_.end()) {
            lines_.push_back(line);
        } else {
            same->count += line.count;
        }
    }
    const std::vector<Data::DbReward>& Lines() const { return lines_; }

private:
    std::vector<Data::DbReward> lines_;
};

}  // namespace

// The pointer refers to a row the wallet owns, so it must not be deleted. Null means there is no
// pass of this type, which the callers here treat as nothing to do. If a type occurred twice, the
// first row would be used.
Data::DbUserPass* CurrencyController::GetPassInfo(PassType type) const {
    for (const auto& element : Wallet().Pass.Value()) {
        if (element->Value()->PassType == type) return element->Value().get();
    }
    return nullptr;
}

void CurrencyController::SetLevelPassProgress() {
    Data::DbUserPass* pass = GetPassInfo(PassType::LevelPass);
    if (!pass) return;
    // Progress is copied from the level, not counted up, so repeated calls give the same result.
    pass->Progress = LevelRow().Level.Value();
    // Runs after the write so that it works on the new progress. The other functions here that
    // change progress or complete a claim keep this order too.
    pass->SetGetCondition();
}

void CurrencyController::SetStagePassProgress() {
    Data::DbUserPass* pass = GetPassInfo(PassType::StagePass);
    if (!pass) return;
    pass->Progress = LevelRow().MaxStage.Value();
    pass->SetGetCondition();
}

void CurrencyController::AddSoulPassProgress() {
    Data::DbUserPass* pass = GetPassInfo(PassType::SoulPass);
    if (!pass) return;
    // The soul pass counts events itself, so it stops at the largest 32-bit value, where one more
    // increment would overflow.
    if (pass->Progress < std::numeric_limits<std::int32_t>::max()) ++pass->Progress;
    pass->SetGetCondition();
}

// Pays one tier and records it as the last claimed on its track. Order, goal and pass ownership
// are left to the caller. The recorded id is what prevents a second payment, because both callers
// accept only the tier after it.
void CurrencyController::ClaimPassTrack(Data::DbUserPass& pass, const IDbPass& row, bool isFree) {
    const Data::DbReward line = TrackReward(row, isFree);
    GetReward(line.currencyType, line.count, line.id);
    if (line.currencyType == CurrencyType::Dia) SetDiaLog(platform::BigInteger(line.count));
    (isFree ? pass.LastFreeRewarded : pass.LastPremiumRewarded) = row.GetId();
}

void CurrencyController::GetReward(PassType passType, const IDbPass& row, std::int32_t id, bool isFree) {
    // The row must belong to the requested pass and tier; a mismatch is ignored without an error.
    if (passType != row.GetPassType() || id != row.GetId()) return;
    Data::DbUserPass* pass = GetPassInfo(passType);
    if (!pass) return;
    // The tracks advance separately: with free claims at tier 8 and premium claims at 3, the only
    // premium tier accepted next is 4.
    const std::int32_t last = isFree ? pass->LastFreeRewarded : pass->LastPremiumRewarded;
    // Claims go one tier at a time, and a tier pays only once reached; the premium one only
    // to a holder of its pass.
    if (id != last + 1 || pass->Progress < row.GetGoal()) return;
    if (!isFree && !Wallet().Holds(row.GetSpecificPassType())) return;
    ClaimPassTrack(*pass, row, isFree);
    if (isFree) {
        const IDbPass* next = Data::DbSelector::GetPass(passType, pass->LastFreeRewarded + 1);
        // When the next free tier belongs to a different specific pass, this claim finished a
        // section, and the pass list is announced. After the very last tier next is null and
        // nothing is announced.
        if (next && next->GetSpecificPassType() != row.GetSpecificPassType()) Wallet().Pass.ValueUpdated(0);
    }
    pass->SetGetCondition();
}

void CurrencyController::GetAllPassRewards(PassType passType, CurrencyType specific) {
    Data::DbUserPass* pass = GetPassInfo(passType);
    if (!pass) return;
    RewardTotals totals;
    const IDbPass* next = Data::DbSelector::GetFirstLarge(passType, pass->Progress);
    // Tiers from nextId on are out of reach: if GetFirstLarge gives tier 5, tiers up to 4 can be
    // paid.
    const std::int32_t nextId = next ? next->GetId() : kPastLastTier;
    // The free track is claimed before the premium one, and both add to the same totals for one
    // toast.
    for (const bool isFree : {true, false}) {
        // A premium tier whose pass is not held stops the premium claims, which stay in order.
        bool stopped = false;
        Data::DbSelector::ForEach(
            passType,
            [&](const IDbPass& row) {
                // Read again for each row, because ClaimPassTrack moves it on in between. This
                // needs ForEach to visit tiers in rising order and run the action before testing
                // the next row. With 3 claimed and nextId 7, tiers 4, 5 and 6 are then paid in
                // turn.
                const std::int32_t last = isFree ? pass->LastFreeRewarded : pass->LastPremiumRewarded;
                if (stopped || row.GetId() != last + 1 || row.GetSpecificPassType() > specific ||
                    row.GetId() >= nextId) {
                    return false;
                }
                stopped = !isFree && !Wallet().Holds(row.GetSpecificPassType());
                return !stopped;
            },
            [&](const IDbPass& row) {
                ClaimPassTrack(*pass, row, isFree);
                totals.Add(TrackReward(row, isFree));
            });
        if (isFree && next && next->GetSpecificPassType() != specific) Wallet().Pass.ValueUpdated(0);
    }
    // The save is forced before a toast appears, and also when nothing was paid.
    WalletParts::Save().ForceSave("PASS_REWARD");
    pass->SetGetCondition();
    if (totals.Lines().empty()) {
        WalletParts::Screens().ShowToast(kNothingToClaim);
    } else {
        WalletParts::Screens().ShowRewardToast(kPassRewardTitle, totals.Lines());
    }
}

// Gives the position of the last free claim within the section named by specific. If the section
// starts at id 10 and tier 12 was claimed last, the result is 2. A claim of tier 10 itself gives
// 0, the same as no claim.
std::int32_t CurrencyController::GetFreePassIndex(PassType passType, CurrencyType specific) const {
    const Data::DbUserPass* pass = GetPassInfo(passType);
    if (!pass || pass->LastFreeRewarded == Data::DbUserPass::kNoneRewarded) return 0;
    const IDbPass* row = Data::DbSelector::GetPass(passType, pass->LastFreeRewarded);
    if (!row) return 0;
    const CurrencyType claimed = row->GetSpecificPassType();
    // Relies on the specific pass types being ordered in CurrencyType as their sections are in the
    // ladder, as GetAllPassRewards does too.
    if (claimed > specific) return kPastLastTier;
    if (claimed < specific) return 0;
    return pass->LastFreeRewarded - Data::DbSelector::GetFirstId(passType, claimed);
}

}  // namespace Controller
