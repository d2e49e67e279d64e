/*
 * Loads the pass products, works out which season each is in and how long it lasts, and swaps in a
 * new dated season. Condition picks the clock: CheckDate seasons count from the account's creation
 * date, which must be set through SetCreatedDateSource first, and LimitDate seasons from the row's
 * own start. ChangeCurrentSeason rewrites a row in place and also changes DbSoulPass rows, so
 * later season queries on that row answer for the new season.
 */
#include "data/DbPassShop.h"

#include <stdexcept>
#include <string>

#include "core/Define.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "data/DbCostumePass.h"
#include "data/DbDate.h"
#include "data/DbRewardList.h"
#include "data/DbSoulPass.h"
#include "data/DbSoulPassShop.h"
#include "data/DbCurrency.h"
#include "data/DesignRules.h"

namespace Data {
namespace {

platform::TimeSpan Days(std::int32_t days) { return platform::TimeSpan(days, 0, 0, 0); }

// Drops the time of day by cutting the ticks back to a whole number of days, so 2.75 days of ticks
// become 2. The kind is carried over unchanged.
platform::DateTime Midnight(platform::DateTime time) {
    return platform::DateTime(time.ticks() - time.ticks() % platform::TimeSpan::kTicksPerDay, time.kind());
}

}  // namespace

const platform::nrbf::RowBinding<DbPassShop>& DbPassShop::Binding() {
    using Row = DbPassShop;
    static const platform::nrbf::RowBinding<Row> binding{"DbPassShop",
                                                         "PassShop",
                                                         {{"Id", &Row::Id},
                                                          {"NameId", &Row::NameId},
                                                          {"PassType", &Row::PassType},
                                                          {"DisplayPrice", &Row::DisplayPrice},
                                                          {"Resource", &Row::Resource},
                                                          {"ResourceBg", &Row::ResourceBg},
                                                          {"Rewards", &Row::Rewards},
                                                          {"BuyLimit", &Row::BuyLimit},
                                                          {"ProductId", &Row::ProductId},
                                                          {"Condition", &Row::Condition},
                                                          {"StartDate", &Row::StartDate},
                                                          {"StartDateCal", &Row::StartDateCal},
                                                          {"ResetDay", &Row::ResetDay},
                                                          {"Mileage", &Row::Mileage}}};
    return binding;
}

// The base load comes first because it supplies the rows; only then can each row's reward texts be
// parsed into Reward.
void DbPassShop::Load() {
    DbModel::Load();
    ForEach([](DbPassShop& row) { row.Reward = ParseRewards(row.Rewards); });
}

void DbPassShop::SetCreatedDateSource(CreatedDateSource createdDate) { createdDate_ = std::move(createdDate); }

// Asks the source anew at each call, so a changed creation date takes effect at once. With no
// source set it throws, since a made-up date would give wrong seasons.
platform::DateTime DbPassShop::CreatedDate() {
    if (!createdDate_) throw std::logic_error("DbPassShop: no account creation date is set");
    return createdDate_();
}

bool DbPassShop::CanAdd(platform::DateTime) const {
    switch (Condition) {
        case PassCondition::Open:
        case PassCondition::CheckDate:
        case PassCondition::LimitDate: return true;
        default: return false;
    }
}

std::int32_t DbPassShop::GetCurrentSeason(platform::DateTime now) const {
    switch (Condition) {
        case PassCondition::LimitDate: return Id;
        case PassCondition::CheckDate: {
            // Whole periods only, by integer division: with ResetDay 30, day 65 gives 65 / 30 = 2
            // and so season 3. A ResetDay of 0 skips the division and stays in season 1.
            const std::int32_t periods = ResetDay == 0 ? 0 : Define::GetDayDiff(CreatedDate(), now) / ResetDay;
            return periods + 1;
        }
        default: return 0;
    }
}

platform::TimeSpan DbPassShop::GetCurrentSeasonDay(platform::DateTime now) const {
    switch (Condition) {
        // Nothing holds the result at zero, so it turns negative once the season has ended.
        case PassCondition::LimitDate: return StartDateCal + Days(ResetDay) - now;
        case PassCondition::CheckDate:
            // The season number times its length is the season's end, counted from the midnight
            // that began the creation day. On day 65 with ResetDay 30, season 3 ends at 3 * 30 =
            // 90 days. Starting at midnight keeps this in step with the calendar days that
            // GetCurrentSeason counts.
            return Midnight(CreatedDate()) + Days(GetCurrentSeason(now) * ResetDay) - now;
        default: return {};
    }
}

std::string DbPassShop::GetLeftTime() const {
    return StringMaker::GetTimeString(GetCurrentSeasonDay(ServerClock::Now()));
}

std::int32_t DbPassShop::GetNextUpdateSeconds() const {
    // The Data:: prefix picks the free function; without it the name would mean this method.
    return Data::GetNextUpdateSeconds(GetCurrentSeasonDay(ServerClock::Now()));
}

// Goes by the row's StartDateCal and ResetDay alone, whatever its Condition, and not by the
// account's creation date.
bool DbPassShop::IsExpired() const {
    const platform::DateTime now = ServerClock::Now();
    return now <= StartDateCal || now >= StartDateCal + Days(ResetDay);
}

void DbPassShop::ChangeCurrentSeason(platform::DateTime now) {
    DbSoulPassShop::ForEach([&](const DbSoulPassShop& season) {
        if (!season.IsRunning(now)) return;
        // Must be set before the reward loop below, which matches PassId against it. When no
        // season runs, Id keeps its value and that loop applies the rewards of the season already
        // in the row.
        Id = season.Id;
        NameId = season.NameId;
        PassType = season.PassType;
        Resource = season.Resource;
        ResourceBg = season.ResourceBg;
        ProductId = season.ProductId;
        StartDate = season.StartDate;
        StartDateCal = season.StartDateCal;
        ResetDay = season.ResetDay;
        Mileage = season.Mileage;
    });
    DbCostumePass::ForEach([&](const DbCostumePass& rewards) {
        if (rewards.PassId != Id) return;
        DbSoulPass* row = DbSoulPass::Get(rewards.SoulPassId);
        if (!row) {
            // By now the season is already copied into the row, and rewards handled earlier in the
            // loop stay applied.
            throw std::logic_error("CostumePass " + std::to_string(rewards.Id) + " names no SoulPass row " +
                                   std::to_string(rewards.SoulPassId));
        }
        row->ResetDb(rewards.FreeRewardType, rewards.FreeRewardValue, rewards.FreeRewardCounts,
                     rewards.PremiumRewardType, rewards.PremiumRewardValue, rewards.PremiumRewardCounts);
    });
}

// The wallet takes a product's first reward line as the pass it owns, and seasons need a length.
std::vector<RowProblem> DbPassShop::CheckRows(const RowList<DbPassShop>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DbPassShop& row = *rows[i];
        // The order of the tests matters: front() needs a non-empty list, and DbReward parses the
        // text only once RewardText has found no problem in it.
        const bool grantsPass = !row.Rewards.empty() && !RewardText(row.Rewards.front()) &&
                                DbReward(row.Rewards.front()).currencyType == row.PassType;
        if (!grantsPass) {
            problems.push_back({i, "Rewards", "the first reward must be the pass " + Utils::EnumToString(row.PassType)});
        }
        // Open products have no season, so their ResetDay is not checked. For the other two it is
        // the divisor or the length that the season methods use.
        const bool seasons = row.Condition == PassCondition::CheckDate || row.Condition == PassCondition::LimitDate;
        if (seasons && row.ResetDay <= 0) problems.push_back({i, "ResetDay", "a product with seasons needs a length above 0"});
    }
    return problems;
}

// The wallet keeps an owned pass as a held item.
std::vector<std::string> DbPassShop::CheckLinks() {
    std::vector<std::string> problems;
    ForEach([&](const DbPassShop& row) {
        const DbCurrency* currency = DbCurrency::Get(row.PassType);
        // The missing row is tested first, because Category can't be read without one.
        if (!currency || currency->Category != CurrencyCategoryType::Have) {
            problems.push_back(RowName(row) + ": the pass " + Utils::EnumToString(row.PassType) +
                               " needs a DbCurrency row of category Have");
        }
    });
    return problems;
}

DesignTable DbPassShopEntry() {
    return RuledTable<DbPassShop>({{"Rewards", RewardText}});
}

}  // namespace Data
