#pragma once

// The season pass, attendance, wisdom and drop-event tests' fixture: the wallet fixture's parts
// with a diamond and event-coin wallet, the season, attendance, wisdom and drop-event tables
// built in the test, their user rows, and recorders for the reward toast and the field kind.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../core/ServerTimeStub.h"
#include "../userdata/UserDataTest.h"
#include "WalletFixture.h"
#include "core/Seam.h"
#include "core/TimeAwayHooks.h"
#include "data/DbAttendEvent.h"
#include "data/DbAttendEventReward.h"
#include "data/DbDropEvent.h"
#include "data/DbSeasonPass.h"
#include "data/DbSeasonPassQuest.h"
#include "data/DbSeasonPassReward.h"
#include "userdata/DbUserAttend.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserEventAttend.h"
#include "userdata/DbUserSeasonPass.h"
#include "userdata/DbUserWisdom.h"
#include "userdata/WalletHooks.h"

namespace SeasonTest {

using namespace WalletTest;
using UserDataTest::Utc;

class ToastRecorder final : public Data::IRewardToast {
public:
    void ShowRewardToast(std::int32_t textId, const std::vector<Data::DbReward>& rewards) override {
        toasts.emplace_back(textId, rewards);
    }

    std::vector<std::pair<std::int32_t, std::vector<Data::DbReward>>> toasts;
};

// The field kind the drop event asks for; the other questions are not asked here.
class FieldKind final : public Managers::Base::IFieldRun {
public:
    bool IsInit() const override { return true; }
    Data::FieldType CurField() const override { return field; }
    void GameOver(Utils::GameOverType, int, Data::FieldType) override {}

    Data::FieldType field = Data::FieldType::Stage;
};

inline Data::DbSeasonPassReward RewardRow(std::int32_t id, std::int32_t needPoint, CurrencyType type,
                                          std::int32_t count, std::int32_t itemId = 0) {
    Data::DbSeasonPassReward row;
    row.Id = id;
    row.NeedPoint = needPoint;
    row.IsFree = true;
    row.RewardType = type;
    row.RewardCount = count;
    row.RewardId = itemId;
    return row;
}

inline Data::DbSeasonPassQuest QuestRow(QuestType type, std::int32_t goal, std::int32_t point) {
    Data::DbSeasonPassQuest row;
    row.Id = type;
    row.Goal = goal;
    row.Point = point;
    return row;
}

// A dated row starting at midnight UTC of the day "yyyy.M.d".
template <class Row>
Row DatedRow(std::int32_t id, std::string start) {
    Row row;
    row.Id = id;
    row.StartDate = std::move(start);
    return row;
}

class SeasonFixture : public WalletFixture {
public:
    void SetUp() override {
        WalletFixture::SetUp();
        using UserDataTest::LoadTable;
        // The wallet's currencies and the event coin.
        std::vector<Data::DbCurrency> currencies;
        Data::DbCurrency::ForEach([&](const Data::DbCurrency& row) { currencies.push_back(row); });
        currencies.push_back(CurrencyRow(CurrencyType::DropEventMoney, Data::CurrencyCategoryType::Money));
        LoadTable(currencies);
        Data::DbUserCurrency().Set(std::nullopt);
        LoadTable(std::vector{QuestRow(QuestType::MonsterKillCount, 10, 30), QuestRow(QuestType::PlayTime, 5, 20)});
        // Rows 1 to 8 need 10, 20, ..., 80 points; 3 and 4 grant weapons 7 and 8, the rest 100 Dia.
        std::vector<Data::DbSeasonPassReward> rewards;
        for (std::int32_t id = 1; id <= 8; ++id) {
            const bool weapon = id == 3 || id == 4;
            rewards.push_back(RewardRow(id, 10 * id, weapon ? CurrencyType::Weapon : CurrencyType::Dia,
                                        weapon ? 1 : 100, weapon ? 4 + id : 0));
        }
        LoadTable(rewards);
        Data::DbSeasonPass season = DatedRow<Data::DbSeasonPass>(1, "2026.3.1");
        season.Duration = 30;
        LoadTable(std::vector{season});
        Data::DbUserSeasonPass().Set(std::nullopt);
        Data::DbUserAttend().Set(std::nullopt);
        Data::DbUserEventAttend().Set(std::nullopt);
        Data::DbUserWisdom().Set(std::nullopt);
        Data::DbUserBadge().Set(std::nullopt);
        CoreTest::SetServerTime([this] { return now_; });
    }

    void TearDown() override {
        CoreTest::SetServerTime({});
        WalletFixture::TearDown();
    }

    // A running season 1 with fresh quests and nothing claimed.
    static Data::DbUserSeasonPass& StartSeason() {
        Data::DbUserSeasonPass& row = *Data::DbUserSeasonPass::Get(0);
        row.CurrentId.SetValue(1);
        row.InitQuest();
        return row;
    }

    platform::DateTime now_ = Utc(2026, 3, 5, 12);
    ToastRecorder toasts_;
    Utils::SeamInstall<Data::IRewardToast> toastSeam_{Data::RewardToast(), toasts_};
    FieldKind field_;
    Utils::SeamInstall<Managers::Base::IFieldRun> fieldSeam_{Managers::Base::FieldRun(), field_};
};

}  // namespace SeasonTest
