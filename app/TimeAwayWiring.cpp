/*
 * Gathers the objects that take part in the time-away checks: the background list comes ready-made
 * from the wallet, the day-change list is put together here from controllers and user rows.
 */
#include "TimeAwayWiring.h"

#include "rules/DropEventController.h"
#include "rules/QuestController.h"
#include "userdata/DbUserAttend.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEventAttend.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserSeasonPass.h"
#include "userdata/DbUserWisdom.h"
#include "userdata/TimeAwayCheckers.h"

namespace Game {

std::vector<Utils::IBackgroundChecker*> GameTimeAwayCheckers::BackgroundCheckers() const {
    return Data::WalletBackgroundCheckers();
}

std::vector<Utils::IDayDiffChecker*> GameTimeAwayCheckers::DayDiffCheckers() const {
    // The rows are looked up under id 0 on each call and handed out as plain pointers, so the list
    // owns nothing.
    return {&Controller::QuestController::I(),
            Data::DbUserCurrency::Get(0),
            Data::DbUserAttend::Get(0),
            Data::DbUserLevel::Get(0),
            Data::DbUserSeasonPass::Get(0),
            Data::DbUserEventAttend::Get(0),
            &Controller::DropEventController::I(),
            Data::DbUserWisdom::Get(0)};
}

}  // namespace Game
