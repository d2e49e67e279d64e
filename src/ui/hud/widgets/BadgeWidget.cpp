/*
 * Switches a badge's image and pulsing on or off from a caller's condition, checked again at each
 * watched event. Set either goes live at once or, while a lock holds, hides the object and watches
 * the lock; CheckLocked goes live when it opens.
 */
#include "ui/hud/widgets/BadgeWidget.h"

#include <utility>

#include "core/RepeatingScale.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "rules/DesignRow.h"
#include "rules/LevelController.h"
#include "ui/hud/widgets/UI_Locked.h"

namespace UIs {

template <Utils::WatchKind K>
bool BadgeWidget<K>::Init() {
    if (!UI_Base::Init()) return false;
    // The image is not added when absent, so WhenBadgeChanged checks the handle.
    image_ = engine::Handle<engine::ui::Image>(gameObject().GetComponent<engine::ui::Image>());
    scaling_ = engine::Handle<Features::RepeatingScale>(gameObject().GetOrAddComponent<Features::RepeatingScale>());
    return true;
}

template <Utils::WatchKind K>
void BadgeWidget<K>::OnEnable() {
    if (badgeEventsManager_) badgeEventsManager_->Reconnect(true);
}

template <Utils::WatchKind K>
void BadgeWidget<K>::OnDisable() {
    if (badgeEventsManager_) badgeEventsManager_->Dispose();
}

template <Utils::WatchKind K>
void BadgeWidget<K>::Set(Updated updated, std::function<bool()> isOnFunc, std::optional<Data::LockType> lockType) {
    Init();
    // Earlier watchers go first, so none of them calls in while the condition and lock are being
    // replaced.
    badgeEventsManager_.reset();
    lockEventsManager_.reset();
    updated_ = std::move(updated);
    isOnFunc_ = std::move(isOnFunc);
    lockType_ = lockType;
    if (!lockType_) {
        GoLive();
        return;
    }
    if (!IsLocked()) {
        CheckLocked();
        return;
    }
    // OnDisable disposes only the badge's events, so this watcher still hears the unlock while the
    // object is hidden.
    lockEventsManager_ = WatchLock(*this, Controller::DesignRow<Data::DbLock>(*lockType_), [this] { CheckLocked(); });
    gameObject().SetActive(false);
}

template <Utils::WatchKind K>
void BadgeWidget<K>::WhenBadgeChanged() {
    // Without a condition the badge stays off.
    const bool on = isOnFunc_ && isOnFunc_();
    if (image_) image_->SetEnabled(on);
    if (scaling_) scaling_->SetEnabled(on);
}

template <Utils::WatchKind K>
void BadgeWidget<K>::CheckLocked() {
    if (IsLocked()) return;
    gameObject().SetActive(true);
    GoLive();
    // Disposed but not destroyed, because this call can come from that manager's own handler.
    if (lockEventsManager_) lockEventsManager_->Dispose();
}

template <Utils::WatchKind K>
bool BadgeWidget<K>::IsLocked() const {
    return lockType_ && Controller::LevelController::I().CheckIsLocked(*lockType_);
}

template <Utils::WatchKind K>
void BadgeWidget<K>::GoLive() {
    Utils::EventsManager::Config config;
    config.handler = [this] { WhenBadgeChanged(); };
    if constexpr (K == Utils::WatchKind::Field) {
        config.updatedField = updated_;
    } else {
        config.updatedController = updated_;
    }
    badgeEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(config));
    // Sets the first state directly, without waiting for an event.
    WhenBadgeChanged();
}

// The member bodies are in this source file, so both kinds are instantiated here for other sources
// to link against.
template class BadgeWidget<Utils::WatchKind::Field>;
template class BadgeWidget<Utils::WatchKind::Controller>;

}  // namespace UIs
