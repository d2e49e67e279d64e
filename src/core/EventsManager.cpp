/*
 * Turns change notifications from the watched values into deferred calls of the handler. Each
 * subscription calls Request, which raises updating_ and starts Refresh; until that routine wakes,
 * later notifications find the flag raised and start nothing. Replacing the handler or a list ends
 * in Reconnect, which rebuilds the subscriptions of all four kinds.
 */
#include "core/EventsManager.h"

#include "engine/Component.h"
#include "engine/Engine.h"

namespace Utils {

EventsManager::EventsManager(engine::Component* owner, Config config)
    : config_(std::move(config)), owner_(owner), life_(std::make_shared<engine::LifeToken>()) {
    Reconnect(false);
}

// The scheduler was handed this token along with Refresh, which uses the watcher after its wait;
// marking it dead ends a pending routine.
EventsManager::~EventsManager() { life_->alive = false; }

template <WatchKind K>
void EventsManager::Subscribe(const std::vector<Watched<K>>& watched, bool doHandler) {
    for (const Watched<K>& value : watched) {
        subscriptions_.push_back(value.Subscribe([this] { Request(); }));
        // Asked once per value, but updating_ folds the requests together: three watched fields
        // start one routine, and empty lists start none.
        if (doHandler) Request();
    }
}

void EventsManager::Reconnect(bool doHandler) {
    Dispose();
    Subscribe(config_.updatedField, doHandler);
    Subscribe(config_.updatedEntity, doHandler);
    Subscribe(config_.updatedUI, doHandler);
    Subscribe(config_.updatedController, doHandler);
}

void EventsManager::Dispose() { subscriptions_.clear(); }

template <WatchKind K>
void EventsManager::Replace(std::function<void()> newHandler, std::vector<Watched<K>>& slot,
                            std::vector<Watched<K>> newUpdated) {
    Dispose();
    config_.handler = std::move(newHandler);
    // slot is one of config_'s own lists, so Reconnect picks up the new values along with the
    // other kinds.
    slot = std::move(newUpdated);
    Reconnect(true);
}

void EventsManager::Set(std::function<void()> newHandler, std::vector<WatchedField> newUpdated) {
    Replace(std::move(newHandler), config_.updatedField, std::move(newUpdated));
}

void EventsManager::Set(std::function<void()> newHandler, std::vector<WatchedEntity> newUpdated) {
    Replace(std::move(newHandler), config_.updatedEntity, std::move(newUpdated));
}

void EventsManager::Set(std::function<void()> newHandler, std::vector<WatchedController> newUpdated) {
    Replace(std::move(newHandler), config_.updatedController, std::move(newUpdated));
}

void EventsManager::Request() {
    if (updating_ || !owner_) return;
    updating_ = true;
    engine::Engine::Current().scheduler().Start(Refresh(), {}, life_);
}

engine::Routine EventsManager::Refresh() {
    co_await engine::NextFrame{};
    // Cleared first, so that a field the handler writes asks for one more refresh next frame.
    updating_ = false;
    // The owner may have gone during the wait, so it is tested again.
    if (owner_ && config_.handler) config_.handler();
}

}  // namespace Utils
