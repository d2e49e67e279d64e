/*
 * Drives one slot's advertisement on the rewarded object it shares with the other slots. Load and
 * Show ask the client; its reports come back through post and either change the state or call the
 * slot's open, close and complete callbacks. Init must come first, since without the rewarded
 * object Load does nothing and Show answers false.
 */
#include "services/MediationReward.h"

#include <utility>

#include "engine/Log.h"

namespace Managers {

void MediationReward::Init(platform::ads::IMediationClient& client, std::shared_ptr<platform::ads::IRewardedAd>& shared,
                           std::string zoneId, RewardSlotCallbacks callbacks) {
    id_ = std::move(zoneId);
    callbacks_ = std::move(callbacks);
    if (!shared) shared = client.CreateRewarded(id_);
    ad_ = shared;
    Load();
}

std::function<void()> MediationReward::OnMain(void (MediationReward::*handler)()) {
    // The client may keep this function longer than the slot lives, so it holds the slot weakly
    // and looks it up only when the posted task runs.
    return [post = post_, alive = std::weak_ptr(self_), handler] {
        post([alive, handler] {
            if (const auto self = alive.lock()) ((**self).*handler)();
        });
    };
}

// The slot about to use the shared object puts its own handlers on it first, so that the reports
// change this slot's state and not that of another slot that used the object before.
void MediationReward::Attach() {
    platform::ads::RewardedCallbacks callbacks{.loaded = OnMain(&MediationReward::OnLoaded),
                                               .shown = OnMain(&MediationReward::OnShown),
                                               .failed =
                                                   [post = post_, alive = std::weak_ptr(self_)](std::string error) {
                                                       post([alive, error = std::move(error)] {
                                                           if (const auto self = alive.lock()) (**self).OnFailed(error);
                                                       });
                                                   },
                                               .completed = OnMain(&MediationReward::OnCompleted),
                                               .skipped = OnMain(&MediationReward::OnSkipped),
                                               .closed = OnMain(&MediationReward::OnClosed)};
    ad_->SetCallbacks(std::move(callbacks));
}

void MediationReward::Load() {
    if (!ad_) return;
    // Set before the client is asked, so that a quick answer is not overwritten by LOADING.
    SetState(REWARD_AD_STATE::LOADING);
    Attach();
    ad_->Load();
}

REWARD_AD_STATE MediationReward::GetState() {
    // Reading the state has an effect here: after LOAD_FAIL it starts a new load, so the caller
    // usually reads LOADING and subscribers are told of the change.
    if (state_ == REWARD_AD_STATE::LOAD_FAIL) Load();
    return state_;
}

bool MediationReward::Show() {
    if (!ad_) return false;
    if (ad_->IsLoaded()) {
        Attach();
        // Set before the client's Show, so that a failure reported during the call already counts
        // as one on the screen.
        showing_ = true;
        ad_->Show();
        return true;
    }
    // The state may say loaded while the client has nothing left: load again, show nothing.
    SetState(REWARD_AD_STATE::LOADING);
    ad_->Load();
    return false;
}

void MediationReward::SetState(REWARD_AD_STATE state) {
    if (state == state_) return;
    state_ = state;
    stateChanged_.Raise(state);
}

void MediationReward::OnFailed(const std::string& error) {
    engine::Log::Warning("MediationReward: ", error);
    SetState(REWARD_AD_STATE::LOAD_FAIL);
    // An advertisement that failed on the screen ends there, unwatched.
    if (showing_) OnClosed();
}

void MediationReward::OnShown() {
    if (callbacks_.open) callbacks_.open();
}

void MediationReward::OnCompleted() {
    if (callbacks_.complete) callbacks_.complete();
}

void MediationReward::OnSkipped() { engine::Log::Info("MediationReward: skipped"); }

void MediationReward::OnClosed() {
    // Cleared before the callback, so that a close handler that shows the next advertisement keeps
    // its own flag.
    showing_ = false;
    if (callbacks_.close) callbacks_.close();
}

}  // namespace Managers
