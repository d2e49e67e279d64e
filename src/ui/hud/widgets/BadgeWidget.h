#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "data/Enums.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
}
namespace Features {
class RepeatingScale;
}

namespace UIs {

// A red dot on its own object, lit and pulsing exactly while the owner's predicate holds,
// re-tested on the next frame after a change of the watched values (user-row fields or
// controller values, by K). Tied to a feature lock it first waits, hidden whatever the
// predicate says, and goes live once the lock opens. A live badge follows its object's
// visibility: shown again, it reconnects and re-tests on the next frame; hidden, it stops
// watching. A waiting badge notices its lock opening while hidden.
template <Utils::WatchKind K>
class BadgeWidget : public UIBases::UI_Base {
public:
    using Updated = std::vector<Utils::Watched<K>>;

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // Owners call it while building a screen; rows again each time they are refilled.
    void Set(Updated updated, std::function<bool()> isOnFunc, std::optional<Data::LockType> lockType = std::nullopt);
    // Lights the dot exactly while the predicate holds; the object stays active.
    void WhenBadgeChanged();
    // Goes live once the lock has opened; nothing while it is closed.
    void CheckLocked();

    bool IsWaiting() const { return lockEventsManager_ != nullptr && !badgeEventsManager_; }

private:
    bool IsLocked() const;
    void GoLive();

    std::unique_ptr<Utils::EventsManager> badgeEventsManager_;
    std::unique_ptr<Utils::EventsManager> lockEventsManager_;
    Updated updated_;
    std::optional<Data::LockType> lockType_;
    std::function<bool()> isOnFunc_;
    engine::Handle<engine::ui::Image> image_;
    engine::Handle<Features::RepeatingScale> scaling_;
};

extern template class BadgeWidget<Utils::WatchKind::Field>;
extern template class BadgeWidget<Utils::WatchKind::Controller>;

}  // namespace UIs
