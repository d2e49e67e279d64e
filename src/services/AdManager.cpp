/*
 * Lets a player collect a rewarded advertisement's benefit by item, by ticket or by watching.
 * ShowAd tries the payment first and falls back to AdvertiseManager, whose completion callback
 * ends in OnAdRewardCB. Configure has to come before Start and ShowAd, which both throw
 * std::logic_error without it.
 */
#include "services/AdManager.h"

#include <stdexcept>
#include <utility>

#include "core/SaveTrigger.h"
#include "data/Enums.h"
#include "rules/CurrencyController.h"
#include "rules/QuestController.h"
#include "services/AdvertiseManager.h"
#include "services/ErrorToast.h"

namespace Managers::Game {

bool GamePayment::HasAdRemoval() const { return Controller::CurrencyController::I().Have(Data::CurrencyType::AdSkip); }

bool GamePayment::TrySpendSkipTicket() {
    return Controller::CurrencyController::I().TryUse(Data::CurrencyType::AdSkipTicket, 1);
}

void GamePayment::CountAdWatch() { Controller::QuestController::I().DoQuests(Data::QuestType::AdWatch, 1); }

void GamePayment::Save() { SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::AD); }

void GamePayment::ShowNotReady() { ErrorToast().Call(&IErrorToast::Show, kNotReadyTextId); }

void AdManager::Configure(platform::ads::IMediationClient& client, AdsSetting setting, IAdPayment& payment) {
    // Kept as plain pointers: client and payment must outlive their use here.
    client_ = &client;
    setting_ = std::move(setting);
    payment_ = &payment;
}

void AdManager::Start() {
    if (!client_) throw std::logic_error("AdManager started before it was configured");
    AdvertiseManager::Instance().Init(*client_, setting_);
}

void AdManager::ShowAd(std::function<void()> afterAd) {
    if (!payment_) throw std::logic_error("AdManager used before it was configured");
    // A ticket is spent only by a player without the item.
    if (payment_->HasAdRemoval() || payment_->TrySpendSkipTicket()) {
        if (afterAd) afterAd();
        payment_->CountAdWatch();
        return;
    }
    AdvertiseManager& ads = AdvertiseManager::Instance();
    // A facade that was not initialised answers NONE, so that case ends in the toast as well.
    if (ads.GetRewardState(REWARD_AD_TYPE::NORMAL) != REWARD_AD_STATE::LOAD_SUCCESS) {
        payment_->ShowNotReady();
        return;
    }
    // The handle turns the callback into a no-op when this component is gone by the time the
    // advertisement ends.
    ads.ShowReward(REWARD_AD_TYPE::NORMAL, {}, {},
                   [this, alive = engine::Handle<AdManager>(this), afterAd = std::move(afterAd)] {
                       if (alive) OnAdRewardCB(afterAd);
                   });
}

void AdManager::OnAdRewardCB(const std::function<void()>& afterAd) {
    // The reward comes first and the save last, so that the save follows both the reward and the
    // count.
    if (afterAd) afterAd();
    payment_->CountAdWatch();
    payment_->Save();
}

}  // namespace Managers::Game
