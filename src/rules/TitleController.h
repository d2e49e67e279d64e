#pragma once

#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "data/Enums.h"

namespace Data {
class DbUserTitle;
}

namespace Controller {

// Carries quest progress into the titles: each title counts one quest kind, up to the goal of
// its last level; a title at its top level no longer counts.
class TitleController : public Utils::Singleton<TitleController> {
public:
    // Titles of a state kind start from the quests' current state.
    TitleController();

    void DoQuests(Data::QuestType type, std::int32_t add);
    // Writes the count, capped; it may lower a title's progress.
    void SetQuests(Data::QuestType type, std::int32_t count);

private:
    // The titles counting the kind that can still rise, each with its cap.
    static void ForCounting(Data::QuestType type, const std::function<void(Data::DbUserTitle&, std::int32_t)>& count);
};

}  // namespace Controller
