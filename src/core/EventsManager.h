#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Component;
}

namespace Utils {

// The four kinds of observable value a screen watches: single fields of live rows, whole live
// rows (any field of the row), screen-owned values and controller-owned values.
enum class WatchKind { Field, Entity, UI, Controller };

namespace detail {

template <class E>
inline constexpr int kEventArity = -1;
template <class... Args>
inline constexpr int kEventArity<engine::Event<Args...>> = sizeof...(Args);

template <class S>
constexpr int ValueChangedArity() {
    if constexpr (requires(S& s) { s.ValueChanged; }) {
        return kEventArity<std::remove_cvref_t<decltype(std::declval<S&>().ValueChanged)>>;
    } else {
        return -1;
    }
}

// Fields raise ValueChanged(sender, args); rows AnyValueChanged(sender, args); owned values
// ValueChanged() with nothing.
template <WatchKind K, class S>
concept Watchable = (K == WatchKind::Field && ValueChangedArity<S>() == 2) ||
                    (K == WatchKind::Entity && requires(S& s) { s.AnyValueChanged; }) ||
                    ((K == WatchKind::UI || K == WatchKind::Controller) && ValueChangedArity<S>() == 0);

}  // namespace detail

// One watched value of kind K, seen only through its change event; the watcher does not own it.
template <WatchKind K>
class Watched {
public:
    template <class Source>
        requires detail::Watchable<K, Source>
    Watched(Source* source) : source_(source), subscribe_(&SubscribeTo<Source>) {}

    // Calls request on every change of the value; none for a missing value.
    engine::Subscription Subscribe(std::function<void()> request) const {
        return source_ ? subscribe_(source_, std::move(request)) : engine::Subscription{};
    }

private:
    template <class Source>
    static engine::Subscription SubscribeTo(void* source, std::function<void()> request) {
        auto& watched = *static_cast<Source*>(source);
        auto call = [request = std::move(request)](auto&&...) { request(); };
        if constexpr (K == WatchKind::Entity) {
            return watched.AnyValueChanged.Subscribe(std::move(call));
        } else {
            return watched.ValueChanged.Subscribe(std::move(call));
        }
    }

    void* source_;
    engine::Subscription (*subscribe_)(void*, std::function<void()>);
};

using WatchedField = Watched<WatchKind::Field>;
using WatchedEntity = Watched<WatchKind::Entity>;
using WatchedUI = Watched<WatchKind::UI>;
using WatchedController = Watched<WatchKind::Controller>;

// A screen's change watcher: every change notification of the watched values in one frame
// turns into one call of the refresh handler, at the start of the next frame. A screen
// reconnects it when shown (Reconnect(true) refreshes once) and disposes it when hidden.
class EventsManager {
public:
    struct Config {
        std::function<void()> handler;
        std::vector<WatchedField> updatedField;
        std::vector<WatchedEntity> updatedEntity;
        std::vector<WatchedUI> updatedUI;
        std::vector<WatchedController> updatedController;
    };

    // Subscribes to every watched value; requests no refresh. Without a live owner the watcher
    // requests nothing.
    EventsManager(engine::Component* owner, Config config);
    ~EventsManager();
    EventsManager(const EventsManager&) = delete;
    EventsManager& operator=(const EventsManager&) = delete;

    // Subscribes again (once per value, however often it is called); doHandler also refreshes.
    void Reconnect(bool doHandler);
    // Unsubscribes from everything; a refresh already requested still runs.
    void Dispose();
    // Points the watcher at a new handler and a new set of one kind of value (the other kinds
    // stay), then refreshes once. Owned values of either kind replace updatedController.
    void Set(std::function<void()> newHandler, std::vector<WatchedField> newUpdated);
    void Set(std::function<void()> newHandler, std::vector<WatchedEntity> newUpdated);
    void Set(std::function<void()> newHandler, std::vector<WatchedController> newUpdated);

    // A refresh is pending for the next frame.
    bool IsUpdating() const { return updating_; }

private:
    template <WatchKind K>
    void Subscribe(const std::vector<Watched<K>>& watched, bool doHandler);
    template <WatchKind K>
    void Replace(std::function<void()> newHandler, std::vector<Watched<K>>& slot, std::vector<Watched<K>> newUpdated);
    void Request();
    engine::Routine Refresh();

    Config config_;
    engine::Handle<engine::Component> owner_;
    bool updating_ = false;
    std::vector<engine::Subscription> subscriptions_;
    // Owns the refresh routine, so it never outlives the watcher; the screen does not own it,
    // so hiding the screen never leaves a refresh pending for good.
    std::shared_ptr<engine::LifeToken> life_;
};

}  // namespace Utils
