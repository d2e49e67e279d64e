#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"
#include "data/DbReward.h"

namespace Data {

// The pass products and their season rules. A LimitDate product follows the dated seasons of
// DbSoulPassShop: the season change copies the running season into the row, Id included, while
// the row keeps its table key.
class DbPassShop : public DbModel<DbPassShop> {
public:
    std::int32_t NameId = 0;
    CurrencyType PassType{};  // the pass the product grants
    std::string DisplayPrice;
    std::string Resource;
    std::string ResourceBg;
    std::vector<std::string> Rewards;
    std::vector<DbReward> Reward;  // parsed from Rewards; the pass itself first
    std::int32_t BuyLimit = 0;
    std::string ProductId;
    PassCondition Condition{};
    std::string StartDate;
    platform::DateTime StartDateCal;  // the season start as stored; the season change replaces it
    std::int32_t ResetDay = 0;        // the season length in days
    std::int32_t Mileage = 0;

    void Load() override;

    // When the player's account was made; the user data fills it at start.
    using CreatedDateSource = std::function<platform::DateTime()>;
    static void SetCreatedDateSource(CreatedDateSource createdDate);

    // Whether the product may be on sale: true for Open, CheckDate and LimitDate.
    bool CanAdd(platform::DateTime now) const;
    // LimitDate: the running season's id; CheckDate: whole ResetDay periods of calendar days since
    // the account was made, + 1; otherwise 0.
    std::int32_t GetCurrentSeason(platform::DateTime now) const;
    // The time left in the current season at now; zero for products without seasons.
    platform::TimeSpan GetCurrentSeasonDay(platform::DateTime now) const;
    // The time left at the server time, as the screens show it.
    std::string GetLeftTime() const;
    // Seconds until that text changes.
    std::int32_t GetNextUpdateSeconds() const;
    // Whether the server time is outside the season: not after its start or not before its end.
    bool IsExpired() const;
    platform::DateTime GetStartTime() const { return StartDateCal; }
    std::int32_t GetDuration() const { return ResetDay; }

    // Copies the running DbSoulPassShop season into this row (the last in table order when
    // several run; nothing when none does), then puts the season's DbCostumePass rewards on the
    // soul pass rows they name. Throws std::logic_error when one names no soul pass row.
    void ChangeCurrentSeason(platform::DateTime now);

    static std::vector<RowProblem> CheckRows(const RowList<DbPassShop>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbPassShop>& Binding();

private:
    static platform::DateTime CreatedDate();

    static inline CreatedDateSource createdDate_;
};

}  // namespace Data
