/*
 * Counts quest progress from game events and pays claims, both for the quest rows and for the one
 * main or guide quest that is current. Events enter through DoQuests, which adds to rows and main
 * quest, or through SetQuest, which sets an absolute value on the main quest; both also pass the
 * event to the neighbours. Claims test CanRewarded, pay through the neighbours and update the
 * saved fields, and a main claim then moves on with StartQuest. The neighbours pointer must be
 * installed before events or claims arrive.
 */
#include "rules/QuestController.h"

#include <algorithm>
#include <stdexcept>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "data/DbGuideQuest.h"
#include "data/DbMainQuest.h"
#include "data/DbQuest.h"
#include "rules/DesignRow.h"
#include "userdata/LiveRow.h"

namespace Controller {

using Data::CurrencyType;
using Data::DbUserMainQuest;
using Data::DbUserQuest;
using Data::QuestCycleType;
using Data::QuestType;

Data::DbUserMainQuest& QuestController::Data() { return Data::LiveRow<DbUserMainQuest>("DbUserMainQuest"); }

IQuestNeighbours& QuestController::Neighbours() {
    if (!neighbours) throw std::logic_error("QuestController's neighbours are not installed");
    return *neighbours;
}

// The test reads the enumerator's name, so renaming one to or from a Check prefix changes how its
// quest count is started.
bool QuestController::IsStateKind(QuestType toDo) { return Utils::EnumToString(toDo).starts_with("Check"); }

void QuestController::Init(platform::DateTime now) {
    DbUserMainQuest& main = Data();
    // A state kind mirrors a current value instead of adding up events, so its saved count may be
    // stale here; other kinds keep theirs.
    if (IsStateKind(main.ToDo())) main.DoCount.SetValue(GetInitQuestCount(main.ToDo()));
    HandleDayDiff(now, 0);
}

// The difference passed in is ignored and worked out from the saved reset date instead, which is
// why Init can pass 0.
void QuestController::HandleDayDiff(platform::DateTime now, int) {
    IQuestNeighbours& around = Neighbours();
    const platform::DateTime last = around.QuestResetDate();
    const int days = Define::GetDayDiff(last, now);
    const bool newWeek = Define::IsWeekDiff(last, now, days, DayOfWeek::Monday);
    DbUserQuest::ForEach([&](DbUserQuest& row) {
        const Data::DbQuest* meta = row.Meta();
        if (!meta) return;
        // Repeat rows match neither condition and keep their counts across days.
        const bool reset = (days > 0 && meta->Cycle == QuestCycleType::Daily) ||
                           (newWeek && meta->Cycle == QuestCycleType::Weekly);
        if (!reset) return;
        row.Count.SetValue(0);
        row.IsRewarded.SetValue(false);
    });
    // The date moves only after the rows were judged, because both differences are measured from
    // the old one.
    around.SetQuestResetDate(now);
    if (days > 0) around.SetDayDiff(days);
}

void QuestController::CountRow(DbUserQuest& row, std::int32_t add) {
    const Data::DbQuest* meta = row.Meta();
    if (!meta) return;
    const std::int32_t count = row.Count.Value();
    if (meta->Cycle == QuestCycleType::Repeat) {
        // A repeat quest has no cap: the surplus is paid as multiples at the claim.
        row.Count.SetValue(count + add);
        return;
    }
    // A daily or weekly quest stops at its goal and ignores events once claimed.
    if (row.IsRewarded.Value() || count == meta->Goal) return;
    // With goal 10, count 8 and add 5 the count becomes 10, not 13.
    row.Count.SetValue(std::min(meta->Goal, count + add));
}

void QuestController::DoQuests(QuestType toDo, std::int32_t add) {
    DbUserQuest::ForEach([toDo, add](DbUserQuest& row) {
        if (row.ToDo == toDo) CountRow(row, add);
    });
    Neighbours().ForwardEvent(toDo, add);
    CountMain(toDo, add);
}

void QuestController::CountMain(QuestType toDo, std::int32_t add) {
    DbUserMainQuest& main = Data();
    // A main quest that is already claimable takes no more events, so the check and toast below
    // are not repeated while it waits.
    if (main.ToDo() != toDo || main.CanRewarded()) return;
    const std::int32_t goal = main.Goal();
    main.DoCount.SetValue(std::min(goal, main.DoCount.Value() + add));
    if (main.DoCount.Value() != goal) return;
    Neighbours().CheckCurQuest();
    Neighbours().ShowToast(kGoalReachedToast);
}

// Replaces the count instead of adding, so it can also fall, and it is not capped at the goal.
// Unlike CountMain it shows no toast.
void QuestController::SetQuest(QuestType toDo, std::int32_t count) {
    Neighbours().ForwardState(toDo, count);
    DbUserMainQuest& main = Data();
    if (main.ToDo() != toDo) return;
    main.DoCount.SetValue(count);
    if (main.CanRewarded()) Neighbours().CheckCurQuest();
}

void QuestController::PayDia(CurrencyType type, std::int64_t amount) {
    if (type == CurrencyType::Dia) Neighbours().SetDiaLog(amount);
}

std::pair<CurrencyType, std::int64_t> QuestController::GetReward(DbUserQuest& row) {
    // Looked up before the claim test because even a refused claim returns the currency type.
    const Data::DbQuest& meta = DesignRow<Data::DbQuest>(row.Id());
    // A second tap on a claimed row must not pay again.
    if (!row.CanRewarded()) return {meta.Reward, 0};
    std::int64_t times = 1;
    // Set before the events raised below, so CountRow already ignores this daily or weekly row
    // when they walk the rows again.
    row.IsRewarded.SetValue(true);
    if (meta.Cycle == QuestCycleType::Repeat) {
        // With goal 10 and count 25 this pays twice and keeps 5 towards the next claim; the flag
        // is cleared again so the row stays open.
        times = row.Count.Value() / meta.Goal;
        row.Count.SetValue(row.Count.Value() % meta.Goal);
        row.IsRewarded.SetValue(false);
    }
    const std::int64_t amount = times * meta.RewardCount;
    Neighbours().GetReward(meta.Reward, amount);
    PayDia(meta.Reward, amount);
    if (meta.Cycle == QuestCycleType::Daily) DoQuests(QuestType::DailyQuestClear, 1);
    if (meta.Cycle == QuestCycleType::Weekly) DoQuests(QuestType::WeeklyQuestClear, 1);
    return {meta.Reward, amount};
}

std::map<CurrencyType, std::int64_t> QuestController::GetAllReward(QuestCycleType cycle) {
    std::map<CurrencyType, std::int64_t> totals;
    // Claims made in this pass may complete a later row, which is then claimed too.
    DbUserQuest::ForEach([&](DbUserQuest& row) {
        const Data::DbQuest* meta = row.Meta();
        if (!meta || meta->Cycle != cycle || !row.CanRewarded()) return;
        const auto [type, amount] = GetReward(row);
        totals[type] += amount;
    });
    return totals;
}

void QuestController::GetMainQuestReward() {
    DbUserMainQuest& main = Data();
    // A second tap on the banner must not pay again.
    if (!main.CanRewarded()) return;
    if (main.IsOnGuide.Value()) {
        ClaimGuide(main);
    } else {
        ClaimMain(main);
    }
}

void QuestController::ClaimGuide(DbUserMainQuest& main) {
    const Data::DbGuideQuest& guide = DesignRow<Data::DbGuideQuest>(main.QuestId.Value());
    Neighbours().GetRewards(guide.Rewards);
    const auto dia = std::find_if(guide.Rewards.begin(), guide.Rewards.end(),
                                  [](const Data::DbReward& line) { return line.currencyType == CurrencyType::Dia; });
    if (dia != guide.Rewards.end()) Neighbours().SetDiaLog(dia->count);
    // The marker leads to the guide quest with the following id; any other value is the id of the
    // main quest to go to.
    if (guide.GoTo == Data::DbGuideQuest::kNextGuide) {
        StartQuest(main, guide.Id + 1, true);
    } else {
        StartQuest(main, guide.GoTo, false);
    }
}

void QuestController::ClaimMain(DbUserMainQuest& main) {
    const Data::DbMainQuest& cur = DesignRow<Data::DbMainQuest>(main.QuestId.Value());
    Neighbours().GetReward(cur.RewardType, cur.RewardCounts);
    PayDia(cur.RewardType, cur.RewardCounts);
    const Data::DbMainQuest* next = Data::DbMainQuest::Get(cur.Id + 1);
    // The last quest of the chain raises the loop count before the lookup below, so it searches
    // GoToGuide with the number of the loop about to start.
    if (!next) main.LoopCount.SetValue(main.LoopCount.Value() + 1);
    const auto guide = cur.GoToGuide.find(main.LoopCount.Value());
    // A guide entry for this loop takes precedence over the next main quest, and over the return
    // to the first one.
    if (guide != cur.GoToGuide.end()) {
        StartQuest(main, guide->second, true);
    } else {
        StartQuest(main, next ? next->Id : Data::DbMainQuest::kFirstId, false);
    }
}

// The new quest's count starts from its initial value before the id moves, so the banner
// never shows the old count against the new goal.
void QuestController::StartQuest(DbUserMainQuest& main, std::int32_t id, bool onGuide) {
    // The kind is read from the new design row, since main still holds the old quest's id at this
    // point.
    const QuestType toDo = onGuide ? DesignRow<Data::DbGuideQuest>(id).ToDo : DesignRow<Data::DbMainQuest>(id).ToDo;
    main.DoCount.SetValue(GetInitQuestCount(toDo));
    main.IsOnGuide.SetValue(onGuide);
    main.QuestId.SetValue(id);
}

std::int32_t QuestController::GetInitQuestCount(QuestType toDo) const {
    return IsStateKind(toDo) ? Neighbours().CurrentState(toDo) : 0;
}

}  // namespace Controller
