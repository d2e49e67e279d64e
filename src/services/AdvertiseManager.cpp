/*
 * Carries advertisement callbacks onto the main loop and matches them to the requests that asked
 * for them. The client's callbacks enter through Post, wait in queue_ and are run by Update; open,
 * complete and close then act on the front of requests_, and close removes it. Before Init,
 * showing does nothing and the state is NONE.
 */
#include "services/AdvertiseManager.h"

#include <utility>

#include "engine/Time.h"
#include "services/PersistentSingle.h"

namespace Managers {
namespace {

engine::Handle<AdvertiseManager> g_instance;

}  // namespace

AdvertiseManager& AdvertiseManager::Instance() { return PersistentSingle(g_instance, "AdvertiseManager"); }

void AdvertiseManager::Init(platform::ads::IMediationClient& client, AdsSetting setting) {
    if (ads_) return;
    // Through the weak pointer, a callback that comes after the component is destroyed is dropped.
    ads_ = std::make_unique<MediationAdsManager>(client, std::move(setting),
                                                 [alive = std::weak_ptr(self_)](std::function<void()> action) {
                                                     if (const auto self = alive.lock())
                                                         (**self).Post(std::move(action));
                                                 });
    ads_->Init({.open = [this] { OnRewardOpen(); },
                .close = [this] { OnRewardClose(); },
                .complete = [this] { OnRewardComplete(); }});
}

void AdvertiseManager::ShowReward(REWARD_AD_TYPE type, std::function<void()> onOpen, std::function<void()> onClose,
                                  std::function<void()> onRewarded) {
    if (!ads_) return;
    // Added at the back before the call, so a refusal takes off just this request and leaves
    // earlier ones alone.
    requests_.push_back({std::move(onOpen), std::move(onClose), std::move(onRewarded)});
    // Nothing went on the screen: no advertisement will end this request.
    if (!ads_->ShowReward(type)) requests_.pop_back();
}

REWARD_AD_STATE AdvertiseManager::GetRewardState(REWARD_AD_TYPE type) {
    return ads_ ? ads_->GetRewardState(type) : REWARD_AD_STATE::NONE;
}

engine::Subscription AdvertiseManager::AddEventChangeRewardState(REWARD_AD_TYPE type,
                                                                 std::function<void(REWARD_AD_STATE)> handler) {
    return ads_ ? ads_->AddChangeRewardState(type, std::move(handler)) : engine::Subscription();
}

void AdvertiseManager::Awake() {
    mainThread_ = std::this_thread::get_id();
    drained_ = engine::Time::frameCount();
}

// A post from the main thread in frame 10 is stamped 10 and runs in frame 11; one from another
// thread gets the frame of the last Update.
void AdvertiseManager::Post(std::function<void()> action) {
    // Work between frames belongs to the frame before.
    const long long frame = std::this_thread::get_id() == mainThread_ ? engine::Time::frameCount() : drained_.load();
    std::lock_guard lock(queueMutex_);
    queue_.push_back({frame, std::move(action)});
}

void AdvertiseManager::Update() {
    const long long now = engine::Time::frameCount();
    drained_ = now;
    std::vector<Queued> due;
    {
        std::lock_guard lock(queueMutex_);
        // The scan stops at the first entry that is not yet due, which keeps the order of posting.
        auto split = queue_.begin();
        while (split != queue_.end() && split->frame < now) ++split;
        due.assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(split));
        queue_.erase(queue_.begin(), split);
    }
    // Run with the mutex released: an action may call Post, which locks it again.
    for (Queued& queued : due) queued.action();
}

void AdvertiseManager::OnRewardOpen() {
    if (!requests_.empty() && requests_.front().onOpen) requests_.front().onOpen();
}

void AdvertiseManager::OnRewardComplete() {
    if (requests_.empty()) return;
    // Paid once: a second completion of the same advertisement finds nothing to run.
    if (auto rewarded = std::exchange(requests_.front().onRewarded, {})) rewarded();
}

void AdvertiseManager::OnRewardClose() {
    if (requests_.empty()) return;
    // Taken off before onClose runs, so an onClose that asks for another advertisement no longer
    // finds this one in front. An unpaid onRewarded is dropped with it, so completion has to come
    // before close.
    Request closed = std::move(requests_.front());
    requests_.pop_front();
    if (closed.onClose) closed.onClose();
}

}  // namespace Managers
