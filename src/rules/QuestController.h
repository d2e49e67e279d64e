#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/IDayDiffChecker.h"
#include "core/Singleton.h"
#include "data/DbReward.h"
#include "data/Enums.h"
#include "platform/time/DateTime.h"
#include "userdata/DbUserMainQuest.h"
#include "userdata/DbUserQuest.h"

namespace Controller {

// What the quests ask of the wallet, the titles, the season pass, the guide and the save.
class IQuestNeighbours {
public:
    virtual ~IQuestNeighbours() = default;
    // CurrencyController.GetReward with item id 0, and GetRewards for a list.
    virtual void GetReward(Data::CurrencyType type, std::int64_t amount) = 0;
    virtual void GetRewards(const std::vector<Data::DbReward>& rewards) = 0;
    // CurrencyController.SetDiaLog: the wallet's tally of dia paid out by quests.
    virtual void SetDiaLog(std::int64_t amount) = 0;
    // TitleController.DoQuests / SetQuests and SeasonPassController.DoQuests.
    virtual void ForwardEvent(Data::QuestType toDo, std::int32_t add) = 0;
    virtual void ForwardState(Data::QuestType toDo, std::int32_t count) = 0;
    // GuideManager.CheckCurQuest.
    virtual void CheckCurQuest() = 0;
    // The toast with the text id.
    virtual void ShowToast(std::int32_t textId) = 0;
    // The current value of a state kind (a kind whose name begins with Check).
    virtual std::int32_t CurrentState(Data::QuestType toDo) const = 0;
    // The save's questResetDate.
    virtual platform::DateTime QuestResetDate() const = 0;
    virtual void SetQuestResetDate(platform::DateTime date) = 0;
    // The user-data loader's dayDiff, read by the field's daily VIP reward.
    virtual void SetDayDiff(int dayDiff) = 0;
};

// Every quest counter of the player: daily, weekly and repeat quests and the main quest chain.
class QuestController : public Utils::Singleton<QuestController>, public Utils::IDayDiffChecker {
public:
    static constexpr std::int32_t kGoalReachedToast = 200007;

    static Data::DbUserMainQuest& Data();

    // Field start: the main quest of a state kind shows the current state; then the resets.
    void Init(platform::DateTime now);
    void HandleDayDiff(platform::DateTime now, int dayDiff) override;
    void DoQuests(Data::QuestType toDo, std::int32_t add);
    void SetQuest(Data::QuestType toDo, std::int32_t count);
    // A claim that is not claimable pays nothing: (type, 0).
    std::pair<Data::CurrencyType, std::int64_t> GetReward(Data::DbUserQuest& row);
    std::map<Data::CurrencyType, std::int64_t> GetAllReward(Data::QuestCycleType cycle);
    // Does nothing while the current main or guide quest is not claimable.
    void GetMainQuestReward();
    std::int32_t GetInitQuestCount(Data::QuestType toDo) const;

    static bool IsStateKind(Data::QuestType toDo);

    // Installed by the start-up.
    static inline IQuestNeighbours* neighbours = nullptr;

private:
    static IQuestNeighbours& Neighbours();
    static void CountRow(Data::DbUserQuest& row, std::int32_t add);
    void CountMain(Data::QuestType toDo, std::int32_t add);
    void PayDia(Data::CurrencyType type, std::int64_t amount);
    void ClaimGuide(Data::DbUserMainQuest& main);
    void ClaimMain(Data::DbUserMainQuest& main);
    void StartQuest(Data::DbUserMainQuest& main, std::int32_t id, bool onGuide);
};

}  // namespace Controller
