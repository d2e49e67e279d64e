#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IBackgroundChecker.h"
#include "core/IDayDiffChecker.h"
#include "data/DbField.h"
#include "data/DbFieldList.h"
#include "data/DbUserModel.h"
#include "data/Enums.h"
#include "platform/bigint/BigInteger.h"
#include "platform/time/DateTime.h"
#include "userdata/DbUserAdBuff.h"
#include "userdata/DbUserBookshelf.h"
#include "userdata/DbUserBuying.h"
#include "userdata/DbUserMail.h"
#include "userdata/DbUserPass.h"
#include "userdata/MailInfo.h"
#include "userdata/SecondCountdown.h"

namespace Data {

class DbCurrency;
class DbPassShop;

// The wallet: the player's one row of everything counted rather than owned item by item. Every
// currency is held in the map of its DbCurrency category; beside them stand the purchase
// counters, passes, mail, shelves, advertisement buffs, salaries, event-package offers and the
// free-passion timer, with the daily, weekly and monthly resets the wallet runs on its own.
class DbUserCurrency : public DbUserModel<DbUserCurrency>,
                       public Utils::IDayDiffChecker,
                       public Utils::IBackgroundChecker {
public:
    // Entries shared by reference, as the rules change them in place.
    template <class T>
    using Entries = DbFieldList<std::shared_ptr<T>>;

    // Tickets above this are never charged by a new day, whatever the holding cap is.
    static constexpr std::int32_t kMaxChargedTicket = 9;
    // Time between two free passions.
    static constexpr std::int32_t kPassionSeconds = 8 * 60 * 60;
    // Shelves 0 to 2 always exist.
    static constexpr std::int32_t kShelfCount = 3;

    // The saved fields, in order.
    struct Values {
        std::map<CurrencyType, platform::BigInteger> Money;
        platform::BigInteger DiaUse;
        platform::BigInteger DiaGain;
        std::map<std::int32_t, std::int32_t> BuyLog;
        std::map<CurrencyType, platform::BigInteger> Stones;
        std::map<CurrencyType, std::int32_t> Tickets;
        std::map<CurrencyType, std::int32_t> Books;
        std::map<CurrencyType, bool> Have;
        std::map<CurrencyType, std::int32_t> Etc;
        std::vector<std::int32_t> Costumes;
        std::vector<std::string> UsingCoupon;
        std::vector<DbUserBuying> Buy;
        std::vector<DbUserBookshelf::Values> BookShelves;
        std::vector<DbUserPass::Values> Pass;
        std::vector<DbUserAdBuff::Values> AdBuff;
        std::vector<std::int32_t> Salaries;
        std::vector<DbUserMail::Values> Mail;
        std::vector<std::int32_t> EventPackages;
        std::map<std::int32_t, platform::DateTime> EventPackageTime;
        platform::DateTime LastPassionRewardedTime;
    };

    DbUserCurrency() : DbUserCurrency(0, Values{}) {}
    // From the save; repeated costume ids are dropped.
    DbUserCurrency(std::int32_t id, const Values& values);

    std::map<CurrencyType, DbField<platform::BigInteger>> Money;
    platform::BigInteger DiaUse;
    platform::BigInteger DiaGain;
    // Purchases ever made, by shop item id.
    std::map<std::int32_t, std::int32_t> BuyLog;
    std::map<CurrencyType, DbField<platform::BigInteger>> Stones;
    std::map<CurrencyType, DbField<std::int32_t>> Tickets;
    std::map<CurrencyType, DbField<std::int32_t>> Books;
    std::map<CurrencyType, DbField<bool>> Have;
    std::map<CurrencyType, DbField<std::int32_t>> Etc;
    DbFieldList<std::int32_t> Costumes;
    std::vector<std::string> UsingCoupon;
    // Purchase counters of the current renewal periods.
    Entries<DbUserBuying> Buy;
    Entries<DbUserBookshelf> BookShelves;
    Entries<DbUserPass> Pass;
    Entries<DbUserAdBuff> AdBuff;
    // Promotion ids whose salary was taken since the last new day.
    DbFieldList<std::int32_t> Salaries;
    Entries<DbUserMail> Mail;
    // Event packages already offered, each offered once.
    std::vector<std::int32_t> EventPackages;
    // End of each event package offer still open.
    std::map<std::int32_t, platform::DateTime> EventPackageTime;
    platform::DateTime LastPassionRewardedTime;
    // The largest local mail id handed out; not saved.
    std::int32_t NextMailId = 0;
    // Seconds until the free passion can be taken again; not saved.
    std::int32_t PassionLeftTime = 0;

    // Adds every DbCurrency currency the saved row lacks, with its starting value, and an empty
    // shelf for every shelf number it lacks; keeps everything saved.
    Rows AdjustDataModification(Rows saved) override;

    // The day change, measured from the save's currencyResetDate (dayDiff is not used): ended
    // event-package offers go; on a new day the dungeon tickets charge, daily purchases, salaries
    // and buff uses reset and pass seasons are checked; a new month and a new week reset their
    // purchases.
    void HandleDayDiff(platform::DateTime now, int dayDiff) override;
    // Moves every dated pass to its current season; a pass whose season changed loses the
    // purchase of its old season and its pass item, and starts over.
    void CheckPassSeason(platform::DateTime now);
    // Adds an entry for every pass on sale that has none, then checks the seasons.
    void SetPass(platform::DateTime now);
    // Brings the shelves up to date after a load.
    void SetBookshelves(platform::DateTime now);
    // Gives every DbAdBuff an entry and brings the buffs up to date after a load; a load on a
    // new calendar day also clears the uses.
    void SetAdBuff(platform::DateTime now, bool isDayPass);
    void SetLastPassionRewarded(platform::DateTime now) { LastPassionRewardedTime = now; }
    // Restarts the free-passion countdown from the time the passion was last taken.
    void SetPassion(platform::DateTime now);
    bool IsPassionCounting() const { return passionCountdown_.IsRunning(); }
    void WhenBackFromBackground(platform::TimeSpan time, platform::DateTime now) override;
    // Sets NextMailId to the largest mail id in use.
    void CheckMail();
    // Adds a row for a server post under the next local mail id, keeping the post's key in the
    // row's receipt so that a saved row knows its post. A post whose key a row holds already is
    // never added again: a row rebuilt from a save gets its post back instead. True when a row
    // was added.
    bool AddMail(MailInfo mail);

    // Whether the currency's Have flag is set; false when the wallet has no such flag.
    bool Holds(CurrencyType currency) const;

    // The wallet row. Throws std::logic_error when the table holds none.
    static DbUserCurrency& Wallet();

protected:
    Rows GetInitials() override;

private:
    // What a new row and a loaded one both get from the design tables and the fixed shelves.
    void Complete();
    // A field with the currency's starting value in the map of its category, unless it is held.
    void AddCurrency(const DbCurrency& currency);
    // An empty shelf with that number at the end of the list, unless there is one.
    void AddShelf(std::int32_t index);
    void DropEndedEventPackages(platform::DateTime now);
    void ChargeTickets(int days);
    void ResetBuying(RenewalType renewal);
    void DropPassPurchase(const DbPassShop& shop, const DbUserPass& pass);

    SecondCountdown passionCountdown_;
};

}  // namespace Data
