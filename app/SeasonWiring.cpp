/*
 * Joins the season rules to the parts that ask for them: the badge controller asks g_shopBadges
 * about salaries and ad rows, and a play minute goes on to the quest and drop-event controllers.
 * BadgeController holds only a pointer, set by WireSeason and cleared by UnwireSeason.
 */
#include "SeasonWiring.h"

#include "StandIns.h"
#include "core/TimeAwayHooks.h"
#include "data/DbInGameShop.h"
#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "rules/DropEventController.h"
#include "rules/QuestController.h"
#include "rules/SeasonPassController.h"
#include "rules/WisdomController.h"

namespace Game {
namespace {

// The shop's red dots from the wallet's salary and shop rules.
class WalletShopBadges final : public Controller::IBadgeShopRules {
public:
    bool CanGetAnySalary() const override { return Controller::CurrencyController::I().CanGetAnySalary(); }
    bool CanBuyAnyAdShopRow() const override {
        bool any = false;
        // ForEach is not stopped early, but once a row has been found the short circuit spares the
        // further CanBuy calls.
        Data::DbInGameShop::ForEach([&any](const Data::DbInGameShop& row) {
            any = any || (row.PriceType == Data::CurrencyType::Ad && Controller::CurrencyController::I().CanBuy(row));
        });
        return any;
    }
};

WalletShopBadges g_shopBadges;

}  // namespace

void MinutePlay::DoPlayTimeQuest() { Controller::QuestController::I().DoQuests(Data::QuestType::PlayTime, 1); }

void MinutePlay::TryDropEvent() { Controller::DropEventController::I().TryDrop(); }

void WireSeason() {
    Controller::BadgeController::shopRules = &g_shopBadges;
}

void UnwireSeason() { Controller::BadgeController::shopRules = nullptr; }

void InitSeasonControllers() {
    Controller::SeasonPassController::I().Init();
    Controller::WisdomController::I().Init();
    Controller::BadgeController::I().Init();
}

}  // namespace Game
