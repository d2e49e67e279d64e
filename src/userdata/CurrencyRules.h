#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Seam.h"
#include "data/DbReward.h"
#include "data/Enums.h"
#include "platform/bigint/BigInteger.h"

namespace Data {

class DbBook;

// What the wallet and the item rows ask of the currency rules (CurrencyController), the red dots
// (BadgeController) and the season pass rules (SeasonPassController).
class ICurrencyRules {
public:
    virtual ~ICurrencyRules() = default;

    // The held amount of a stone.
    virtual platform::BigInteger StoneAmount(CurrencyType stone) const = 0;
    // Takes the amount when it is held; false otherwise.
    virtual bool TryUse(CurrencyType currency, const platform::BigInteger& amount) = 0;
    virtual void GetReward(CurrencyType currency, const platform::BigInteger& count, std::int32_t id,
                           bool doNotDiaQuest) = 0;
    // Grants every line in order.
    virtual void GetRewards(const std::vector<DbReward>& rewards) = 0;
    // The pets and stones of `count` books.
    virtual void GetBookReward(const DbBook& book, std::int32_t count) = 0;
    // SetDiaLog(reason, toIncrease): the wallet's Dia totals.
    virtual void SetDiaLog(const std::string& reason, const platform::BigInteger& toIncrease) = 0;
    // eventPackagesChanged: raised once per event package offer that ended.
    virtual void EventPackagesChanged() = 0;
    // BadgeController.OnBookUpdated: the book red dot follows the shelves.
    virtual void OnBookUpdated() = 0;
    // SeasonPassController.Init: re-derives the pass state once the row holds a new season.
    virtual void SeasonPassInit() = 0;

protected:
    ICurrencyRules() = default;
    ICurrencyRules(const ICurrencyRules&) = default;
    ICurrencyRules& operator=(const ICurrencyRules&) = default;
};

Utils::Seam<ICurrencyRules>& CurrencyRules();

}  // namespace Data
