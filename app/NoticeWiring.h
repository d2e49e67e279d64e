#pragma once

#include <cstdint>
#include <vector>

#include "platform/bigint/BigInteger.h"
#include "rules/WalletParts.h"
#include "userdata/WalletHooks.h"

namespace Game {

// The rules' pick-ups go to the HUD's reward log, their single-line grants to the reward toast.
class HudRewards final : public Controller::IRewardDisplay {
public:
    void Log(Data::CurrencyType currency, const platform::BigInteger& count, std::int32_t id) override;
    void Toast(std::int32_t textId, Data::CurrencyType currency, std::int64_t count, std::int32_t id) override;
};

// The reward toast of the rules, the mailbox and the field.
class HudRewardToast final : public Data::IRewardToast {
public:
    void ShowRewardToast(std::int32_t textId, const std::vector<Data::DbReward>& rewards) override;
};

// Shows the reward toast; with needRestartStage the field's next run starts when it closes, or at
// once when the toast cannot be shown, so that the field never waits for a toast that is not there.
void ShowRewardToast(std::int32_t textId, const std::vector<Data::DbReward>& rewards, bool needRestartStage);

}  // namespace Game
